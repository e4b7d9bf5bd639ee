#include "project/TextsExchangeFile.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/XMLDocument.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "shell/AppProfile.h"

#include <vector>

namespace {

void Say(const CString& strText, const char* pszCaption, UINT nIcon)
{
    GetUserInterface().MessageBox(strText, pszCaption, MB_OK | nIcon);
}

}  // namespace

CString CTextsExchangeFile::GetExportFolder(const SFormat& format, const CAppProfile& profile,
                                            const CString& strProjectsFolder)
{
    const CString strFolder = profile.GetProfileString(kSection, format.pszFolderKey, "");
    if (!strFolder.IsEmpty())
        return strFolder;
    return JoinPath(TrimTrailingSeparators(strProjectsFolder), format.pszFolderName);
}

bool CTextsExchangeFile::AskExportPath(const SFormat& format, const CTSYLanguageFile& table, const CString& strName,
                                       CAppProfile& profile, const CString& strProjectsFolder, CString& strPath)
{
    const CString strFolder = GetExportFolder(format, profile, strProjectsFolder);
    (void)CreateDirectoryTree(strFolder);
    SFileDialogRequest request;
    request.bOpen = false;
    request.strDefaultExt = "xml";
    request.strInitialName = strName;
    request.strFilter = kFilter;
    request.strTitle = "Export " + table.m_Language.m_Name + " Strings";
    request.strInitialFolder = strFolder;
    request.bOverwritePrompt = true;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    if (FindLastPathSeparator(strPath) >= 0)
        (void)profile.WriteProfileString(kSection, format.pszFolderKey, GetFolderPart(strPath));
    return true;
}

bool CTextsExchangeFile::WriteText(const CString& strText, const CString& strPath)
{
    if (IsExistingFile(strPath))
        (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
    CXMLDocument doc;
    return doc.SetDocumentText(strText) && doc.SaveFile(strPath);
}

bool CTextsExchangeFile::WriteExport(const CString& strText, const CString& strPath)
{
    if (!WriteText(strText, strPath)) {
        Say("Failed to save file: " + strPath, "Error", MB_ICONWARNING);
        return false;
    }
    Say("Messages exported successfully.", "Status", MB_ICONINFORMATION);
    return true;
}

bool CTextsExchangeFile::AskImportPath(CString& strPath)
{
    SFileDialogRequest request;
    request.bOpen = true;
    request.strDefaultExt = "xml";
    request.strInitialName = "*.xml";
    request.strFilter = kFilter;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strPath = paths.front();
    return true;
}

CTSYLanguageFile* CTextsExchangeFile::ReadImport(const SFormat& format, const CString& strPath,
                                                 const std::function<bool(CXMLDocument&)>& bAccept,
                                                 const CStaticLanguageManager& access, CTSYLanguageFile& imported)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return nullptr;
    if (!doc.FindNextElement(format.pszRoot)) {
        Say("Failed to load language file: " + strPath, "Error", MB_ICONWARNING);
        return nullptr;
    }
    if (!bAccept(doc))
        return nullptr;
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("TSY70Messages") || !imported.ReadXML(doc)) {
        Say("Invalid language file: " + strPath, "Error", MB_ICONWARNING);
        return nullptr;
    }
    CTSYLanguageFile* pTable = access.FindLanguageFile(imported.m_Language.m_Primary, imported.m_Language.m_Secondary);
    if (!pTable)
        Say("Cannot import messages. Your project does not include support for: " + imported.m_Language.m_Name, "Error",
            MB_ICONWARNING);
    return pTable;
}

void CTextsExchangeFile::ReportImported()
{
    Say("Messages imported successfully.", "Status", MB_ICONINFORMATION);
}
