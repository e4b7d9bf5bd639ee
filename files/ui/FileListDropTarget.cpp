/*
 * Turns one drop into one AddFiles call on the view, so everything dropped together shares a
 * single undo step. The question is asked only when a dropped folder has sub-folders, and Cancel
 * ends the drop before anything is added.
 */
#include "files/ui/FileListDropTarget.h"

#include "common/ui/VLConfirmQuestionDlg3But.h"
#include "files/DroppedFiles.h"
#include "files/ui/DesignView.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

CFileListDropTarget::CFileListDropTarget(CDesignView& view) : m_View(view) {}

bool CFileListDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    std::vector<CString> paths;
    for (const wxString& name : names)
        paths.push_back(FromWx(name));
    // A drop that added nothing is reported to the toolkit as not accepted.
    return AddDropped(paths) > 0;
}

int CFileListDropTarget::AddDropped(const std::vector<CString>& paths)
{
    const CDroppedFiles dropped(paths);
    bool bSubfolders = false;
    if (dropped.HasSubfolders()) {
        const int nAnswer = AskForSubfolders();
        if (nAnswer == IDCANCEL)
            return 0;
        bSubfolders = nAnswer == IDYES;
    }
    return m_View.AddFiles(dropped.GetFiles(bSubfolders));
}

int CFileListDropTarget::AskForSubfolders()
{
    if (m_nStandingAnswer != 0)
        return m_nStandingAnswer;
    CVLConfirmQuestionDlg3But dialog(wxGetTopLevelParent(&m_View));
    dialog.SetTitle("Confirm");
    dialog.m_strMessage = kSubfolderQuestion;
    dialog.ShowModal();
    // Cancel is never kept, even with the box ticked; otherwise later drops with sub-folders would
    // be ignored without a word.
    if (dialog.m_nAnswer != IDCANCEL && dialog.m_bDoNotAskAgain)
        m_nStandingAnswer = dialog.m_nAnswer;
    return dialog.m_nAnswer;
}
