/*
 * Works out where the editor's folders and files are and answers for them by kind number. The
 * constructor fixes the program and user folders, then ApplyConfiguration sets default paths under
 * the program folder and overlays those the configuration file names. LoadConfiguration repeats
 * that step with another file. The free GetFile and GetFolder ask the shared instance, while
 * FindSortedInsertPosition stands apart and only searches a string list.
 */
#include "scribwell/DirectoryManager.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/StringList.h"
#include "scribwell/EditorConfig.h"
#include "shell/DirectoryManager.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace scribwell {

namespace {

std::unique_ptr<CDirectoryManager>& Instance()
{
    static std::unique_ptr<CDirectoryManager> s_pManager;
    return s_pManager;
}

// A configured replacement counts only when it names something.
void TakeWhenExisting(CString& strTarget, const CString& strConfigured)
{
    // An empty or missing path leaves the target as it was, so the default must already be in it.
    if (IsExistingPath(strConfigured))
        strTarget = strConfigured;
}

}  // namespace

CDirectoryManager::CDirectoryManager(const CString& strProgramFolder, const CString& strConfigHome,
                                     const CString& strProgramFile)
    : m_strProgramFolder(TrimTrailingSeparators(strProgramFolder)),
      m_strProgramFile(strProgramFile),
      m_strUserFolder(JoinPath(strConfigHome, kUserFolderPath))
{
    (void)CreateDirectoryTree(m_strUserFolder);  // a folder that cannot be made leaves its files unwritable
    // Needs the program folder and program file set above. m_strConfigFile is still empty here,
    // which makes CEditorConfig read the default file beside the program.
    ApplyConfiguration();
}

CDirectoryManager& CDirectoryManager::GetInstance()
{
    if (!Instance()) {
        Instance() = std::make_unique<CDirectoryManager>(::CDirectoryManager::Get().GetProgramFolder(), GetConfigHome(),
                                                         CEditorConfig::GetProgramFile());
    }
    return *Instance();
}

// A manager made after this starts again from the default configuration; the path given to
// LoadConfiguration is gone.
void CDirectoryManager::DeleteInstance()
{
    Instance().reset();
}

CString CDirectoryManager::GetConfigHome()
{
    const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path is accepted; a relative or empty value falls through to HOME.
    if (pszConfig && *pszConfig == '/')
        return FromNativePath(pszConfig);
    const char* pszHome = std::getenv("HOME");
    // With HOME unset or empty the result is /tmp/.config.
    return JoinPath(FromNativePath(pszHome && *pszHome ? pszHome : "/tmp"), ".config");
}

CString CDirectoryManager::InData(const char* pszName) const
{
    return FindPathNoCase(m_strProgramFolder, CString("Data/") + pszName);
}

void CDirectoryManager::LoadConfiguration(const CString& strPath)
{
    // The path is kept even when the file does not load, so GetFile(FILE_CONFIG) returns the
    // requested path while the values come from the default file.
    m_strConfigFile = strPath;
    ApplyConfiguration();
}

// The defaults first, then whatever the configuration names that exists.
void CDirectoryManager::ApplyConfiguration()
{
    CEditorConfig config(m_strConfigFile, m_strProgramFile);
    // All five members are set anew on each call, so nothing taken from an earlier configuration
    // survives when the new one does not name it.
    m_strActionsFolder = InData("Actions");
    m_strHelpFile = FindPathNoCase(m_strProgramFolder, kHelpFile);
    m_strConstantsFile = InData("_constants.xml");
    m_strGlobalVarsFile = InData("_globalvars.xml");
    m_strCodeTemplatesFile = InData("_code_templates.xml");
    TakeWhenExisting(m_strActionsFolder, config.GetActionsFolder());
    TakeWhenExisting(m_strHelpFile, config.GetHelpFile());
    TakeWhenExisting(m_strConstantsFile, config.GetConstantsFile());
    TakeWhenExisting(m_strGlobalVarsFile, config.GetGlobalVarsFile());
    TakeWhenExisting(m_strCodeTemplatesFile, config.GetCodeTemplatesFile());
}

CString CDirectoryManager::GetFile(int nKind) const
{
    switch (nKind) {
    case FILE_PROFILE:
        return JoinPath(m_strUserFolder, "AppData.ini");
    case FILE_LAYOUT:
        return JoinPath(m_strUserFolder, "XTP.xml");
    case FILE_HELP:
        return m_strHelpFile;
    case FILE_CONSTANTS:
        return m_strConstantsFile;
    case FILE_GLOBAL_VARS:
        return m_strGlobalVarsFile;
    case FILE_CODE_PREFS:
        return JoinPath(m_strUserFolder, "_codeprefs.xml");
    case FILE_CODE_TEMPLATES:
        return m_strCodeTemplatesFile;
    case FILE_CONFIG:
        return m_strConfigFile;
    default:
        return CString();
    }
}

CString CDirectoryManager::GetFolder(int nKind) const
{
    switch (nKind) {
    case FOLDER_ACTIONS:
        // Trimmed on the way out because a configured folder may end in a separator; the program
        // folder was trimmed in the constructor.
        return TrimTrailingSeparators(m_strActionsFolder);
    case FOLDER_PROGRAM:
        return m_strProgramFolder;
    case FOLDER_USER:
        return m_strUserFolder;
    default:
        return CString();  // FOLDER_FILE_DIALOGS names no folder
    }
}

CString GetFile(int nKind)
{
    return CDirectoryManager::GetInstance().GetFile(nKind);
}

CString GetFolder(int nKind)
{
    return CDirectoryManager::GetInstance().GetFolder(nKind);
}

}  // namespace scribwell

POSITION FindSortedInsertPosition(const CStringList* pList, const CString& strText)
{
    if (!pList)
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        // GetNext moves pos on to the following entry, so the position of the entry being compared
        // is saved first. For "b" in the list "a", "b", "c" the result is the position of "c": an
        // equal text does not stop the search, and a duplicate goes after its equals.
        const POSITION current = pos;
        if (std::strcmp(pList->GetNext(pos).GetString(), strText.GetString()) > 0)
            return current;
    }
    return nullptr;
}
