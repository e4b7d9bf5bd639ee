#include "scribwell/ui/VLCodeEditorView.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/ui/ChildFrame.h"
#include "scribwell/ui/VLSEDocManager.h"
#include "scripting/ui/VLCodeEditorWnd.h"

#include <wx/sizer.h>

bool CVLCodeEditorView::OnCreate(wxDocument* pDoc, long nFlags)
{
    if (!wxView::OnCreate(pDoc, nFlags))
        return false;
    auto* pManager = dynamic_cast<CVLSEDocManager*>(pDoc->GetDocumentManager());
    if (!pManager || !pManager->GetMainFrame())
        return false;
    auto* pFrame = new CChildFrame(pDoc, this, pManager->GetMainFrame());
    m_pWindow = new CVLCodeEditorWnd(pFrame, ID_SCRIPT_WINDOW, pManager->GetScriptHost());
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pWindow, wxSizerFlags(1).Expand());
    pFrame->SetSizer(pSizer);
    m_pWindow->GetEditor().InitializeControl();
    m_pWindow->SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT);  // the document's modified mark
    m_pWindow->Bind(wxEVT_STC_MODIFIED, &CVLCodeEditorView::OnTextModified, this);
    Bind(wxEVT_MENU, &CVLCodeEditorView::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CVLCodeEditorView::OnUpdateMenu, this);
    OnInitialUpdate();
    pFrame->Show();
    pFrame->Layout();
    return true;
}

void CVLCodeEditorView::OnChangeFilename()
{
    if (wxWindow* pFrame = GetFrame(); pFrame && GetDocument())
        pFrame->SetLabel(GetDocument()->GetTitle());
}

void CVLCodeEditorView::AddCommands(std::unique_ptr<IScriptViewCommands> pCommands)
{
    if (pCommands)
        m_Commands.push_back(std::move(pCommands));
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

// Typing or any other change of the text marks the document; loading it does not.
void CVLCodeEditorView::OnTextModified(wxStyledTextEvent& event)
{
    event.Skip();
    if (!m_bLoading && (event.GetModificationType() & (wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT)) && GetDocument())
        GetDocument()->Modify(true);
}

bool CVLCodeEditorView::RunEditCommand(int nCommand)
{
    if (!m_pWindow)
        return false;
    ICodeEditorControl& control = *m_pWindow;
    switch (nCommand) {
    case wxID_COPY:
        if (control.CanCopy())
            control.Copy();
        return true;
    case wxID_CUT:
        if (control.CanCut())
            control.Cut();
        return true;
    case wxID_PASTE:
        if (control.CanPaste())
            control.Paste();
        return true;
    case wxID_UNDO:
        if (control.CanUndo())
            control.Undo();
        return true;
    case wxID_REDO:
        if (control.CanRedo())
            control.Redo();
        return true;
    case wxID_PRINT:
        control.PrintText();
        return true;
    default:
        return false;
    }
}

bool CVLCodeEditorView::GetEditCommandState(int nCommand, SCodeMenuItemState& state) const
{
    if (!m_pWindow)
        return false;
    const ICodeEditorControl& control = *m_pWindow;
    switch (nCommand) {
    case wxID_COPY:
        state.m_bEnabled = control.CanCopy();
        return true;
    case wxID_CUT:
        state.m_bEnabled = control.CanCut();
        return true;
    case wxID_PASTE:
        state.m_bEnabled = control.CanPaste();
        return true;
    case wxID_UNDO:
        state.m_bEnabled = control.CanUndo();
        return true;
    case wxID_REDO:
        state.m_bEnabled = control.CanRedo();
        return true;
    case wxID_SAVE:
        state.m_bEnabled = GetDocument() && GetDocument()->IsModified();
        return true;
    default:
        return false;
    }
}

bool CVLCodeEditorView::RunCommand(int nCommand)
{
    if (RunEditCommand(nCommand))
        return true;
    for (const auto& pCommands : m_Commands)
        if (pCommands->RunCommand(nCommand))
            return true;
    return false;
}

bool CVLCodeEditorView::GetCommandState(int nCommand, SCodeMenuItemState& state)
{
    if (GetEditCommandState(nCommand, state))
        return true;
    for (const auto& pCommands : m_Commands)
        if (pCommands->GetCommandState(nCommand, state))
            return true;
    return false;
}

void CVLCodeEditorView::OnMenu(wxCommandEvent& event)
{
    if (!RunCommand(FromWxMenuId(event.GetId())))
        event.Skip();
}

void CVLCodeEditorView::OnUpdateMenu(wxUpdateUIEvent& event)
{
    SCodeMenuItemState state;
    if (!GetCommandState(FromWxMenuId(event.GetId()), state)) {
        event.Skip();
        return;
    }
    event.Enable(state.m_bEnabled);
    if (event.IsCheckable())
        event.Check(state.m_bChecked);
}
