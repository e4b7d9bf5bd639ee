// The main window's Undo and Redo over the document's snapshots: each reloads the whole project, so the
// file lists are filled again and the project counts as changed.

#include "designer/ui/MainFrame.h"

#include "designer/ui/FileListPanes.h"
#include "designer/ui/MainFrameCommands.h"
#include "platform/ui/UserInterface.h"

void CMainFrame::BindEditCommands()
{
    SetCommandHandler(
        ID_EDIT_UNDO, [this] { (void)UndoChange(); }, [this] { return !IsBuildRunning() && m_Doc.CanUndo(); });
    SetCommandHandler(
        ID_EDIT_REDO, [this] { (void)RedoChange(); }, [this] { return !IsBuildRunning() && m_Doc.CanRedo(); });
}

bool CMainFrame::UndoChange()
{
    if (!m_Doc.CanUndo())
        return false;
    ShowRestoredState(m_Doc.Undo());
    return true;
}

bool CMainFrame::RedoChange()
{
    if (!m_Doc.CanRedo())
        return false;
    ShowRestoredState(m_Doc.Redo());
    return true;
}

void CMainFrame::ShowRestoredState(bool bLoaded)
{
    m_Doc.SetModifiedFlag();
    UpdateFileListPane(m_pArchivePane);
    UpdateFileListPane(m_pExternalPane);
    UpdateTitle();
    if (!bLoaded)
        GetUserInterface().MessageBox("The project could not be read back whole from its undo copy. Check it "
                                      "before you save it.",
                                      "Error", MB_OK | MB_ICONERROR);
}
