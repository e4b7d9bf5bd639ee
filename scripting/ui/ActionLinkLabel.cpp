/*
 * Turns a static text into a link by its font, colour and mouse events, and passes clicks to the
 * callback set by the page.
 */
#include "scripting/ui/ActionLinkLabel.h"

#include <wx/cursor.h>

namespace {

const wxColour kLinkColour(0, 0, 255);

}  // namespace

CActionLinkLabel::CActionLinkLabel(wxWindow* pParent, wxWindowID nId, const wxString& strLabel)
    : wxStaticText(pParent, nId, strLabel)
{
    wxFont font = GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    font.SetUnderlined(true);
    SetFont(font);
    SetForegroundColour(kLinkColour);
    Bind(wxEVT_MOTION, &CActionLinkLabel::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CActionLinkLabel::OnLeftUp, this);
}

void CActionLinkLabel::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    // Checked on each move, since the page can change the label; wxNullCursor brings the default
    // cursor back.
    SetCursor(GetLabel().empty() ? wxNullCursor : wxCursor(wxCURSOR_HAND));
}

void CActionLinkLabel::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    Click();
}

void CActionLinkLabel::Click()
{
    if (m_OnClick)
        m_OnClick();
}
