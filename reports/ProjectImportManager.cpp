#include "reports/ProjectImportManager.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "document/DesignDoc.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileSystem.h"
#include "reports/ImporterInfo.h"
#include "reports/ImporterLibraryLoader.h"
#include "reports/ProjectImportFrame.h"
#include "reports/TSY70GUIProjectImporterInterface.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kRootElement = "TSY7Importer";

bool FileExists(const CString& strPath)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(ToNativePath(strPath.Str()), ec);
}

// The descriptor's record, or null when it cannot be used.
std::unique_ptr<CImporterInfo> ReadDescriptor(const CString& strFile, const CString& strFolder)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strFile) || !doc.FindNextElement(kRootElement))
        return nullptr;
    auto pInfo = std::make_unique<CImporterInfo>();
    CString strDll;
    if (!ReadChildText(doc, "Extension", pInfo->m_strExtension) ||
        !ReadChildText(doc, "Description", pInfo->m_strDescription) || !ReadChildText(doc, "DLL", strDll))
        return nullptr;
    // An empty extension would claim every file without one; a library outside the folder is refused.
    if (pInfo->m_strExtension.IsEmpty() || !IsPlainFileName(strDll))
        return nullptr;
    pInfo->m_strDllPath = JoinPath(strFolder, strDll);
    if (!FileExists(pInfo->m_strDllPath))
        return nullptr;
    return pInfo;
}

CString ImportExtension(const CString& strPath)
{
    CString strExtension = GetExtension(strPath);
    strExtension.Trim('.');
    return strExtension;
}

// A free name beside the target for the conversion to work on.
CString TemporaryOutputPath(const CString& strOutput)
{
    for (int i = 0;; ++i) {
        CString strPath;
        strPath.Format("%s.import%d.tmp", strOutput.GetString(), i);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(ToNativePath(strPath.Str()), ec)))
            return strPath;
    }
}

}  // namespace

CProjectImportManager::~CProjectImportManager()
{
    RemoveAll();
}

void CProjectImportManager::RemoveAll()
{
    DeleteAllObjects(m_Importers);
}

BOOL CProjectImportManager::LoadImporters(const CString& strFolder)
{
    RemoveAll();
    std::error_code ec;
    if (!std::filesystem::exists(ToNativePath(strFolder.Str()), ec))
        return FALSE;
    const CString strTrimmed = TrimTrailingSeparators(strFolder);
    CFileInfoArray files;
    files.SetProcessMessages(false);
    files.AddDir(strTrimmed, "*.xml", false, false);
    for (int i = 0; i < files.GetSize(); ++i)
        if (auto pInfo = ReadDescriptor(files[i].GetFilePath(), strTrimmed))
            m_Importers.AddTail(pInfo.release());
    return TRUE;
}

CString CProjectImportManager::GetOpenFilter() const
{
    CString strFilter;
    strFilter.Format("Project Files (*.%s)|*.%s|%s Projects (*.%s)|*.%s|", "ty8", "ty8", "Tessaly 7.0", "ty7", "ty7");
    for (const auto* pInfo : ObjectsOf<const CImporterInfo>(m_Importers)) {
        strFilter += pInfo->m_strDescription + " (*." + pInfo->m_strExtension + ")|*." + pInfo->m_strExtension + "|";
    }
    return strFilter + "All Files (*.*)|*.*||";
}

const CImporterInfo* CProjectImportManager::FindImporterFor(const CString& strPath) const
{
    const CString strExtension = ImportExtension(strPath);
    for (const auto* pInfo : ObjectsOf<const CImporterInfo>(m_Importers)) {
        if (pInfo->m_strExtension.CompareNoCase(strExtension) == 0)
            return pInfo;
    }
    return nullptr;
}

bool CProjectImportManager::AskOutputPath(const CString& strInput, CString& strOutput) const
{
    CString strName = GetNamePart(strInput);
    const int nDot = strName.ReverseFind('.');
    if (nDot >= 0)
        strName = strName.Left(nDot);
    SFileDialogRequest request;
    request.bOpen = false;
    request.strTitle = "Save As Tessaly 8.0 Project File";
    request.strFilter.Format("Project Files (*.%s)|*.%s|All files (*.*)|*.*||", "ty8", "ty8");
    request.strDefaultExt = "ty8";
    request.strInitialName = strName + ".ty8";
    request.bOverwritePrompt = true;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    strOutput = paths.front();
    return true;
}

BOOL CProjectImportManager::ImportProject(CDesignDoc& doc, const CString& strInput, CString& strOutput)
{
    if (!AskOutputPath(strInput, strOutput))
        return FALSE;
    CTSY70GUIProjectImporterInterface callback(m_pFrame);
    callback.m_strProgramFolder = doc.m_strProgramFolder;
    if (m_pFrame)
        m_pFrame->ShowAndClearOutput();
    doc.m_Activity.StartImport();
    if (m_pFrame)
        callback.m_pBusyDialog = m_pFrame->OpenBusyDialog(&callback.m_bCancelled, "Importing project...");

    BOOL bResult = TRUE;
    const CImporterInfo* pImporter = FindImporterFor(strInput);
    if (!pImporter) {
        bResult = FALSE;
        callback.OnError("Failed to find project importer for file extension: " + ImportExtension(strInput));
    }
    const CString strWork = TemporaryOutputPath(strOutput);
    if (bResult) {
        callback.OnMessage("Starting project conversion...");
        callback.OnMessage("Input file: " + strInput);
        callback.OnMessage("Output file: " + strOutput);
        if (!doc.WriteProjectFile(strWork)) {
            bResult = FALSE;
            callback.OnError("Failed to save document template: " + strOutput);
        } else {
            bResult = CallImporterDll(*pImporter, strInput, strWork, callback) != 0;
        }
    }
    if (bResult) {
        std::error_code ec;
        std::filesystem::rename(ToNativePath(strWork.Str()), ToNativePath(strOutput.Str()), ec);
        if (ec) {
            bResult = FALSE;
            callback.OnError("Failed to write the project file: " + strOutput);
        }
    }
    if (bResult) {
        callback.OnMessage("\r\nProject import successful.");
    } else {
        if (callback.IsCancelled())
            callback.OnError("Project conversion cancelled by user.");
        callback.OnMessage("\r\nProject import failed.");
        if (FileExists(strWork)) {
            CString strLine;
            strLine.Format("Deleting temporary output file: %s", strWork.GetString());
            callback.OnMessage(strLine);
            (void)DeleteFileA(strWork);
        }
    }
    CString strCounts;
    strCounts.Format("%d Errors - %d Warnings", callback.m_nErrors, callback.m_nWarnings);
    callback.OnMessage(strCounts);
    doc.m_Activity.End();
    if (m_pFrame)
        m_pFrame->CloseBusyDialog();
    return bResult;
}

int CProjectImportManager::CallImporterDll(const CImporterInfo& importer, const CString& strInput,
                                           const CString& strOutput, CProjectImporterInterface& callback)
{
    CString strReason;
    std::unique_ptr<IImporterLibrary> pLibrary = GetImporterLibraryLoader().Load(importer.m_strDllPath, strReason);
    if (!pLibrary) {
        callback.OnError("Could not load DLL: " + importer.m_strDllPath);
        if (!strReason.IsEmpty())
            callback.OnMessage(strReason);
        return 0;
    }
    const ImporterConvertFn fnConvert = pLibrary->FindConvertFile();
    if (!fnConvert) {
        callback.OnError("Invalid import DLL: " + importer.m_strDllPath);
        return 0;
    }
    return fnConvert(strInput, strOutput, &callback);
}
