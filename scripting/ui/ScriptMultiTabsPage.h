#pragma once
// A page of one tab per event of a list (at most 30), each tab an embedded script editor over its event.
// Leaving a tab or the page checks the syntax when "AutoSyntaxCheck" is on, Cancel asks the page's own
// change detector first, and when the sheet ends every event shown gets its editor's script and bookmarks.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"
#include "scripting/ActionObject.h"
#include "scripting/ScriptChangeDetector.h"

#include <vector>

class CObList;
class CScriptEditorEmbedded;
class CVLCodeEditorWnd;
class CVLEvent;
class IScriptEditorHost;
class wxBookCtrlEvent;
class wxNotebook;

class CScriptMultiTabsPage : public CVLResizePropPage {
public:
    static constexpr int kMaxTabs = 30;
    enum { ID_TABS = 1465 };

    CScriptMultiTabsPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host);

    /// Builds the tabs from the events (once): the remembered tab first. The sheet's showing builds them
    /// when the page is the one shown, else the page's first activation does.
    void BuildTabs();
    /// The editor of a tab, or null.
    CScriptEditorEmbedded* GetTabEditor(int nTab) const;
    wxNotebook* GetTabs() const { return m_pTabs; }
    CScriptChangeDetector& GetChangeDetector() { return m_ChangeDetector; }

    bool TransferDataToWindow() override;
    void OnSetActive() override;
    bool OnKillActive() override;
    bool OnQueryCancel() override;
    void OnSheetEnding() override;
    void OnHelp() override;

    CObList* m_pEvents = nullptr;  // of CVLEvent, the host's; one tab each
    int m_nCurrentTab = 0;  // in: the tab shown first; out: the last one shown
    CString m_strHelpTopic;  // may be empty
    const CActionObjectList* m_pObjectList = nullptr;  // handed to every editor; may be null

private:
    bool CheckTab(int nTab) const;
    void FocusCurrentTab() const;
    CVLCodeEditorWnd* GetTabWindow(int nTab) const;
    void OnTabChanging(wxBookCtrlEvent& event);
    void OnTabChanged(wxBookCtrlEvent& event);

    IScriptEditorHost& m_Host;
    wxNotebook* m_pTabs = nullptr;
    struct STab {
        CVLEvent* pEvent;
        CScriptEditorEmbedded* pEditor;  // a child of the tabs
    };
    std::vector<STab> m_Tabs;
    CScriptChangeDetector m_ChangeDetector;
    bool m_bBuilt = false;
};
