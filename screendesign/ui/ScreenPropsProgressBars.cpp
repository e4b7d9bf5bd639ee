/*
 * Builds the progress bars page from a table of control ids, so that both bars share the same
 * code. kBars holds one row per bar; the constructor, CreateBarGroup and UpdateControlStates work
 * from those rows and never name a bar's controls directly. A click on a bound check box goes
 * through OnCheck to the base page's SaveAndUpdate. To change what a bar offers, keep the struct,
 * both table rows and those three functions in step.
 */
#include "screendesign/ui/ScreenPropsProgressBars.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// The values are matched to SBarIds by position, and nearly all are plain ints, so two swapped ids
// would still compile. Each label comes as show box, text, caption. The ids count labels across
// the page while the struct counts within a bar: labels A and B of the second bar are
// BARS_SHOW_LABEL_3 and BARS_SHOW_LABEL_4.
const CScreenPropsProgressBars::SBarIds CScreenPropsProgressBars::kBars[2] = {
    {ID_BAR_1_GROUP, "Progress bar 1", BARS_SHOW_LABEL_1, BARS_LABEL_1, BARS_LABEL_1_CAPTION, BARS_SHOW_LABEL_2,
     BARS_LABEL_2, BARS_LABEL_2_CAPTION, BARS_SHOW_BAR_1, BARS_BAR_1, BARS_BAR_1_CAPTION, BARS_BAR_1_SEGMENTED,
     BARS_BAR_1_SMOOTH, BARS_BAR_1_XP},
    {ID_BAR_2_GROUP, "Progress bar 2", BARS_SHOW_LABEL_3, BARS_LABEL_3, BARS_LABEL_3_CAPTION, BARS_SHOW_LABEL_4,
     BARS_LABEL_4, BARS_LABEL_4_CAPTION, BARS_SHOW_BAR_2, BARS_BAR_2, BARS_BAR_2_CAPTION, BARS_BAR_2_SEGMENTED,
     BARS_BAR_2_SMOOTH, BARS_BAR_2_XP},
};

CScreenPropsProgressBars::CScreenPropsProgressBars(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "Progress Bars", doc, screen, kHelpTopic, CScreenKindBindings::ProgressBars())
{
    SetId(IDD);
    CreateControls();
    // Four boxes for each of two bars make eight bindings. The XP box is among them although no
    // control depends on it, so a click on it is saved at once like the others.
    for (const SBarIds& ids : kBars)
        for (int nId : {ids.nShowLabelA, ids.nShowLabelB, ids.nShowBar, ids.nXP})
            Bind(wxEVT_CHECKBOX, &CScreenPropsProgressBars::OnCheck, this, nId);
}

void CScreenPropsProgressBars::CreateControls()
{
    auto* pInstructions =
        new wxStaticBoxSizer(new wxStaticBox(this, ID_INSTRUCTIONS_GROUP, "Instructions"), wxVERTICAL);
    pInstructions->Add(AddTextBox(pInstructions->GetStaticBox(), BARS_INSTRUCTIONS, wxTE_MULTILINE),
                       wxSizerFlags(1).Expand().Border());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pInstructions, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    auto* pBars = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions keep both bars the same width, and the border on the first one's right is
    // the gap between them.
    pBars->Add(CreateBarGroup(kBars[0]), wxSizerFlags(1).Expand().Border(wxRIGHT));
    pBars->Add(CreateBarGroup(kBars[1]), wxSizerFlags(1).Expand());
    pTop->Add(pBars, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsProgressBars::CreateBarGroup(const SBarIds& ids)
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ids.nGroup, ids.pszTitle), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pGrid = new wxFlexGridSizer(3, wxSize(6, 4));
    pGrid->AddGrowableCol(2);
    // Here the caption stands before the text, unlike in SBarIds, because the tuple follows the
    // grid's columns from left to right.
    const std::tuple<int, int, int, const char*> rows[] = {
        {ids.nShowLabelA, ids.nLabelACaption, ids.nLabelA, "Label &1:"},
        {ids.nShowLabelB, ids.nLabelBCaption, ids.nLabelB, "Label &2:"},
        {ids.nShowBar, ids.nBarCaption, ids.nBar, "Bar &text:"},
    };
    for (const auto& [nShow, nCaption, nText, pszCaption] : rows) {
        // The caption is a label of its own rather than the check box's text, so it can be greyed
        // together with the text box while the check box stays usable.
        pGrid->Add(AddCheckBox(pBox, nShow, wxEmptyString), wxSizerFlags().CentreVertical());
        pGrid->Add(AddLabel(pBox, nCaption, pszCaption), wxSizerFlags().CentreVertical());
        pGrid->Add(AddTextBox(pBox, nText), wxSizerFlags().Expand());
    }
    pGroup->Add(pGrid, wxSizerFlags().Expand().Border());
    // The group flag is set once per bar, so choosing Smooth for one bar leaves the style of the
    // other alone.
    auto* pSegmented =
        new wxRadioButton(pBox, ids.nSegmented, "&Segmented", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pSmooth = new wxRadioButton(pBox, ids.nSmooth, "S&mooth");
    AddRadioGroup({pSegmented, pSmooth});
    auto* pStyle = new wxBoxSizer(wxHORIZONTAL);
    pStyle->Add(pSegmented, wxSizerFlags().Border(wxRIGHT, 12));
    pStyle->Add(pSmooth, wxSizerFlags().Border(wxRIGHT, 12));
    pStyle->Add(AddCheckBox(pBox, ids.nXP, "&XP style"));
    pGroup->Add(pStyle, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

void CScreenPropsProgressBars::UpdateControlStates()
{
    for (const SBarIds& ids : kBars) {
        EnableWhileChecked(ids.nShowLabelA, {ids.nLabelACaption, ids.nLabelA});
        EnableWhileChecked(ids.nShowLabelB, {ids.nLabelBCaption, ids.nLabelB});
        // Clearing a bar's own box disables five controls, its style radios and XP box included,
        // but not the bar's two labels. The show boxes are in none of these lists, so a hidden
        // item can be turned on again.
        EnableWhileChecked(ids.nShowBar, {ids.nBarCaption, ids.nBar, ids.nSegmented, ids.nSmooth, ids.nXP});
    }
}

void CScreenPropsProgressBars::OnCheck(wxCommandEvent&)
{
    SaveAndUpdate();
}
