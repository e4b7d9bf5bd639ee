/*
 * Paints a grid of swatches on a child window, turns a click there into a colour and hands the
 * choice to the property grid as hex text. A swatch click and an accepted colour dialog both go
 * through PickColor; picking, cancelling and dismissal all end in Finish. OnPaintPalette and
 * ColorAt use the same cell arithmetic, so a change of layout in one has to be made in the other.
 */
#include "common/ui/CustomItemColorPopup.h"

#include "common/ColorText.h"
#include "common/ui/VLPropertyGridItemColor.h"
#include "platform/ui/wx/WxText.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include <array>
#include <iterator>

namespace {

constexpr std::array<COLORREF, 40> kPalette = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
    RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
    RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
    RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
};
// 40 colours in 8 columns give 5 rows. The division drops a remainder, so with a palette that is
// not a multiple of 8 ColorAt would reject clicks on the last, partial row.
constexpr int kRows = static_cast<int>(kPalette.size()) / CCustomItemColorPopup::kColumns;
// Centres the columns: (158 - 8 * 18) / 2 = 7 pixels on either side, used above and below as well.
constexpr int kMargin =
    (CCustomItemColorPopup::kWidth - CCustomItemColorPopup::kColumns * CCustomItemColorPopup::kCellSize) / 2;

wxColour ToColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

CCustomItemColorPopup::CCustomItemColorPopup(wxPropertyGrid* pGrid, CVLPropertyGridItemColor* pItem)
    : wxPopupTransientWindow(pGrid, wxBORDER_SIMPLE),
      m_pGrid(pGrid),
      m_pItem(pItem)
{
    CreateControls();
}

void CCustomItemColorPopup::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pPalette = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kRows * kCellSize + 2 * kMargin));
    m_pPalette->Bind(wxEVT_PAINT, &CCustomItemColorPopup::OnPaintPalette, this);
    m_pPalette->Bind(wxEVT_LEFT_UP, &CCustomItemColorPopup::OnPaletteClick, this);
    pTop->Add(m_pPalette);
    auto* pMore = new wxButton(this, wxID_ANY, "More Colors...");
    pMore->Bind(wxEVT_BUTTON, &CCustomItemColorPopup::OnMoreColors, this);
    pTop->Add(pMore, wxSizerFlags().Expand().Border(wxALL, 2));
    SetSizerAndFit(pTop);
}

bool CCustomItemColorPopup::ColorAt(const wxPoint& point, COLORREF& color)
{
    const int nColumn = (point.x - kMargin) / kCellSize;
    const int nRow = (point.y - kMargin) / kCellSize;
    // The margin tests are needed because integer division truncates toward zero: x = 0 gives -7 /
    // 18 = 0 and would pass for column 0. Point (30, 50) gives column 23 / 18 = 1, row 43 / 18 = 2
    // and so index 17.
    if (point.x < kMargin || point.y < kMargin || nColumn >= kColumns || nRow >= kRows)
        return false;
    color = kPalette[static_cast<size_t>(nRow * kColumns + nColumn)];
    return true;
}

void CCustomItemColorPopup::OnPaintPalette(wxPaintEvent&)
{
    wxPaintDC dc(m_pPalette);
    const COLORREF current = m_pItem->GetColor();
    for (size_t n = 0; n < kPalette.size(); ++n) {
        const int x = kMargin + static_cast<int>(n) % kColumns * kCellSize;
        const int y = kMargin + static_cast<int>(n) / kColumns * kCellSize;
        dc.SetPen(kPalette[n] == current ? *wxBLACK_PEN : *wxGREY_PEN);
        dc.SetBrush(wxBrush(ToColour(kPalette[n])));
        // The swatch fills 14 of the cell's 18 pixels, but ColorAt accepts the whole cell, so a
        // click in the gap still picks.
        dc.DrawRectangle(x + 2, y + 2, kCellSize - 4, kCellSize - 4);
    }
}

void CCustomItemColorPopup::OnPaletteClick(wxMouseEvent& event)
{
    COLORREF color = 0;
    if (ColorAt(event.GetPosition(), color))
        PickColor(color);
}

void CCustomItemColorPopup::OnMoreColors(wxCommandEvent&)
{
    wxColourData data;
    data.SetColour(ToColour(m_pItem->GetColor()));
    data.SetChooseFull(true);
    // Parented to the grid, not to this pop-up, which is the window about to go away.
    wxColourDialog dialog(m_pGrid, &data);
    if (dialog.ShowModal() != wxID_OK) {
        Finish();
        return;
    }
    const wxColour chosen = dialog.GetColourData().GetColour();
    PickColor(RGB(chosen.Red(), chosen.Green(), chosen.Blue()));
}

void CCustomItemColorPopup::PickColor(COLORREF color)
{
    if (color != m_pItem->GetColor()) {
        m_pGrid->ChangePropertyValue(m_pItem, ToWx(ColorToHexText(color)));
        m_pGrid->Refresh();
    }
    Finish();
}

void CCustomItemColorPopup::OnDismiss()
{
    Finish();
}

void CCustomItemColorPopup::Finish()
{
    if (m_bFinished)
        return;
    // Set before Dismiss, so that a dismissal reported back through OnDismiss returns at once and
    // destruction is scheduled a single time.
    m_bFinished = true;
    Dismiss();
    // Deletion is deferred because Finish runs inside event handlers of this window and its
    // children.
    wxTheApp->ScheduleForDestruction(this);
}
