#include "settings/PackageTextsFile.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/win32/FileSystem.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYMessageID.h"
#include "project/TSYPackage.h"
#include "shell/AppProfile.h"

#include <vector>

namespace {

constexpr const char* kSection = "Preferences";
constexpr const char* kExportFolderName = "Exported Package Strings";

CTSYLanguageFile* TableAt(const CTSYPackage& package, int nTable)
{
    if (nTable < 0)
        return nullptr;
    const POSITION pos = package.m_Languages.FindIndex(nTable);
    return pos ? static_cast<CTSYLanguageFile*>(package.m_Languages.GetAt(pos)) : nullptr;
}

void Say(const CString& strText, const char* pszCaption, UINT nIcon)
{
    GetUserInterface().MessageBox(strText, pszCaption, MB_OK | nIcon);
}

// The file's text of each message the table holds replaces the table's; the table keeps its messages.
void ReplaceTexts(CTSYLanguageFile& table, const CTSYLanguageFile& imported)
{
    for (POSITION pos = imported.m_Messages.GetHeadPosition(); pos;) {
        const auto* pMessage = static_cast<const CTSYMessageID*>(imported.m_Messages.GetNext(pos));
        for (POSITION at = table.m_Messages.GetHeadPosition(); at;) {
            auto* pOwn = static_cast<CTSYMessageID*>(table.m_Messages.GetNext(at));
            if (pOwn->m_ID == pMessage->m_ID)
                pOwn->m_Text = pMessage->m_Text;
        }
    }
}

}  // namespace

CString CPackageTextsFile::GetFileName(const CTSYPackage& package, const CTSYLanguageFile& table)
{
    return package.m_ID + "_" + table.m_Language.m_Name + ".xml";
}

CString CPackageTextsFile::GetExportFolder(const CAppProfile& profile, const CString& strProjectsFolder)
{
    const CString strFolder = profile.GetProfileString(kSection, kFolderKey, "");
    if (!strFolder.IsEmpty())
        return strFolder;
    return JoinPath(TrimTrailingSeparators(strProjectsFolder), kExportFolderName);
}

CString CPackageTextsFile::BuildText(const CTSYPackage& package, const CTSYLanguageFile& table)
{
    CXMLDocument doc;
    if (!doc.InsertElement(kRootElement))
        return CString();
    XmlAddStringElem(doc, kIdElement, package.m_ID);
    table.WriteXML(doc, FALSE);
    return doc.GetDocumentText();
}

bool CPackageTextsFile::Write(const CTSYPackage& package, const CTSYLanguageFile& table, const CString& strPath)
{
    CXMLDocument doc;
    if (IsExistingFile(strPath))
        (void)SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
    return doc.SetDocumentText(BuildText(package, table)) && doc.SaveFile(strPath);
}

bool CPackageTextsFile::Export(const CTSYPackage& package, int nTable, CAppProfile& profile,
                               const CString& strProjectsFolder)
{
    const CTSYLanguageFile* pTable = TableAt(package, nTable);
    if (!pTable)
        return false;
    const CString strFolder = GetExportFolder(profile, strProjectsFolder);
    (void)CreateDirectoryTree(strFolder);
    SFileDialogRequest request;
    request.bOpen = false;
    request.strDefaultExt = "xml";
    request.strInitialName = GetFileName(package, *pTable);
    request.strFilter = kFilter;
    request.strTitle = "Export " + pTable->m_Language.m_Name + " Strings";
    request.strInitialFolder = strFolder;
    request.bOverwritePrompt = true;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    const CString& strPath = paths.front();
    if (FindLastPathSeparator(strPath) >= 0)
        (void)profile.WriteProfileString(kSection, kFolderKey, GetFolderPart(strPath));
    if (!Write(package, *pTable, strPath)) {
        Say("Failed to save file: " + strPath, "Error", MB_ICONWARNING);
        return false;
    }
    Say("Messages exported successfully.", "Status", MB_ICONINFORMATION);
    return true;
}

bool CPackageTextsFile::Import(CTSYPackage& package)
{
    CWaitCursor wait;
    SFileDialogRequest request;
    request.bOpen = true;
    request.strDefaultExt = "xml";
    request.strInitialName = "*.xml";
    request.strFilter = kFilter;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    return ImportFile(package, paths.front());
}

bool CPackageTextsFile::ImportFile(CTSYPackage& package, const CString& strPath)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return false;
    if (!doc.FindNextElement(kRootElement)) {
        Say("Failed to load language file: " + strPath, "Error", MB_ICONWARNING);
        return false;
    }
    CString strId;
    if (XmlReadStringElem(doc, kIdElement, strId) && !strId.IsEmpty() && strId != package.m_ID &&
        GetUserInterface().MessageBox("The strings that you are importing were originally exported from a "
                                      "different screen package ID.  Are you sure that you want to import these "
                                      "strings?",
                                      "Wrong Package ID", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    CTSYLanguageFile imported;
    doc.ResetChildCursor();
    if (!doc.FindNextChildElement("TSY70Messages") || !imported.ReadXML(doc)) {
        Say("Invalid language file: " + strPath, "Error", MB_ICONWARNING);
        return false;
    }
    CTSYLanguageFile* pTable =
        package.m_LanguageAccess.FindLanguageFile(imported.m_Language.m_Primary, imported.m_Language.m_Secondary);
    if (!pTable) {
        Say("Cannot import messages. Your project does not include support for: " + imported.m_Language.m_Name,
            "Error", MB_ICONWARNING);
        return false;
    }
    ReplaceTexts(*pTable, imported);
    Say("Messages imported successfully.", "Status", MB_ICONINFORMATION);
    return true;
}
