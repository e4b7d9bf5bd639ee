/*
 * Hosts a single embedded script editor that fills the page and hands its text back through
 * m_strScript. The editor object exists from construction, so a caller can configure it, but it
 * becomes a window only in StartEditor, normally when the page's data is first transferred.
 * Leaving, cancelling and ending the sheet each cope with an editor that was never started.
 */
#include "scripting/ui/ScriptPage.h"

#include "platform/ui/UserInterface.h"
#include "scripting/ScriptChangeDetector.h"
#include "scripting/ScriptEditorHost.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "shell/Preferences.h"

#include <wx/sizer.h>
#include <wx/weakref.h>

CScriptPage::CScriptPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host)
    : CVLResizePropPage(pBook, strTitle),
      m_Host(host),
      m_pEditor(new CScriptEditorEmbedded(host))
{}

// An editor that never became a window has no parent to delete it.
CScriptPage::~CScriptPage()
{
    // Once created, the editor is a child window and goes with the page, so deleting it here as
    // well would free it twice.
    if (!m_pEditor->GetParent())
        delete m_pEditor;
}

bool CScriptPage::StartEditor()
{
    if (m_bStarted)
        return true;
    // Set before the attempt, so creation is tried once and a failure is reported once.
    m_bStarted = true;
    m_pEditor->SetScript(m_strScript);
    if (!m_pEditor->Create(this)) {
        GetUserInterface().MessageBox(kCreateFailed, "Error", MB_OK);
        return false;
    }
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    // Called from here and not from the constructor, where a derived page's override would not yet
    // be reached.
    AddControlsAboveEditor(*pSizer);
    pSizer->Add(m_pEditor, wxSizerFlags(1).Expand());
    SetSizer(pSizer);
    Layout();
    if (m_pChangeDetector) {
        // The detector is shared by the sheet and may outlive this editor, hence the weak
        // reference.
        const wxWeakRef<CScriptEditorEmbedded> editor(m_pEditor);
        m_pChangeDetector->AddScript(m_strScript, [editor]() -> const ICodeEditorControl* {
            return editor ? editor->GetEditorWindow() : nullptr;
        });
    }
    CVLCodeEditorWnd* pWindow = m_pEditor->GetEditorWindow();
    pWindow->CallAfter([pWindow] { pWindow->SetFocus(); });
    return true;
}

bool CScriptPage::TransferDataToWindow()
{
    (void)StartEditor();
    return CVLResizePropPage::TransferDataToWindow();
}

bool CScriptPage::OnKillActive()
{
    CVLCodeEditorWnd* pWindow = m_bStarted ? m_pEditor->GetEditorWindow() : nullptr;
    if (!pWindow || !m_Host.GetPreferences().m_AutoSyntaxCheck || pWindow->GetEditor().CheckSyntax(false))
        return true;
    pWindow->SetFocus();
    return false;
}

bool CScriptPage::OnQueryCancel()
{
    return !(m_pChangeDetector && m_pChangeDetector->ConfirmCancel(m_Host.GetPreferences().m_ConfirmScriptCancel != 0));
}

void CScriptPage::OnSheetEnding()
{
    // Without an editor window m_strScript keeps the text it came in with.
    if (m_bStarted && m_pEditor->GetEditorWindow())
        m_strScript = m_pEditor->GetScript();
}

void CScriptPage::OnHelp()
{
    m_Host.DisplayHelpTopic(m_strHelpTopic);
}
