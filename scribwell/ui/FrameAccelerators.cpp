#include "scribwell/ui/FrameAccelerators.h"

#include "scribwell/ui/ScriptMenuIds.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <wx/window.h>

#include <vector>

CFrameAccelerators::CFrameAccelerators(wxWindow& frame, const CAcceleratorTable& table) : m_Frame(frame)
{
    SetAcceleratorTable(table);
}

void CFrameAccelerators::SetAcceleratorTable(const CAcceleratorTable& table)
{
    m_Table = table;
    m_Frame.SetAcceleratorTable(ToWx(m_Table));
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
        entries.emplace_back(nFlags, nKeyCode, ToScriptMenuId(entry.m_nCommand));
    }
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}
