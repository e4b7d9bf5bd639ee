/*
 * Shows a list of events as notebook tabs, one embedded script editor per event, and writes the
 * edited text back when the sheet ends. BuildTabs runs once, from TransferDataToWindow or the
 * first OnSetActive, and fills m_Tabs alongside the notebook, so one index serves both. Leaving a
 * tab and leaving the page both go through CheckTab, which can hold the user on a script with a
 * syntax error. The event list, object list and wanted tab must be set before the first build, as
 * later changes to them are not picked up.
 */
#include "scripting/ui/ScriptMultiTabsPage.h"

#include "common/VLEvent.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ScriptEditorHost.h"
#include "scripting/ui/ScriptEditorEmbedded.h"
#include "scripting/ui/VLCodeEditorWnd.h"
#include "shell/Preferences.h"

#include <wx/bookctrl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

CScriptMultiTabsPage::CScriptMultiTabsPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host)
    : CVLResizePropPage(pBook, strTitle),
      m_Host(host)
{
    m_pTabs = new wxNotebook(this, ID_TABS);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pTabs, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    SetSizer(pSizer);
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CScriptMultiTabsPage::OnTabChanging, this);
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CScriptMultiTabsPage::OnTabChanged, this);
}

void CScriptMultiTabsPage::BuildTabs()
{
    if (m_bBuilt)
        return;
    // Set before anything is built, so a page without an event list counts as built too and is not
    // tried again on the next activation.
    m_bBuilt = true;
    m_pTabs->DeleteAllPages();
    // DeleteAllPages destroys the editors m_Tabs points to, so the entries have to go with them.
    m_Tabs.clear();
    m_ChangeDetector.RemoveAll();
    if (!m_pEvents)
        return;
    for (POSITION pos = m_pEvents->GetHeadPosition(); pos && static_cast<int>(m_Tabs.size()) < kMaxTabs;) {
        auto* pEvent = static_cast<CVLEvent*>(m_pEvents->GetNext(pos));
        auto* pEditor = new CScriptEditorEmbedded(m_Host);
        pEditor->SetEditedEvent(pEvent);
        pEditor->SetObjectList(m_pObjectList);
        pEditor->SetScript(pEvent->m_Script);
        // An editor that fails to become a window is dropped with its event and does not count
        // towards kMaxTabs. Tab numbers then differ from list positions: if the first event fails,
        // tab 0 shows the second one.
        if (!pEditor->Create(m_pTabs)) {
            delete pEditor;
            continue;
        }
        // The detector may ask after the notebook has destroyed the editor; the weak reference
        // then yields null instead of a dangling pointer.
        const wxWeakRef<CScriptEditorEmbedded> editor(pEditor);
        m_ChangeDetector.AddScript(pEvent->m_Script, [editor]() -> const ICodeEditorControl* {
            return editor ? editor->GetEditorWindow() : nullptr;
        });
        m_Tabs.push_back({pEvent, pEditor});
        m_pTabs->AddPage(pEditor, ToWx(pEvent->m_Name));
    }
    // ChangeSelection sends no page events, so no syntax check runs here. A number out of range,
    // such as 4 with three tabs, gives way to the tab the notebook has selected, or to 0 without
    // tabs.
    if (m_nCurrentTab >= 0 && m_nCurrentTab < static_cast<int>(m_Tabs.size()))
        m_pTabs->ChangeSelection(static_cast<size_t>(m_nCurrentTab));
    else
        m_nCurrentTab = m_Tabs.empty() ? 0 : m_pTabs->GetSelection();
    FocusCurrentTab();
}

CScriptEditorEmbedded* CScriptMultiTabsPage::GetTabEditor(int nTab) const
{
    // A notebook without a selection reports -1, which ends here as null; CheckTab then lets the
    // user go and FocusCurrentTab does nothing.
    return nTab >= 0 && nTab < static_cast<int>(m_Tabs.size()) ? m_Tabs[static_cast<size_t>(nTab)].pEditor : nullptr;
}

CVLCodeEditorWnd* CScriptMultiTabsPage::GetTabWindow(int nTab) const
{
    const CScriptEditorEmbedded* pEditor = GetTabEditor(nTab);
    return pEditor ? pEditor->GetEditorWindow() : nullptr;
}

// The editors are made when the page is first shown: a sheet closed without showing it makes and tears
// down none.
bool CScriptMultiTabsPage::TransferDataToWindow()
{
    const auto* pBook = dynamic_cast<const wxBookCtrlBase*>(GetParent());
    if (!pBook || pBook->GetCurrentPage() == this)
        BuildTabs();
    return CVLResizePropPage::TransferDataToWindow();
}

// The focus goes over by a posted call, once the tab is shown.
void CScriptMultiTabsPage::FocusCurrentTab() const
{
    // The call is posted to the editor window itself, so it is dropped if that window is destroyed
    // first.
    if (CVLCodeEditorWnd* pWindow = GetTabWindow(m_pTabs->GetSelection()))
        pWindow->CallAfter([pWindow] { pWindow->SetFocus(); });
}

// An error keeps the tab: its editor gets the focus.
bool CScriptMultiTabsPage::CheckTab(int nTab) const
{
    CVLCodeEditorWnd* pWindow = GetTabWindow(nTab);
    // The order matters: with the preference off the syntax check is not run at all.
    if (!pWindow || !m_Host.GetPreferences().m_AutoSyntaxCheck || pWindow->GetEditor().CheckSyntax(false))
        return true;
    pWindow->SetFocus();
    return false;
}

void CScriptMultiTabsPage::OnTabChanging(wxBookCtrlEvent& event)
{
    // The old tab is still the shown one at this point, so a veto leaves the user in the editor
    // that holds the error.
    if (!CheckTab(event.GetOldSelection()))
        event.Veto();
}

void CScriptMultiTabsPage::OnTabChanged(wxBookCtrlEvent& event)
{
    m_nCurrentTab = event.GetSelection();
    FocusCurrentTab();
}

void CScriptMultiTabsPage::OnSetActive()
{
    if (m_bBuilt)
        FocusCurrentTab();
    else
        BuildTabs();
}

bool CScriptMultiTabsPage::OnKillActive()
{
    // Checking the shown tab is enough here, since the others were checked as the user left them.
    return CheckTab(m_pTabs->GetSelection());
}

bool CScriptMultiTabsPage::OnQueryCancel()
{
    return !m_ChangeDetector.ConfirmCancel(m_Host.GetPreferences().m_ConfirmScriptCancel != 0);
}

void CScriptMultiTabsPage::OnSheetEnding()
{
    // A page never shown has no entries, so its events keep their scripts and bookmarks.
    for (const STab& tab : m_Tabs) {
        if (!tab.pEditor->GetEditorWindow())
            continue;
        tab.pEvent->m_Script = tab.pEditor->GetScript();
        // Emptied before refilling, so bookmarks removed in the editor disappear and kept ones are
        // not doubled.
        tab.pEvent->m_BookMarks.RemoveAll();
        for (int nLine : tab.pEditor->GetEditorWindow()->GetBookmarks())
            tab.pEvent->m_BookMarks.Add(static_cast<DWORD>(nLine));
    }
}

void CScriptMultiTabsPage::OnHelp()
{
    if (!m_strHelpTopic.IsEmpty())
        m_Host.DisplayHelpTopic(m_strHelpTopic);
}
