/*
 * Turns the program's accelerator table into wx's form and writes the shortcuts into the menu
 * labels. Setting a table stores it, installs the converted copy in the window and then goes
 * through the menu bar that is attached at that moment. A bar that is not attached has to be
 * brought up to date with ShowShortcuts when it is shown.
 */
#include "scribwell/ui/FrameAccelerators.h"

#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <vector>

CFrameAccelerators::CFrameAccelerators(wxWindow& frame, const CAcceleratorTable& table) : m_Frame(frame)
{
    SetAcceleratorTable(table);
}

void CFrameAccelerators::SetAcceleratorTable(const CAcceleratorTable& table)
{
    m_Table = table;
    m_Frame.SetAcceleratorTable(ToWx(m_Table));
    // The window need not be a wxFrame and a frame need not have a menu bar; the keys work without
    // either.
    auto* pFrame = dynamic_cast<wxFrame*>(&m_Frame);
    if (wxMenuBar* pBar = pFrame ? pFrame->GetMenuBar() : nullptr)
        for (size_t n = 0; n < pBar->GetMenuCount(); ++n)
            ShowShortcuts(*pBar->GetMenu(n), m_Table);
}

void CFrameAccelerators::ShowShortcuts(wxMenu& menu, const CAcceleratorTable& table)
{
    for (wxMenuItem* pItem : menu.GetMenuItems()) {
        if (pItem->IsSubMenu()) {
            ShowShortcuts(*pItem->GetSubMenu(), table);
            continue;
        }
        if (pItem->IsSeparator())
            continue;
        const int nCommand = FromWxMenuId(pItem->GetId());
        // The table looks commands up by a WORD, so an id outside 1 to 0xFFFF gets no shortcut
        // rather than that of a truncated number.
        const CString strShortcut =
            nCommand > 0 && nCommand <= 0xFFFF ? table.GetShortcutText(static_cast<WORD>(nCommand)) : CString();
        // What follows the tab is the old shortcut. Cutting it off first keeps repeated calls from
        // piling shortcuts up, and removes one that is no longer assigned.
        wxString strLabel = pItem->GetItemLabel().BeforeFirst('\t');
        // The global ToWx converts strings; without the colons the class's own ToWx would hide it.
        if (!strShortcut.IsEmpty())
            strLabel += "\t" + ::ToWx(strShortcut);
        if (strLabel != pItem->GetItemLabel())
            pItem->SetItemLabel(strLabel);
    }
}

wxAcceleratorTable CFrameAccelerators::ToWx(const CAcceleratorTable& table)
{
    std::vector<wxAcceleratorEntry> entries;
    for (const SAccelerator& entry : table.GetEntries()) {
        const int nKeyCode = CCodeSenseCtrl::ToWxKeyCode(entry.m_nKey);
        if (nKeyCode == 0)
            continue;
        int nFlags = wxACCEL_NORMAL;
        if (entry.m_nFlags & CAcceleratorTable::kControl)
            nFlags |= wxACCEL_CTRL;
        if (entry.m_nFlags & CAcceleratorTable::kShift)
            nFlags |= wxACCEL_SHIFT;
        if (entry.m_nFlags & CAcceleratorTable::kAlt)
            nFlags |= wxACCEL_ALT;
        entries.emplace_back(nFlags, nKeyCode, ToWxMenuId(entry.m_nCommand));
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}
