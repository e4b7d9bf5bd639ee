#pragma once
// A frame's keyboard shortcuts as a wx accelerator table: the table is kept here, and each change makes the
// frame's wx table anew, the commands carried as menu ids, and shows each command's first shortcut beside
// its items in the frame's menu bar.

#include "scribwell/AcceleratorTable.h"
#include "scribwell/AcceleratorTableOwner.h"

#include <wx/accel.h>

class wxMenu;
class wxWindow;

class CFrameAccelerators : public IAcceleratorTableOwner {
public:
    /// Gives the frame (not owned) the table at once.
    CFrameAccelerators(wxWindow& frame, const CAcceleratorTable& table);

    const CAcceleratorTable* GetAcceleratorTable() const override { return &m_Table; }
    void SetAcceleratorTable(const CAcceleratorTable& table) override;

    /// The wx table of the entries; an entry whose key wx has no code for is left out.
    static wxAcceleratorTable ToWx(const CAcceleratorTable& table);

    /// Each item of the menu and its sub-menus shows its command's first shortcut, or none.
    static void ShowShortcuts(wxMenu& menu, const CAcceleratorTable& table);

private:
    wxWindow& m_Frame;
    CAcceleratorTable m_Table;
};
