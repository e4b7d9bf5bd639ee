#pragma once
// The drop-down of a colour item: a palette of swatches and a button to the full colour dialog. It belongs
// to the item that opened it and deletes itself when it closes.

#include "platform/base/WinTypes.h"

#include <wx/popupwin.h>

class CVLPropertyGridItemColor;
class wxPropertyGrid;

class CCustomItemColorPopup : public wxPopupTransientWindow {
public:
    static constexpr int kWidth = 158;
    static constexpr int kColumns = 8;
    static constexpr int kCellSize = 18;

    CCustomItemColorPopup(wxPropertyGrid* pGrid, CVLPropertyGridItemColor* pItem);

    /// The user's choice: a colour other than the item's becomes its value through the grid (so the page
    /// hears of the change and may veto it); the same colour changes nothing. The pop-up closes.
    void PickColor(COLORREF color);
    /// The palette colour under a point of the palette, false outside every swatch.
    static bool ColorAt(const wxPoint& point, COLORREF& color);

private:
    void CreateControls();
    void OnPaintPalette(wxPaintEvent& event);
    void OnPaletteClick(wxMouseEvent& event);
    void OnMoreColors(wxCommandEvent& event);
    void OnDismiss() override;
    void Finish();

    wxPropertyGrid* m_pGrid;
    CVLPropertyGridItemColor* m_pItem;
    wxWindow* m_pPalette = nullptr;
    bool m_bFinished = false;
};
