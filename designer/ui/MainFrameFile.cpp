// The main window's project file commands: each runs the document's own operation, which says its
// failures, and then shows the document as it is.

#include "designer/ui/MainFrame.h"

#include "common/PathHelpers.h"
#include "platform/ui/UserInterface.h"
#include "shell/AppProfile.h"
#include "shell/RecentFileList.h"

namespace {

// OpenProject reads and writes the last folder under this same section and key, so the two calls
// must keep using both constants.
constexpr const char* kLastFolderSection = "Defaults";
constexpr const char* kLastFolderKey = "LastFileOpenDir";

}  // namespace

// True means the caller may replace the document: nothing was unsaved, the user saved it, or the
// user gave the changes up.
bool CMainFrame::SaveModified()
{
    if (!m_Doc.IsModified())
        return true;
    CString strText;
    strText.Format("Save changes to %s?", m_Doc.GetTitle().GetString());
    switch (GetUserInterface().MessageBox(strText, "Confirm", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // A save that fails counts like Cancel, so the unsaved project is not thrown away.
        return SaveProject();
    case IDNO:
        return true;
    // Cancel, and any answer other than Yes or No, stops the command that asked.
    default:
        return false;
    }
}

bool CMainFrame::NewProject()
{
    if (!SaveModified())
        return false;
    // The window is refreshed before the result is looked at, so it matches the document after a
    // failure too.
    const BOOL bNew = m_Doc.OnNewDocument();
    OnDocumentReplaced();
    return bNew != FALSE;
}

bool CMainFrame::OpenProject()
{
    CAppProfile& profile = GetAppProfile();
    SFileDialogRequest request;
    request.bOpen = true;
    request.strTitle = "Open";
    request.strDefaultExt = CDesignDoc::kProjectExtension;
    if (m_Doc.m_ImportManager)
        request.strFilter = m_Doc.m_ImportManager->GetOpenFilter();
    else
        request.strFilter.Format("Project Files (*.%s)|*.%s|All files (*.*)|*.*||", CDesignDoc::kProjectExtension,
                                 CDesignDoc::kProjectExtension);
    // "NONE" is the default that marks a folder never remembered; the preferred projects folder
    // then takes its place.
    request.strInitialFolder = profile.GetProfileString(kLastFolderSection, kLastFolderKey, "NONE");
    if (request.strInitialFolder == "NONE")
        request.strInitialFolder = m_Doc.m_Preferences.m_ProjectsFolder;
    std::vector<CString> paths;
    // The folder is remembered as soon as a file is picked, even if opening that file fails
    // afterwards.
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return false;
    (void)profile.WriteProfileString(kLastFolderSection, kLastFolderKey, GetFolderPart(paths.front()));
    return OpenProject(paths.front());
}

// A file of another kind goes to its importer, and the project it converts into is opened.
bool CMainFrame::OpenProject(const CString& strPath)
{
    // Asked after the file dialog, so a user who cancels the dialog is not asked about saving.
    if (!SaveModified())
        return false;
    if (m_Doc.m_ImportManager && m_Doc.m_ImportManager->HasImporterFor(strPath))
        return ImportProject(strPath);
    return OpenProjectFile(strPath);
}

// Does not ask about unsaved changes; the callers have done that or start from a new document.
bool CMainFrame::OpenProjectFile(const CString& strPath)
{
    const BOOL bOpened = m_Doc.OnOpenDocument(strPath);
    OnDocumentReplaced();
    if (bOpened)
        LocateMissingFiles();
    return bOpened != FALSE;
}

// A recent project that no longer opens leaves the list.
bool CMainFrame::OpenRecentFile(int nIndex)
{
    const std::vector<CString>& entries = m_RecentFiles.GetEntries();
    if (nIndex < 0 || nIndex >= static_cast<int>(entries.size()))
        return false;
    // A copy, so that the path stays usable while the list it came from changes, at the latest in
    // Remove below.
    const CString strPath = entries[static_cast<size_t>(nIndex)];
    if (!SaveModified())
        return false;
    if (OpenProjectFile(strPath))
        return true;
    m_RecentFiles.Remove(strPath);
    // OpenProjectFile refreshed the window while the entry was still listed; this second refresh
    // follows its removal.
    OnDocumentReplaced();
    return false;
}

bool CMainFrame::SaveProject()
{
    const CString& strPath = m_Doc.GetPathName();
    // A project without a path passes null, the same argument SaveProjectAs uses, so its first
    // save runs like Save As.
    const BOOL bSaved = m_Doc.DoSave(strPath.IsEmpty() ? nullptr : strPath.GetString(), TRUE);
    OnDocumentReplaced();
    return bSaved != FALSE;
}

bool CMainFrame::SaveProjectAs()
{
    const BOOL bSaved = m_Doc.DoSave(nullptr, TRUE);
    OnDocumentReplaced();
    return bSaved != FALSE;
}
