/*
 * Edits the basic uninstaller settings in a record that it shares with its caller. Filling copies
 * the record to the controls, and a click on the create or silent box copies every control back
 * before the enabled states are worked out again. The record is thus current after such a click,
 * not only when the page is left. The enabling rules themselves come from CSettingsPageRules.
 */
#include "settings/ui/UninstallBasicSettingsPage.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "settings/SettingsPageRules.h"
#include "settings/UninstallData.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

CUninstallBasicSettingsPage::CUninstallBasicSettingsPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall)
    : CSettingsPage(pBook, "Basic Settings", doc, "UNINSTALL_SETTINGS"),
      m_Uninstall(uninstall)
{
    CreateControls();
    // These two boxes are the inputs of the enabling rules, so only they need a handler. The
    // silent box sits inside a static box, but its command event travels up to the page, where the
    // id selects it.
    for (int nId : {ID_CREATE_CHECK, ID_ALLOW_SILENT_CHECK})
        Bind(
            wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateControls(); }, nId);
}

void CUninstallBasicSettingsPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pCreate = new wxCheckBox(this, ID_CREATE_CHECK, "&Create an uninstaller");
    pTop->Add(m_pCreate, wxSizerFlags().Border());

    auto* pFiles = new wxStaticBoxSizer(wxVERTICAL, this, "File names and locations");
    // The sizer creates its static box itself, so the id can only be set afterwards.
    pFiles->GetStaticBox()->SetId(ID_FILES_GROUP);
    wxWindow* pBox = pFiles->GetStaticBox();
    // Adds a label above its edit field and returns the edit for the member pointer. Both go into
    // m_Settings, so the label is greyed together with its field.
    auto addEdit = [&](const char* pszLabel, int nId) {
        auto* pLabel = new wxStaticText(pBox, wxID_ANY, pszLabel);
        auto* pEdit = new CTSYEdit(pBox, nId);
        pFiles->Add(pLabel, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 4));
        pFiles->Add(pEdit, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
        m_Settings.push_back(pLabel);
        m_Settings.push_back(pEdit);
        return pEdit;
    };
    m_pFilesFolder = addEdit("Uninstall &files folder:", ID_FILES_FOLDER_EDIT);
    m_pCfgFile = addEdit("Uninstall c&onfiguration file:", ID_CFG_FILE_EDIT);
    m_pExeLocation = addEdit("Uninstaller &location:", ID_EXE_LOCATION_EDIT);
    pFiles->AddSpacer(4);
    pTop->Add(pFiles, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));

    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    auto* pExisting = new wxStaticBoxSizer(wxVERTICAL, this, "When an uninstaller exists already");
    pExisting->GetStaticBox()->SetId(ID_EXISTING_GROUP);
    m_pOverwriteDat = new wxCheckBox(pExisting->GetStaticBox(), ID_OVERWRITE_DAT_CHECK, "Overwrite its &data file");
    m_pOverwriteCP =
        new wxCheckBox(pExisting->GetStaticBox(), ID_OVERWRITE_CP_CHECK, "Overwrite its Control &Panel entry");
    m_pOverwriteSC = new wxCheckBox(pExisting->GetStaticBox(), ID_OVERWRITE_SC_CHECK, "Overwrite its &shortcut");
    for (wxCheckBox* pCheck : {m_pOverwriteDat, m_pOverwriteCP, m_pOverwriteSC})
        pExisting->Add(pCheck, wxSizerFlags().Border(wxALL, 4));
    pRow->Add(pExisting, wxSizerFlags(1).Expand().Border(wxRIGHT));
    auto* pOptions = new wxStaticBoxSizer(wxVERTICAL, this, "Options");
    pOptions->GetStaticBox()->SetId(ID_OPTIONS_GROUP);
    m_pAllowSilent = new wxCheckBox(pOptions->GetStaticBox(), ID_ALLOW_SILENT_CHECK, "Allow s&ilent uninstall");
    m_pStartSilent = new wxCheckBox(pOptions->GetStaticBox(), ID_START_SILENT_CHECK, "Start sil&ent");
    m_pAlwaysOnTop = new wxCheckBox(pOptions->GetStaticBox(), ID_ALWAYS_ON_TOP_CHECK, "Window always on &top");
    for (wxCheckBox* pCheck : {m_pAllowSilent, m_pStartSilent, m_pAlwaysOnTop})
        pOptions->Add(pCheck, wxSizerFlags().Border(wxALL, 4));
    pRow->Add(pOptions, wxSizerFlags(1).Expand());
    pTop->Add(pRow, wxSizerFlags().Expand().Border());
    SetSizer(pTop);
    // Two boxes are left out on purpose. The create box must stay usable to switch the uninstaller
    // on again, and the start silent box has a state of its own in UpdateControls.
    m_Settings.insert(m_Settings.end(),
                      {pFiles->GetStaticBox(), pExisting->GetStaticBox(), pOptions->GetStaticBox(), m_pOverwriteDat,
                       m_pOverwriteCP, m_pOverwriteSC, m_pAllowSilent, m_pAlwaysOnTop});
}

