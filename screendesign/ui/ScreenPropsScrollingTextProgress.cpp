/*
 * Lays out the page for the two instruction texts of a scrolling text progress screen. Both sit in
 * one group, which grows with the page above the language row, and reach the screen through the
 * bindings given to the base page.
 */
#include "screendesign/ui/ScreenPropsScrollingTextProgress.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CScreenPropsScrollingTextProgress::CScreenPropsScrollingTextProgress(wxWindow* pBook, CDesignDoc& doc,
                                                                     CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "Scrolling Text", doc, screen, kHelpTopic,
                          CScreenKindBindings::ScrollingTextProgress())
{
    SetId(IDD);
    CreateControls();
}

void CScreenPropsScrollingTextProgress::CreateControls()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_GROUP, "Instructions"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    // The two parts share the group's height 2 to 1: of 300 free pixels, the top text gets 200 and
    // the lower part 100.
    pGroup->Add(AddTextBox(pBox, TOP_INSTRUCTIONS, wxTE_MULTILINE), wxSizerFlags(2).Expand().Border());
    // A sizer of its own lets the lower caption and its text box count as one item in that split.
    wxSizer* pBottom = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pBox, pBottom, ID_BOTTOM_LABEL, "&Bottom instructions:", BOTTOM_INSTRUCTIONS, wxTE_MULTILINE);
    pGroup->Add(pBottom, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pGroup, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}
