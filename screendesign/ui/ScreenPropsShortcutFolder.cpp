/*
 * Lays out the shortcut folder page as four stacked blocks: instructions, folder with variable,
 * shortcut type, and language row. The constructor gives the base class the field bindings for
 * this kind of screen, so no code here moves values between the controls and the screen. The
 * document is asked once, while the controls are built, for the folders offered as completions.
 * After that the only event handled here is the click on the choice check box, which switches the
 * two folder-type texts and their labels.
 */
#include "screendesign/ui/ScreenPropsShortcutFolder.h"

#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/mfc/StringList.h"
#include "screendesign/ScreenKindBindings.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CScreenPropsShortcutFolder::CScreenPropsShortcutFolder(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen)
    : CScreenSettingsPage(pBook, "Select Shortcut Folder", doc, screen, kHelpTopic,
                          CScreenKindBindings::ShortcutFolder())
{
    SetId(IDD);
    CreateControls();
    // The check box is a child of a static box, not of the page. Command events climb the parent
    // chain, so binding on the page by id still catches the click.
    Bind(wxEVT_CHECKBOX, &CScreenPropsShortcutFolder::OnShowChoice, this, SHORTCUT_SHOW_CHOICE);
}

void CScreenPropsShortcutFolder::CreateControls()
{
    auto* pInstructions =
        new wxStaticBoxSizer(new wxStaticBox(this, ID_INSTRUCTIONS_GROUP, "Instructions"), wxVERTICAL);
    pInstructions->Add(AddTextBox(pInstructions->GetStaticBox(), SHORTCUT_INSTRUCTIONS, wxTE_MULTILINE),
                       wxSizerFlags(1).Expand().Border());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // This block is anchored near at the left and top and far at the right and bottom, so it takes
    // the spare space; the blocks below keep their own height.
    pTop->Add(pInstructions, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(CreateFolderGroup(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateChoiceGroup(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

wxSizer* CScreenPropsShortcutFolder::CreateFolderGroup()
{
    auto* pFolder = new wxStaticBoxSizer(new wxStaticBox(this, ID_FOLDER_GROUP, "Shortcut folder"), wxVERTICAL);
    wxWindow* pBox = pFolder->GetStaticBox();
    auto* pFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pBox, pFields, ID_PROMPT_LABEL, "&Prompt:", SHORTCUT_PROMPT);
    CTSYEdit* pDefault = AddLabelledText(pBox, pFields, ID_DEFAULT_LABEL, "&Default folder:", SHORTCUT_DEFAULT);
    pFields->Add(AddCheckBox(pBox, SHORTCUT_ENABLED, "&Enabled"), wxSizerFlags().Border(wxTOP, 6));
    pFolder->Add(pFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    pDefault->SetPathCompletion(TSYEDIT_COMPLETE_FOLDERS);
    // The list is filled once and is local to this method, so destination folders added to the
    // project later appear only on a newly built page.
    CStringList folders;
    m_Doc.GetDestinationFolders(folders);
    pDefault->AddAutoCompleteStrings(folders);

    auto* pVariable = new wxStaticBoxSizer(new wxStaticBox(this, ID_VARIABLE_GROUP, "Variable"), wxVERTICAL);
    auto* pVariableFields = new wxBoxSizer(wxVERTICAL);
    AddLabelledText(pVariable->GetStaticBox(), pVariableFields, ID_VARIABLE_LABEL,
                    "Store the folder name &in:", SHORTCUT_VARIABLE);
    pVariable->Add(pVariableFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    // The proportions 3 and 2 share the row's width: of 500 pixels the folder group gets about 300
    // and the variable group 200, unless a minimum width intervenes.
    pRow->Add(pFolder, wxSizerFlags(3).Expand().Border(wxRIGHT));
    pRow->Add(pVariable, wxSizerFlags(2).Expand());
    return pRow;
}

wxSizer* CScreenPropsShortcutFolder::CreateChoiceGroup()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_CHOICE_GROUP, "Shortcut type"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    pGroup->Add(AddCheckBox(pBox, SHORTCUT_SHOW_CHOICE, "&Show the current user and all users choice"),
                wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    auto* pGrid = new wxFlexGridSizer(2, wxSize(8, 4));
    // Columns count from 0, so the growing column is the one with the text boxes, and the labels
    // keep their natural width.
    pGrid->AddGrowableCol(1);
    pGrid->Add(AddLabel(pBox, SHORTCUT_PER_USER_LABEL, "&Current user:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, SHORTCUT_PER_USER), wxSizerFlags().Expand());
    pGrid->Add(AddLabel(pBox, SHORTCUT_ALL_USERS_LABEL, "&All users:"), wxSizerFlags().CentreVertical());
    pGrid->Add(AddTextBox(pBox, SHORTCUT_ALL_USERS), wxSizerFlags().Expand());
    pGroup->Add(pGrid, wxSizerFlags().Expand().Border());
    return pGroup;
}

void CScreenPropsShortcutFolder::OnShowChoice(wxCommandEvent&)
{
    EnableWhileChecked(SHORTCUT_SHOW_CHOICE,
                       {SHORTCUT_PER_USER_LABEL, SHORTCUT_PER_USER, SHORTCUT_ALL_USERS_LABEL, SHORTCUT_ALL_USERS});
}
