#pragma once
// A property-grid item for a colour: a swatch followed by "#RRGGBB"; a typed hexadecimal value is taken,
// and the in-place button opens a colour pop-up. Every accepted colour is written straight into the bound
// variable, so a page reads its data back without asking the grid.

#include "platform/base/WinTypes.h"

#include <wx/propgrid/property.h>

class CVLPropertyGridItemColor : public wxPGProperty {
public:
    /// pBoundColor may be null: the item then keeps its colour to itself.
    CVLPropertyGridItemColor(const wxString& strCaption, COLORREF color, COLORREF* pBoundColor = nullptr);

    /// Stores the colour, writes it to the bound variable and shows it.
    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_Color; }
    /// Binds the variable and writes the current colour into it at once (nothing for null).
    void BindToColor(COLORREF* pBoundColor);

    /// The in-place button: opens the colour pop-up under the value.
    void OpenColorPopup(wxPropertyGrid* pGrid);

    wxString ValueToString(wxVariant& value, int argFlags = 0) const override;
    bool StringToValue(wxVariant& variant, const wxString& strText, int argFlags = 0) const override;
    void OnSetValue() override;
    wxSize OnMeasureImage(int nItem = -1) const override;
    void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData) override;
    bool OnEvent(wxPropertyGrid* pGrid, wxWindow* pPrimary, wxEvent& event) override;
    const wxPGEditor* DoGetEditorClass() const override;

private:
    COLORREF m_Color = 0;
    COLORREF* m_pBoundColor = nullptr;
};
