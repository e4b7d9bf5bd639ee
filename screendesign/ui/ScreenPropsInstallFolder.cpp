/*
 * Builds the settings page for choosing an install folder and ties the two disk space texts to
 * their check boxes. The constructor hands the screen's bindings to the base page, creates the
 * controls and then binds the events, and from there on the controls are addressed by id. Each
 * group function returns a sizer that its caller must add to the layout. A click on a Show space
 * box runs OnShowSpace, which leaves the work to the base page's SaveAndUpdate, while the
 * UpdateControlStates override says which controls follow which box.
 */
#include "screendesign/ui/ScreenPropsInstallFolder.h"

#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CScreenPropsInstallFolder::CScreenPropsInstallFolder(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "Select Install Folder", doc, screen, kHelpTopic, CScreenKindBindings::InstallFolder())
{
    SetId(IDD);
    CreateControls();
    // Command events travel up from a control to its parents, so the page receives these clicks
    // although the boxes sit inside a static box. The ids limit the handler to the two boxes that
    // other controls depend on; FOLDER_EDIT_ENABLED and the browse boxes need no such handler.
    for (int nId : {FOLDER_SHOW_REQUIRED, FOLDER_SHOW_AVAILABLE})
        Bind(wxEVT_CHECKBOX, &CScreenPropsInstallFolder::OnShowSpace, this, nId);
}

void CScreenPropsInstallFolder::CreateControls()
{
    auto* pInstructions =
        new wxStaticBoxSizer(new wxStaticBox(this, ID_INSTRUCTIONS_GROUP, "Instructions"), wxVERTICAL);
    pInstructions->Add(AddTextBox(pInstructions->GetStaticBox(), FOLDER_INSTRUCTIONS, wxTE_MULTILINE),
                       wxSizerFlags(1).Expand().Border());
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(CreateFolderGroup(), wxSizerFlags().Expand());
    pRight->Add(CreateBrowseGroup(), wxSizerFlags().Expand().Border(wxTOP));
    auto* pUpper = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions split the width evenly between the instructions and the right column. In
    // pTop only this upper part has a proportion, so added height goes to it and not to the disk
    // space group or the language row.
    pUpper->Add(pInstructions, wxSizerFlags(1).Expand().Border(wxRIGHT));
    pUpper->Add(pRight, wxSizerFlags(1).Expand());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pUpper, wxSizerFlags(1).Expand().Border());
    pTop->Add(CreateSpaceGroup(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsInstallFolder::CreateFolderGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_FOLDER_GROUP, "Install folder"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pBox, pFields, ID_PROMPT_LABEL, "&Prompt:", FOLDER_PROMPT);
    AddLabelledText(pBox, pFields, ID_DEFAULT_LABEL, "&Default folder:", FOLDER_DEFAULT);
    AddLabelledText(pBox, pFields, ID_VARIABLE_LABEL, "Store in &variable:", FOLDER_VARIABLE);
    pFields->Add(AddCheckBox(pBox, FOLDER_EDIT_ENABLED, "&Enabled"), wxSizerFlags().Border(wxTOP, 6));
    pGroup->Add(pFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

wxSizer* CScreenPropsInstallFolder::CreateBrowseGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_BROWSE_GROUP, "Browse button"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    auto* pFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pBox, pFields, ID_BROWSE_LABEL, "&Text:", FOLDER_BROWSE_TEXT);
    auto* pChecks = new wxBoxSizer(wxHORIZONTAL);
    // The accelerator letters differ across the groups built here: E is taken by the folder
    // field's Enabled box and V by the variable field, hence N and I.
    pChecks->Add(AddCheckBox(pBox, FOLDER_BROWSE_ENABLED, "E&nabled"), wxSizerFlags().Border(wxRIGHT, 16));
    pChecks->Add(AddCheckBox(pBox, FOLDER_BROWSE_VISIBLE, "V&isible"));
    pFields->Add(pChecks, wxSizerFlags().Border(wxTOP, 6));
    pGroup->Add(pFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    return pGroup;
}

wxSizer* CScreenPropsInstallFolder::CreateSpaceGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_SPACE_GROUP, "Disk space"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    // Three columns with gaps of 8 across and 4 down. The grid fills row by row, so the six Add
    // calls must keep the order check box, caption, text box; one extra control would shift all
    // that follow. Column 2, counted from zero, holds the text boxes and takes the spare width.
    auto* pGrid = new wxFlexGridSizer(3, wxSize(8, 4));
    pGrid->AddGrowableCol(2);
    pGrid->Add(AddCheckBox(pBox, FOLDER_SHOW_REQUIRED, "Show space &required"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddLabel(pBox, FOLDER_REQUIRED_LABEL, "Text:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, FOLDER_REQUIRED), wxSizerFlags().Expand());
    pGrid->Add(AddCheckBox(pBox, FOLDER_SHOW_AVAILABLE, "Show space &available"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddLabel(pBox, FOLDER_AVAILABLE_LABEL, "Text:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, FOLDER_AVAILABLE), wxSizerFlags().Expand());
    pGroup->Add(pGrid, wxSizerFlags().Expand().Border());
    return pGroup;
}

void CScreenPropsInstallFolder::UpdateControlStates()
{
    EnableWhileChecked(FOLDER_SHOW_REQUIRED, {FOLDER_REQUIRED_LABEL, FOLDER_REQUIRED});
    EnableWhileChecked(FOLDER_SHOW_AVAILABLE, {FOLDER_AVAILABLE_LABEL, FOLDER_AVAILABLE});
}

void CScreenPropsInstallFolder::OnShowSpace(wxCommandEvent&)
{
    SaveAndUpdate();
}
