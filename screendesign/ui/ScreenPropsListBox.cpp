/*
 * Lays out the list box page: two instruction texts on top, and below them the items beside a
 * column of options. All controls are created once from the constructor, with ids that the
 * bindings passed to the base page refer to. No option enables or disables another control, so
 * there is no handler and no state update here.
 */
#include "screendesign/ui/ScreenPropsListBox.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CScreenPropsListBox::CScreenPropsListBox(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "List Box", doc, screen, kHelpTopic, CScreenKindBindings::ListBox())
{
    SetId(IDD);
    CreateControls();
}

void CScreenPropsListBox::CreateControls()
{
    auto* pInstructions =
        new wxStaticBoxSizer(new wxStaticBox(this, ID_INSTRUCTIONS_GROUP, "Instructions"), wxVERTICAL);
    wxWindow* pBox = pInstructions->GetStaticBox();
    pInstructions->Add(AddTextBox(pBox, TOP_INSTRUCTIONS, wxTE_MULTILINE), wxSizerFlags(1).Expand().Border());
    // The top border is left out because the box above already has one at its bottom; with both,
    // the gap would be twice as wide.
    pInstructions->Add(AddTextBox(pBox, BOTTOM_INSTRUCTIONS, wxTE_MULTILINE),
                       wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    auto* pItems = new wxStaticBoxSizer(new wxStaticBox(this, ID_ITEMS_GROUP, "List box"), wxVERTICAL);
    auto* pItemFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pItems->GetStaticBox(), pItemFields, ID_ITEMS_LABEL, "&Items (one per line):", LIST_ITEMS,
                    wxTE_MULTILINE);
    pItems->Add(pItemFields, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    auto* pLower = new wxBoxSizer(wxHORIZONTAL);
    // The items take all spare width, since the options beside them have no proportion and keep
    // their natural width.
    pLower->Add(pItems, wxSizerFlags(1).Expand().Border(wxRIGHT));
    pLower->Add(CreateOptions(), wxSizerFlags().Expand());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // The instructions and the lower part share the height 2 to 3: of 500 free pixels they get 200
    // and 300, as long as neither falls below its minimum size.
    pTop->Add(pInstructions, wxSizerFlags(2).Expand().Border());
    pTop->Add(pLower, wxSizerFlags(3).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsListBox::CreateOptions()
{
    auto* pOptions = new wxStaticBoxSizer(new wxStaticBox(this, ID_OPTIONS_GROUP, "Options"), wxVERTICAL);
    wxWindow* pBox = pOptions->GetStaticBox();
    // The order of this table is the order of the boxes on the page and, since they are created in
    // the same loop, the order in which Tab visits them.
    const std::pair<int, const char*> checks[] = {{LIST_ENABLED, "&Enabled"},
                                                  {LIST_VISIBLE, "&Visible"},
                                                  {LIST_SORTED, "&Sorted"},
                                                  {LIST_MULTI_SELECT, "&Multiple selection"}};
    for (const auto& [nId, pszLabel] : checks)
        pOptions->Add(AddCheckBox(pBox, nId, pszLabel), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 4));
    pOptions->Add(AddLabel(pBox, ID_TYPE_LABEL, "List type:"), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 8));
    auto* pPlain = new wxRadioButton(pBox, LIST_PLAIN, "&Plain list", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* pChecks = new wxRadioButton(pBox, LIST_CHECKS, "Check &boxes");
    AddRadioGroup({pPlain, pChecks});
    pOptions->Add(pPlain, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 4));
    // As the last row, this one also has a bottom border; the rows above have only a top one, so
    // gaps do not add up.
    pOptions->Add(pChecks, wxSizerFlags().Border(wxALL, 4));
    return pOptions;
}
