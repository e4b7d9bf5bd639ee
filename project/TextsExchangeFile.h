#pragma once
// The exchange of one language table's texts with a translator: a small XML file whose root names what the
// texts belong to, an element naming their source, and the table's "TSY70Messages". The export asks for the
// file in the folder last exported to and says how it went; the import asks for the file, checks it with the
// boxes every owner shows and finds the owner's table of the file's language.

#include "platform/mfc/String.h"

#include <functional>

class CAppProfile;
class CStaticLanguageManager;
class CTSYLanguageFile;
class CXMLDocument;

class CTextsExchangeFile {
public:
    static constexpr const char* kFilter = "XML files (*.xml)|*.xml|All files (*.*)|*.*||";
    static constexpr const char* kSection = "Preferences";

    /// What tells one owner's files apart: the root, the profile key of the last folder and the folder
    /// below the projects folder that the first export starts in.
    struct SFormat {
        const char* pszRoot;
        const char* pszFolderKey;
        const char* pszFolderName;
    };

    /// The folder last exported to, else the format's folder below the projects folder.
    static CString GetExportFolder(const SFormat& format, const CAppProfile& profile, const CString& strProjectsFolder);
    /// The save dialog "Export <language> Strings" proposing the name in the export folder (made first); the
    /// chosen file's folder is remembered. False when the user cancels.
    static bool AskExportPath(const SFormat& format, const CTSYLanguageFile& table, const CString& strName,
                              CAppProfile& profile, const CString& strProjectsFolder, CString& strPath);
    /// Writes the text through a temporary file renamed over the target (a read-only one is made writable
    /// first); false when nothing was written.
    [[nodiscard]] static bool WriteText(const CString& strText, const CString& strPath);
    /// WriteText, then the box that says how it went.
    static bool WriteExport(const CString& strText, const CString& strPath);
    /// The open dialog for "*.xml"; false when the user cancels.
    static bool AskImportPath(CString& strPath);
    /// The owner's table of the file's language with the file's table in imported, or null after the box
    /// that says why (none for an unreadable file, nor when bAccept turns the file's source down).
    static CTSYLanguageFile* ReadImport(const SFormat& format, const CString& strPath,
                                        const std::function<bool(CXMLDocument&)>& bAccept,
                                        const CStaticLanguageManager& access, CTSYLanguageFile& imported);
    /// "Messages imported successfully."
    static void ReportImported();
};
