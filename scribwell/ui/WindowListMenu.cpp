/*
 * Rebuilds the numbered window items of a menu from the notebook's pages and turns a chosen
 * command back into its page. Both directions use the same index, which is the command minus
 * kFirstCommand. The count kept from one popup tells the next which items to remove.
 */
#include "scribwell/ui/WindowListMenu.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "scribwell/ScribwellCommands.h"

#include <wx/aui/auibook.h>

CWindowListMenu::CWindowListMenu(wxMenu& menu, wxAuiMDIParentFrame& frame) : m_Menu(menu), m_Frame(frame) {}

wxAuiMDIChildFrame* CWindowListMenu::GetWindow(size_t nIndex) const
{
    wxAuiNotebook* pTabs = m_Frame.GetNotebook();
    return pTabs && nIndex < pTabs->GetPageCount() ? dynamic_cast<wxAuiMDIChildFrame*>(pTabs->GetPage(nIndex))
                                                   : nullptr;
}

void CWindowListMenu::OnPopup()
{
    for (size_t n = 0; n < m_nListed; ++n)
        m_Menu.Destroy(ToWxMenuId(kFirstCommand + static_cast<int>(n)));
    m_nListed = 0;
    size_t nPlace = 0;
    if (!m_Menu.FindChildItem(ToWxMenuId(ID_WINDOW_LIST), &nPlace))
        return;
    // The range ends at 36351, so indexes 0 to 1351 are listed and further tabs are left out.
    for (wxAuiMDIChildFrame* pWindow = GetWindow(0);
         pWindow && m_nListed <= static_cast<size_t>(kLastCommand - kFirstCommand); pWindow = GetWindow(m_nListed)) {
        const int nId = ToWxMenuId(kFirstCommand + static_cast<int>(m_nListed));
        ++m_nListed;
        wxMenuItem* pItem =
            m_Menu.InsertCheckItem(nPlace++, nId, wxString::Format("&%zu %s", m_nListed, pWindow->GetTitle()));
        pItem->Check(pWindow == m_Frame.GetActiveChild());
    }
}

bool CWindowListMenu::Activate(int nCommand) const
{
    // A command below the range must not reach the unsigned cast, where it would wrap.
    wxAuiMDIChildFrame* pWindow =
        nCommand >= kFirstCommand ? GetWindow(static_cast<size_t>(nCommand - kFirstCommand)) : nullptr;
    if (pWindow)
        pWindow->Activate();
    return pWindow != nullptr;
}
