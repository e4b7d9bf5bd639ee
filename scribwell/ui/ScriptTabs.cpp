/*
 * Changes a tab's caption in the notebook's page list and in the tab strip that shows the page,
 * then only invalidates the strip, leaving the drawing to a later paint.
 */
#include "scribwell/ui/ScriptTabs.h"

CScriptTabs::CScriptTabs(wxAuiMDIParentFrame* pFrame) : wxAuiMDIClientWindow(pFrame) {}

bool CScriptTabs::SetPageText(size_t nPage, const wxString& strText)
{
    if (nPage >= m_tabs.GetPageCount())
        return false;
    wxAuiNotebookPage& page = m_tabs.GetPage(nPage);
    page.caption = strText;
    wxAuiTabCtrl* pTabs = nullptr;
    int nShown = 0;
    if (FindTab(page.window, &pTabs, &nShown)) {
        pTabs->GetPage(static_cast<size_t>(nShown)).caption = strText;
        pTabs->Refresh();
    }
    return true;
}
