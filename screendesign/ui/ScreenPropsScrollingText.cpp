/*
 * Arranges the scrolling text page from parts that the base page CScreenPropsTextFilePage creates:
 * the format radios in a group of their own, and the source controls in the text group below. This
 * class adds only the frames, the layout and its bindings.
 */
#include "screendesign/ui/ScreenPropsScrollingText.h"

#include "screendesign/ScreenKindBindings.h"
#include "shell/ProgramPictures.h"

#include <wx/sizer.h>
#include <wx/statbox.h>

CScreenPropsScrollingText::CScreenPropsScrollingText(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenPropsTextFilePage(pBook, "Scrolling Text", doc, screen, kHelpTopic, CScreenKindBindings::ScrollingText(),
                               false, BITMAP_IMPORT)
{
    SetId(IDD);
    CreateControls();
}

void CScreenPropsScrollingText::CreateControls()
{
    auto* pFormat = new wxStaticBoxSizer(new wxStaticBox(this, ID_FORMAT_GROUP, "Text format"), wxVERTICAL);
    pFormat->Add(CreateFormatRadios(pFormat->GetStaticBox()), wxSizerFlags().Border());
    auto* pText = new wxStaticBoxSizer(new wxStaticBox(this, ID_TEXT_GROUP, "Scrolling text"), wxVERTICAL);
    AddSourceControls(pText->GetStaticBox(), pText);
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pFormat, wxSizerFlags().Expand().Border());
    // The text group takes the added height, while the format group and language row keep theirs.
    // It has no top border because the format group's bottom border already makes the gap.
    pTop->Add(pText, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}
