#include "settings/ui/FontComboBox.h"

#include "platform/ui/wx/WxText.h"
#include "platform/win32/SystemFonts.h"

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/settings.h>

#include <cstring>

CFontComboBox::CFontComboBox(wxWindow* pParent, wxWindowID nId)
    : wxOwnerDrawnComboBox(pParent, nId, wxEmptyString, wxDefaultPosition, wxSize(220, -1), 0, nullptr, wxCB_READONLY)
{
    Fill();
}

void CFontComboBox::Fill()
{
    Clear();
    m_Fonts.clear();
    for (const CString& strFace : CSystemFonts::ListTextOutlineFaces()) {
        LOGFONT logFont{};
        std::strncpy(logFont.lfFaceName, strFace, LF_FACESIZE - 1);
        m_Fonts.push_back(logFont);
        Append(ToWx(strFace));
    }
}

int CFontComboBox::GetSelectedFont(LOGFONT& logFont) const
{
    const int nSelection = GetSelection();
    if (nSelection == wxNOT_FOUND || nSelection >= static_cast<int>(m_Fonts.size()))
        return -1;
    logFont = m_Fonts[static_cast<size_t>(nSelection)];
    return nSelection;
}

void CFontComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const
{
    if (nItem < 0 || nItem >= static_cast<int>(m_Fonts.size()))
        return;
    const bool bSelected = (nFlags & wxODCB_PAINTING_SELECTED) != 0;
    dc.SetBrush(wxSystemSettings::GetColour(bSelected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect);
    dc.SetTextForeground(wxSystemSettings::GetColour(bSelected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString strFace = ToWx(m_Fonts[static_cast<size_t>(nItem)].lfFaceName);
    dc.SetFont(wxFont(wxFontInfo(kPointSize).FaceName(strFace)));
    const wxSize text = dc.GetTextExtent(strFace);
    dc.DrawText(strFace, rect.x + 2, rect.y + (rect.height - text.y) / 2);
}
