/*
 * Carries a chosen font past the grid's text value, which holds just the face and size. ChooseFont
 * parks the dialog's result in m_PendingFont and asks the grid to change the value; the grid then
 * calls either OnSetValue, which copies the pending font into the bound description, or
 * OnValidationFailure, which drops it.
 */
#include "common/ui/VLPropertyGridItemFont.h"

#include "common/FontServices.h"
#include "platform/ui/wx/WxText.h"

#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>

CVLPropertyGridItemFont::CVLPropertyGridItemFont(const wxString& strCaption, CVLFont* pFont)
    : wxPGProperty(strCaption, wxPG_LABEL)
{
    SetFont(pFont);
}

void CVLPropertyGridItemFont::SetFont(CVLFont* pFont)
{
    m_pFont = pFont;
    // Must come before SetValue, which runs OnSetValue: a font still pending would otherwise be
    // copied into the newly bound description.
    m_PendingFont.reset();
    SetValue(m_pFont ? FormatFont(*m_pFont) : wxString());
}

wxString CVLPropertyGridItemFont::FormatFont(const CVLFont& font)
{
    return wxString::Format("%s; %ipt", ToWx(font.m_FaceName), CVLFont::HeightToPointSize(font.m_Height));
}

wxString CVLPropertyGridItemFont::ValueToString(wxVariant& value, int) const
{
    return value.IsType(wxPG_VARIANT_TYPE_STRING) ? value.GetString() : wxString();
}

// The text only shows the font; a font comes from the dialog.
bool CVLPropertyGridItemFont::StringToValue(wxVariant&, const wxString&, int) const
{
    return false;
}

void CVLPropertyGridItemFont::OnSetValue()
{
    // A value set by SetFont has no pending font, so the description is then left as it is.
    if (!m_PendingFont)
        return;
    if (m_pFont)
        *m_pFont = *m_PendingFont;
    m_PendingFont.reset();
}

void CVLPropertyGridItemFont::OnValidationFailure(wxVariant&)
{
    m_PendingFont.reset();
}

bool CVLPropertyGridItemFont::OnEvent(wxPropertyGrid* pGrid, wxWindow*, wxEvent& event)
{
    // The change went through the grid already; nothing is left pending in the editor.
    if (event.GetEventType() == wxEVT_BUTTON)
        ChooseFont(pGrid);
    return false;
}

bool CVLPropertyGridItemFont::ChooseFont(wxPropertyGrid* pGrid)
{
    if (!m_pFont || !pGrid)
        return false;
    // The dialog works on a copy, so cancelling leaves the bound font untouched.
    CVLFont chosen(*m_pFont);
    if (!ChooseFontFor(chosen, CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY))
        return false;
    m_PendingFont = chosen;
    const bool bAccepted = pGrid->ChangePropertyValue(this, FormatFont(chosen));
    m_PendingFont.reset();
    pGrid->RefreshProperty(this);
    return bAccepted;
}

const wxPGEditor* CVLPropertyGridItemFont::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}