bool CUninstallBasicSettingsPage::TransferDataToWindow()
{
    // Setting a check box from code sends no event, and ChangeValue sends none either. This
    // matters because UpdateControls reads all controls back: run halfway through the filling, it
    // would overwrite record fields that have not been shown yet.
    m_pCreate->SetValue(m_Uninstall.m_CreateUninstall != 0);
    m_pFilesFolder->ChangeValue(ToWx(m_Uninstall.m_UninstallFilesFolder));
    m_pCfgFile->ChangeValue(ToWx(m_Uninstall.m_CfgFile));
    m_pExeLocation->ChangeValue(ToWx(m_Uninstall.m_UninstallEXELocation));
    m_pOverwriteDat->SetValue(m_Uninstall.m_OverwriteDatFile != 0);
    m_pOverwriteCP->SetValue(m_Uninstall.m_OverwriteCtrlPanel != 0);
    m_pOverwriteSC->SetValue(m_Uninstall.m_OverwriteSC != 0);
    m_pAllowSilent->SetValue(m_Uninstall.m_AllowSilent != 0);
    m_pStartSilent->SetValue(m_Uninstall.m_StartSilent != 0);
    m_pAlwaysOnTop->SetValue(m_Uninstall.m_WindowSettings.m_AlwaysOnTop != 0);
    return true;
}

// Checks nothing and always returns true, so these fields never hold the user on the page.
// UpdateControls can therefore call it at any click and ignore the result.
bool CUninstallBasicSettingsPage::TransferDataFromWindow()
{
    m_Uninstall.m_CreateUninstall = m_pCreate->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_UninstallFilesFolder = FromWx(m_pFilesFolder->GetValue());
    m_Uninstall.m_CfgFile = FromWx(m_pCfgFile->GetValue());
    m_Uninstall.m_UninstallEXELocation = FromWx(m_pExeLocation->GetValue());
    m_Uninstall.m_OverwriteDatFile = m_pOverwriteDat->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_OverwriteCtrlPanel = m_pOverwriteCP->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_OverwriteSC = m_pOverwriteSC->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_AllowSilent = m_pAllowSilent->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_StartSilent = m_pStartSilent->GetValue() ? TRUE : FALSE;
    m_Uninstall.m_WindowSettings.m_AlwaysOnTop = m_pAlwaysOnTop->GetValue() ? 1 : 0;
    return true;
}

void CUninstallBasicSettingsPage::OnSetActive()
{
    // The base call fills the controls from the record and has to come first. UpdateControls
    // starts by reading the controls, so in the other order it would replace the record with what
    // they held before.
    CSettingsPage::OnSetActive();
    UpdateControls();
}

// The create box itself always stays enabled.
void CUninstallBasicSettingsPage::UpdateControls()
{
    // The rules look at the record, not at the boxes. When the user ticks the create box, this
    // line first stores TRUE, and the states below are then computed from the new value.
    TransferDataFromWindow();
    const SUninstallBasicStates states =
        CSettingsPageRules::GetBasicStates(m_Uninstall.m_CreateUninstall != 0, m_Uninstall.m_AllowSilent != 0);
    for (wxWindow* pWindow : m_Settings)
        pWindow->Enable(states.bSettings);
    // Start silent gets a separate state because the rules take the allow silent switch into
    // account as well as the create switch.
    m_pStartSilent->Enable(states.bStartSilent);
}
