/*
 * Builds the license page from two sources: the text's source controls and format radios, which
 * the base page CScreenPropsTextFilePage supplies, and an options group made here for the two
 * buttons. The constructor passes the bindings to the base and then creates the controls. No
 * control made here depends on another, so the class adds no event handler of its own.
 */
#include "screendesign/ui/ScreenPropsLicenseAgreement.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"
#include "shell/ProgramPictures.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

// Caption ids that nothing outside this file can see; CreateOptions is their one user.
enum { ID_AGREE_LABEL = 1726, ID_DISAGREE_LABEL = 1727, ID_START_LABEL = 1022 };

}  // namespace

CScreenPropsLicenseAgreement::CScreenPropsLicenseAgreement(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenPropsTextFilePage(pBook, "License Agreement", doc, screen, kHelpTopic,
                               CScreenKindBindings::LicenseAgreement(), true, BITMAP_LOAD)
{
    SetId(IDD);
    CreateControls();
}

void CScreenPropsLicenseAgreement::CreateControls()
{
    auto* pText = new wxStaticBoxSizer(new wxStaticBox(this, ID_TEXT_GROUP, "License text"), wxVERTICAL);
    AddSourceControls(pText->GetStaticBox(), pText);
    pText->Add(CreateFormatRadios(pText->GetStaticBox()), wxSizerFlags().Border(wxLEFT | wxBOTTOM, 6));
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // Anchored to the far edges on the right and bottom, the license text takes the added room,
    // while the options and the language row below keep their height.
    pTop->Add(pText, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(CreateOptions(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsLicenseAgreement::CreateOptions()
{
    auto* pOptions = new wxStaticBoxSizer(new wxStaticBox(this, ID_OPTIONS_GROUP, "Options"), wxVERTICAL);
    wxWindow* pBox = pOptions->GetStaticBox();
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 4));
    pGrid->AddGrowableCol(1);
    pGrid->Add(AddLabel(pBox, ID_AGREE_LABEL, "&Agree button:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, LICENSE_AGREE), wxSizerFlags().Expand());
    pGrid->Add(AddLabel(pBox, ID_DISAGREE_LABEL, "&Disagree button:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, LICENSE_DISAGREE), wxSizerFlags().Expand());
    // wxRB_GROUP starts a new group, and the next radio button, created without it, joins that
    // group. Keep the two creations together and in this order, or the choice no longer excludes
    // the other one.
    auto* pAgree = new wxRadioButton(pBox, LICENSE_START_AGREE, "A&gree", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pDisagree = new wxRadioButton(pBox, LICENSE_START_DISAGREE, "D&isagree");
    AddRadioGroup({pAgree, pDisagree});
    auto* pStart = new wxBoxSizer(wxHORIZONTAL);
    pStart->Add(pAgree, wxSizerFlags().Border(wxRIGHT, 16));
    pStart->Add(pDisagree);
    pGrid->Add(AddLabel(pBox, ID_START_LABEL, "Selected at start:"), wxSizerFlags().CentreVertical());
    // The radio pair fills a single grid cell through its own sizer; added one by one, the second
    // button would wrap into the caption column of a new row.
    pGrid->Add(pStart);
    pOptions->Add(pGrid, wxSizerFlags().Expand().Border());
    return pOptions;
}
