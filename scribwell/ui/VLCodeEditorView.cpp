#include "scribwell/ui/VLCodeEditorView.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ScriptWindowCommands.h"
#include "scribwell/ui/ChildFrame.h"
#include "scribwell/ui/MainFrame.h"
#include "scribwell/ui/ScribwellScriptHost.h"
#include "scribwell/ui/ScriptWindow.h"
#include "scribwell/ui/VLSEDocManager.h"
#include "scripting/ImportREGFile.h"

#include <wx/aui/auibar.h>
#include <wx/sizer.h>

bool CVLCodeEditorView::OnCreate(wxDocument* pDoc, long nFlags)
{
    if (!wxView::OnCreate(pDoc, nFlags))
        return false;
    m_pManager = dynamic_cast<CVLSEDocManager*>(pDoc->GetDocumentManager());
    if (!m_pManager || !m_pManager->GetMainFrame())
        return false;
    auto* pFrame = new CChildFrame(pDoc, this, m_pManager->GetMainFrame());
    m_pWindow = new CScriptWindow(pFrame, *this);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pWindow, wxSizerFlags(1).Expand());
    pFrame->SetSizer(pSizer);
    m_pWindow->GetCommands().InitializeControl();
    Bind(wxEVT_MENU, &CVLCodeEditorView::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CVLCodeEditorView::OnUpdateMenu, this);
    OnInitialUpdate();
    pFrame->Show();
    pFrame->Layout();
    // The notebook hands the focus to its tabs as it brings the new page up; the script takes it after.
    m_pWindow->CallAfter([pWindow = m_pWindow] { pWindow->SetFocus(); });
    return true;
}

void CVLCodeEditorView::OnActivateView(bool bActivate, wxView*, wxView*)
{
    if (bActivate && m_pWindow)
        m_pWindow->SetFocus();
}

void CVLCodeEditorView::OnChangeFilename()
{
    if (wxWindow* pFrame = GetFrame(); pFrame && GetDocument())
        pFrame->SetLabel(GetDocument()->GetTitle());
}

bool CVLCodeEditorView::LoadFile(const CString& strPath)
{
    if (!m_pWindow)
        return false;
    m_bLoading = true;
    const bool bLoaded = strPath.IsEmpty() || m_pWindow->LoadFile(strPath);
    m_bLoading = false;
    return bLoaded;
}

bool CVLCodeEditorView::SaveFile(const CString& strPath)
{
    return m_pWindow && m_pWindow->SaveFile(strPath);
}

// ---------------------------------------------------------------------------------------------------
// What the script window asks

IActionDialogs* CVLCodeEditorView::GetActionDialogs()
{
    return m_pManager->GetScriptHost()->GetActionDialogs();
}

void CVLCodeEditorView::DisplayHelpTopic(const CString& strTopicId)
{
    (void)ShowHelpTopicByName(strTopicId);
}

// Typing or any other change of the text marks the document; loading it does not.
void CVLCodeEditorView::OnScriptTextChanged()
{
    if (m_bLoading || !GetDocument() || GetDocument()->IsModified())
        return;
    GetDocument()->Modify(true);
    // Save and Undo come on with the first change, and their buttons are drawn now, with the character.
    // Left to the idle time, they came a frame (about 16 ms) after it.
    CMainFrame* pFrame = m_pManager->GetMainFrame();
    if (wxAuiToolBar* pBar = pFrame ? pFrame->GetStandardBar() : nullptr) {
        pBar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
        pBar->Update();
    }
}

std::unique_ptr<IRegFileImporter> CVLCodeEditorView::CreateRegFileImporter()
{
    return std::make_unique<CImportREGFile>();
}

IAcceleratorTableOwner* CVLCodeEditorView::GetAcceleratorTableOwner()
{
    return &m_pManager->GetMainFrame()->GetShortcuts();
}

// ---------------------------------------------------------------------------------------------------
// The main frame's commands

void CVLCodeEditorView::OnMenu(wxCommandEvent& event)
{
    if (!m_pWindow || !m_pWindow->ProcessScriptCommand(FromWxMenuId(event.GetId())))
        event.Skip();
}

void CVLCodeEditorView::OnUpdateMenu(wxUpdateUIEvent& event)
{
    const int nCommand = FromWxMenuId(event.GetId());
    if (!m_pWindow || !CScriptWindowCommands::HasCommand(nCommand)) {
        event.Skip();
        return;
    }
    const SCodeMenuItemState state = m_pWindow->GetCommands().GetCommandState(nCommand);
    event.Enable(state.m_bEnabled);
    if (event.IsCheckable())
        event.Check(state.m_bChecked);
}
