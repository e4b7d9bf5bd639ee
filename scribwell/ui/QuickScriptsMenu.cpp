/*
 * Swaps one placeholder item of a menu for a numbered list of templates. The constructor finds the
 * placeholder's position once, and each OnPopup clears the old list, puts the placeholder back
 * and, if there are templates, detaches it again. Items before the placeholder must therefore keep
 * their number.
 */
#include "scribwell/ui/QuickScriptsMenu.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/QuickScripts.h"
#include "scribwell/ScriptWindowCommandIds.h"

CQuickScriptsMenu::CQuickScriptsMenu(wxMenu& menu, CObList* pTemplates) : m_Menu(menu), m_pTemplates(pTemplates)
{
    for (const wxMenuItem* pItem : m_Menu.GetMenuItems()) {
        if (pItem->GetId() == ToWxMenuId(ID_SCRIPT_QUICK_SCRIPTS)) {
            m_bHasPlaceholder = true;
            return;
        }
        ++m_nPlace;
    }
}

CQuickScriptsMenu::~CQuickScriptsMenu()
{
    delete m_pDetached;
}

void CQuickScriptsMenu::OnPopup(bool bCustomizing)
{
    if (!m_bHasPlaceholder)
        return;
    // With the placeholder third, m_nPlace is 2: old items start at 2 while it is detached, else
    // at 3.
    const size_t nFirst = m_pDetached ? m_nPlace : m_nPlace + 1;
    // The index stays put, since each removal moves the next item into it.
    while (nFirst < m_Menu.GetMenuItemCount()) {
        wxMenuItem* pItem = m_Menu.FindItemByPosition(nFirst);
        if (!CQuickScripts::IsItemId(pItem->GetId()))
            break;
        m_Menu.Destroy(pItem);
    }
    if (m_pDetached) {
        m_Menu.Insert(m_nPlace, m_pDetached);
        m_pDetached = nullptr;
    }
    if (bCustomizing || !m_pTemplates)
        return;
    m_pDetached = m_Menu.Remove(m_Menu.FindItemByPosition(m_nPlace));
    size_t nPlace = m_nPlace;
    for (const SQuickScriptItem& item : CQuickScripts::NumberItems(*m_pTemplates))
        m_Menu.Insert(nPlace++, item.nId, ToWx(item.strCaption));
}
