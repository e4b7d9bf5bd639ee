#pragma once
// What a build takes from the open document: its path and build flag, the theme refresh, its binary form
// for the build copy, its build-time constants and file refresh, the theme files, the action plug-ins, the
// preferences and data files the stages read, and the state of an unattended run. The build changes
// nothing else of the document.

#include "platform/mfc/String.h"

class CArchive;
class CXMLDocument;
class CBuildConfig;
class CBuiltInConstExpander;
class CSessionVariableManager;
class CSetupFileData;
class CStringList;

class IBuildDocument {
public:
    virtual ~IBuildDocument() = default;

    /// The project file's path; empty while the project was never saved.
    virtual CString GetPathName() const = 0;
    /// The build-in-progress flag; a build whose flag was cleared is asked to cancel.
    virtual bool IsBuildInProgress() const = 0;
    /// Applies the project's theme to every screen of the document, saying nothing; false when neither the
    /// project's theme nor the default theme is installed.
    [[nodiscard]] virtual bool ApplyThemeToAllScreens() = 0;
    /// Stores the whole project in the document's binary form.
    virtual void SerializeProject(CArchive& ar) = 0;

    /// Empties the table and fills it with the configuration's constants, then the system's build-time
    /// constants.
    virtual void RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander& table) = 0;
    /// The document's own build-time constants table.
    virtual const CSessionVariableManager& GetBuildConstants() = 0;
    /// Expands the entry's path through the document's build-time constants and reads its size,
    /// attributes, times and version again; false when the file (or a reference's folder) is missing.
    virtual bool RefreshFileEntryInfo(CSetupFileData& entry) = 0;
    /// The path with the folder at its start replaced by the replacement; unchanged when it lies elsewhere.
    virtual CString SubstituteFolderPrefix(const CString& strPath, const CString& strFolder,
                                           const CString& strReplacement) = 0;
    /// The file of that name in the project theme's folder when it exists (and the screen does not
    /// override the theme); otherwise the name unchanged.
    virtual CString GetThemeFilePath(const CString& strImage, bool bOverridesTheme) = 0;
    /// The project file's header test on a document whose current element is "DocumentData": false for a
    /// file that is not a project file of this product.
    virtual bool ReadProjectHeader(CXMLDocument& doc) = 0;
    /// The library path of the action plug-in of that name; empty when the document knows none.
    virtual CString FindActionPlugin(const CString& strName) = 0;

    /// The preference "TempFilesFolder".
    virtual CString GetTempFilesFolder() = 0;
    /// The face names of the preference "ExcludeFonts", each once.
    virtual void GetExcludedFonts(CStringList& faces) = 0;
    /// A data file of the program (an AppFileId).
    virtual CString GetAppFile(int nFileId) = 0;
    /// The constants file that an unattended build was given ("/CONST:"); empty otherwise.
    virtual CString GetUnattendedConstantsFile() = 0;
};
