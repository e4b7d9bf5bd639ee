/*
 * Lays out the body text, the heading with its check box, and the language row, and leaves the
 * exchange of values to the base class through the bindings given in the constructor. A click on
 * the check box goes to the base class's SaveAndUpdate.
 */
#include "screendesign/ui/ScreenPropsStaticText.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

CScreenPropsStaticText::CScreenPropsStaticText(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "Static Text", doc, screen, kHelpTopic, CScreenKindBindings::StaticText())
{
    SetId(IDD);
    CreateControls();
    Bind(wxEVT_CHECKBOX, &CScreenPropsStaticText::OnShowHeading, this, STATIC_SHOW_HEADING);
}

void CScreenPropsStaticText::CreateControls()
{
    auto* pBody = new wxStaticBoxSizer(new wxStaticBox(this, ID_BODY_GROUP, "Body text"), wxVERTICAL);
    pBody->Add(AddTextBox(pBody->GetStaticBox(), STATIC_BODY, wxTE_MULTILINE), wxSizerFlags(1).Expand().Border());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pBody, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(AddCheckBox(this, STATIC_SHOW_HEADING, "Show &heading:"), wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pTop->Add(AddTextBox(this, STATIC_HEADING), wxSizerFlags().Expand().Border());
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

void CScreenPropsStaticText::UpdateControlStates()
{
    // The rule that the heading's text is enabled only while its box is checked stands here alone;
    // the click handler does not repeat it.
    EnableWhileChecked(STATIC_SHOW_HEADING, {STATIC_HEADING});
}

void CScreenPropsStaticText::OnShowHeading(wxCommandEvent&)
{
    SaveAndUpdate();
}
