#pragma once
// The texts of one screen in one language as a small XML file (root "ExportedScreenData" with "ScreenType"
// and the language's "TSY70Messages"), so that a translator can work on them: the export of one table and
// the import back into the screen's table of that language, with the boxes of the screen pages.

#include "platform/mfc/String.h"

class CAppProfile;
class CTSYLanguageFile;
class CTSYScreenBase;

class CScreenTextsFile {
public:
    static constexpr const char* kRootElement = "ExportedScreenData";
    static constexpr const char* kKindElement = "ScreenType";
    static constexpr const char* kFolderKey = "LastExportedLanguageFolder";

    /// The screen's nth table in table order, or null.
    static CTSYLanguageFile* GetTable(CTSYScreenBase& screen, int nTable);
    /// "<screen name>_<language name>.xml".
    static CString GetFileName(const CTSYScreenBase& screen, const CTSYLanguageFile& table);
    /// The file's text for the screen's table, without the ids of the screen's unused item slots.
    static CString BuildText(CTSYScreenBase& screen, const CTSYLanguageFile& table);

    /// The export command for the screen's nth table: the save dialog in the export folder, the file, the
    /// folder remembered, the result box. False when nothing was written.
    static bool Export(CTSYScreenBase& screen, int nTable, CAppProfile& profile, const CString& strProjectsFolder);
    /// The open dialog; false when the user cancels.
    static bool AskImportPath(CString& strPath);
    /// The import of one file: the checks with their boxes (a file of another screen kind asks first), then
    /// the file's text of each id the screen's table has. True when texts were imported.
    static bool ImportFile(CTSYScreenBase& screen, const CString& strPath);
};
