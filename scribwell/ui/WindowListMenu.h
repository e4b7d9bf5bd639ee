#pragma once
// The open scripts in the Window menu, above its Windows item: each opening of the menu lists the main
// frame's script tabs anew, numbered, the active one checked; choosing one brings its tab forward.

// First: it brings the settings that the AUI headers test.
#include <wx/docview.h>

#include <wx/aui/tabmdi.h>
#include <wx/menu.h>

class CWindowListMenu {
public:
    /// The command of the first listed window; the others follow one by one.
    static constexpr int kFirstCommand = 35000;
    static constexpr int kLastCommand = 0x8DFF;

    /// The menu (not owned) holds the Windows item; the frame's (not owned) tabs are listed.
    CWindowListMenu(wxMenu& menu, wxAuiMDIParentFrame& frame);

    /// The rebuild, when the menu opens.
    void OnPopup();
    /// Brings the window of the listed command forward; false when no tab has that place.
    bool Activate(int nCommand) const;
    wxMenu& GetMenu() const { return m_Menu; }

private:
    wxAuiMDIChildFrame* GetWindow(size_t nIndex) const;

    wxMenu& m_Menu;
    wxAuiMDIParentFrame& m_Frame;
    size_t m_nListed = 0;
};
