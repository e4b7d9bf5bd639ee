/*
 * Keeps the recent files in step in two places, wx's own history and the profile's list, by
 * overriding the calls that add and remove entries. File choices run from SelectDocumentPath
 * through DoPromptFileName, which shows the dialog and remembers the folder. The constructor reads
 * the application profile, so that must be set beforehand.
 */
#include "scribwell/ui/VLSEDocManager.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/ui/ProfileFileHistory.h"
#include "shell/AppProfile.h"

// The base is told not to initialize itself: during its constructor a virtual call would not yet
// reach OnCreateFileHistory below.
CVLSEDocManager::CVLSEDocManager(ICodeEditorHost& host)
    : wxDocManager(0, false),
      m_Host(host),
      m_RecentFiles(GetAppProfile())
{
    Initialize();  // here, so that the history is the one this class makes
    m_RecentFiles.Load();
    // The entries go to the base class's method directly. This class's override would also add
    // them to m_RecentFiles, changing the list while the loop walks it.
    const std::vector<CString>& entries = m_RecentFiles.GetEntries();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)  // newest last, so it ends up first
        wxDocManager::AddFileToHistory(ToWx(*it));
}

wxFileHistory* CVLSEDocManager::OnCreateFileHistory()
{
    return new CProfileFileHistory(CRecentFileList::kMaxEntries);
}

void CVLSEDocManager::AddFileToHistory(const wxString& strFile)
{
    wxDocManager::AddFileToHistory(strFile);
    m_RecentFiles.Add(FromWx(strFile));
}

void CVLSEDocManager::RemoveFileFromHistory(size_t nIndex)
{
    // The name is looked up before the base removes the entry, because afterwards the same index
    // means another file or none.
    if (wxFileHistory* pHistory = GetFileHistory(); pHistory && nIndex < pHistory->GetCount())
        m_RecentFiles.Remove(FromWx(pHistory->GetHistoryFile(nIndex)));
    wxDocManager::RemoveFileFromHistory(nIndex);
}

wxString CVLSEDocManager::MakeNewDocumentName()
{
    // The names run "Untitled", "Untitled2", "Untitled3". The counter never goes back, so closing
    // a document does not free its number.
    ++m_nUntitled;
    return m_nUntitled == 1 ? wxString(kUntitledName) : wxString::Format("%s%d", kUntitledName, m_nUntitled);
}

// A null template takes in the filters of all templates. With the Lua template alone the result is
// "Lua Script Files (*.lua)|*.lua|All Files (*.*)|*.*||".
CString CVLSEDocManager::BuildFilter(wxDocTemplate* pTemplate) const
{
    CString strFilter;
    for (wxDocTemplate* pEach : GetTemplatesVector()) {
        if (pTemplate && pEach != pTemplate)
            continue;
        strFilter += FromWx(pEach->GetDescription()) + "|" + FromWx(pEach->GetFileFilter()) + "|";
    }
    return strFilter + kAllFilesFilter + "||";
}

bool CVLSEDocManager::DoPromptFileName(CString& strPath, bool bOpen, wxDocTemplate* pTemplate)
{
    CAppProfile& profile = GetAppProfile();
    const char* pszEntry = bOpen ? kOpenFolderEntry : kSaveFolderEntry;
    const CString strFolder =
        profile.GetProfileString(kDirectoriesSection, pszEntry, scribwell::GetFolder(scribwell::FOLDER_FILE_DIALOGS));
    // The remembered folder may be gone by now, so it is made again. If that fails, the dialog
    // opens all the same.
    if (!strFolder.IsEmpty() && !IsExistingFolder(strFolder))
        (void)CreateDirectoryTree(strFolder);
    SFileDialogRequest request;
    request.bOpen = bOpen;
    request.strTitle = bOpen ? "Open" : "Save As";
    request.strFilter = BuildFilter(pTemplate);
    request.strDefaultExt = pTemplate ? FromWx(pTemplate->GetDefaultExtension()) : CString();
    request.strInitialFolder = strFolder;
    request.strInitialName = bOpen ? CString() : strPath;
    request.bOverwritePrompt = !bOpen;
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    // Only a completed choice gets here, so Cancel changes neither the caller's path nor the
    // remembered folder.
    strPath = paths.front();
    (void)profile.WriteProfileString(kDirectoriesSection, pszEntry, GetFolderPart(strPath));
    return true;
}

wxDocTemplate* CVLSEDocManager::SelectDocumentPath(wxDocTemplate** templates, int nTemplates, wxString& strPath, long,
                                                   bool bSave)
{
    if (nTemplates <= 0)
        return nullptr;
    CString strChosen = FromWx(strPath);
    // A single template gives its filter and default extension; with several, all filters are
    // offered and no extension is preset.
    if (!DoPromptFileName(strChosen, !bSave, nTemplates == 1 ? templates[0] : nullptr))
        return nullptr;
    strPath = ToWx(strChosen);
    wxDocTemplate* pTemplate = FindTemplateForPath(strPath);
    // A file that fits no template, such as a ".txt" picked under "All Files", is handled by the
    // first one. The check at the top makes sure there is a first one.
    return pTemplate ? pTemplate : templates[0];
}
