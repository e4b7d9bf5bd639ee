/*
 * Keeps a colour in three places that move together: m_Color, the bound variable and the grid's
 * text value. Typed text is normalised by StringToValue and a programmed colour is formatted by
 * SetColor; both end in OnSetValue, which reads the text back into m_Color and the variable. The
 * swatch is painted from m_Color, not from the text.
 */
#include "common/ui/VLPropertyGridItemColor.h"

#include "common/ColorText.h"
#include "common/ui/CustomItemColorPopup.h"
#include "platform/ui/wx/WxText.h"

#include <wx/dc.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>

CVLPropertyGridItemColor::CVLPropertyGridItemColor(const wxString& strCaption, COLORREF color, COLORREF* pBoundColor)
    : wxPGProperty(strCaption, wxPG_LABEL),
      m_pBoundColor(pBoundColor)
{
    // This also writes the initial colour into the bound variable, replacing what it held.
    SetColor(color);
}

void CVLPropertyGridItemColor::SetColor(COLORREF color)
{
    m_Color = color;
    if (m_pBoundColor)
        *m_pBoundColor = color;
    SetValue(ToWx(ColorToHexText(color)));
}

void CVLPropertyGridItemColor::BindToColor(COLORREF* pBoundColor)
{
    m_pBoundColor = pBoundColor;
    if (m_pBoundColor)
        *m_pBoundColor = m_Color;
}

wxString CVLPropertyGridItemColor::ValueToString(wxVariant& value, int) const
{
    return value.IsType(wxPG_VARIANT_TYPE_STRING) ? value.GetString() : wxString();
}

bool CVLPropertyGridItemColor::StringToValue(wxVariant& variant, const wxString& strText, int) const
{
    // The trip through a colour gives the text one spelling, so another spelling of the present
    // colour compares equal, and false then reports no change to the grid.
    const wxString strValue = ToWx(ColorToHexText(HexTextToColor(FromWx(strText))));
    if (variant.IsType(wxPG_VARIANT_TYPE_STRING) && variant.GetString() == strValue)
        return false;
    variant = strValue;
    return true;
}

// Every accepted value passes here: typed, picked or set by the program.
void CVLPropertyGridItemColor::OnSetValue()
{
    if (!m_value.IsType(wxPG_VARIANT_TYPE_STRING))
        return;
    m_Color = HexTextToColor(FromWx(m_value.GetString()));
    if (m_pBoundColor)
        *m_pBoundColor = m_Color;
}

wxSize CVLPropertyGridItemColor::OnMeasureImage(int) const
{
    // A size other than zero reserves the image area; without it the grid would not call
    // OnCustomPaint.
    return wxPG_DEFAULT_IMAGE_SIZE;
}

void CVLPropertyGridItemColor::OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paintData)
{
    dc.SetPen(wxPen(dc.GetTextForeground()));
    dc.SetBrush(wxBrush(wxColour(GetRValue(m_Color), GetGValue(m_Color), GetBValue(m_Color))));
    dc.DrawRectangle(rect);
    paintData.m_drawnWidth = rect.width;
}

bool CVLPropertyGridItemColor::OnEvent(wxPropertyGrid* pGrid, wxWindow*, wxEvent& event)
{
    if (event.GetEventType() == wxEVT_BUTTON)
        OpenColorPopup(pGrid);
    return false;
}

void CVLPropertyGridItemColor::OpenColorPopup(wxPropertyGrid* pGrid)
{
    if (!pGrid)
        return;
    auto* pPopup = new CCustomItemColorPopup(pGrid, this);
    wxWindow* pButton = pGrid->GetEditorControlSecondary();
    const wxRect anchor = pButton ? pButton->GetScreenRect() : pGrid->GetScreenRect();
    // Starts the pop-up its own width left of the anchor's right edge; Position then uses the
    // anchor's height to place it below, or above when there is no room.
    const wxPoint origin(anchor.GetRight() - CCustomItemColorPopup::kWidth, anchor.GetTop());
    pPopup->Position(origin, wxSize(0, anchor.GetHeight()));
    pPopup->Popup();
}

const wxPGEditor* CVLPropertyGridItemColor::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}
