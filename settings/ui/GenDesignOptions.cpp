#include "settings/ui/GenDesignOptions.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/ProjectData.h"
#include "settings/SettingsPageRules.h"
#include "settings/ui/ProjectFileChoice.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {

constexpr const char* kVistaHelpTopic = "WINDOWS_VISTA";

}  // namespace

CGenDesignOptions::CGenDesignOptions(wxWindow* pBook, CDesignDoc& doc, CProjectData& project)
    : CSettingsPage(pBook, "Design Options", doc, "ADVANCED"),
      m_Project(project)
{
    CreateControls();
    Bind(wxEVT_CHECKBOX, &CGenDesignOptions::OnCheck, this, ID_ALLOW_SILENT_CHECK);
    Bind(wxEVT_CHECKBOX, &CGenDesignOptions::OnCheck, this, ID_CUSTOM_ICON_CHECK);
    Bind(wxEVT_BUTTON, &CGenDesignOptions::OnBrowse, this, ID_BROWSE_ICON_BUTTON);
    Bind(wxEVT_RADIOBUTTON, &CGenDesignOptions::OnLevel, this, ID_AS_INVOKER_RADIO);
    Bind(wxEVT_RADIOBUTTON, &CGenDesignOptions::OnLevel, this, ID_HIGHEST_RADIO);
}

void CGenDesignOptions::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pInstall = new wxStaticBoxSizer(wxVERTICAL, this, "Installation");
    m_pAllowSilent = new wxCheckBox(pInstall->GetStaticBox(), ID_ALLOW_SILENT_CHECK, "&Allow silent installation");
    m_pStartSilent = new wxCheckBox(pInstall->GetStaticBox(), ID_START_SILENT_CHECK, "&Start in silent mode");
    pInstall->Add(m_pAllowSilent, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    pInstall->Add(m_pStartSilent, wxSizerFlags().Border());
    pTop->Add(pInstall, wxSizerFlags().Expand().Border());

    auto* pProfile = new wxStaticBoxSizer(wxHORIZONTAL, this, "User profile");
    m_pCurrentUser = new wxRadioButton(pProfile->GetStaticBox(), ID_CURRENT_USER_RADIO, "&Current user",
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pAllUsers = new wxRadioButton(pProfile->GetStaticBox(), ID_ALL_USERS_RADIO, "All &users");
    pProfile->Add(m_pCurrentUser, wxSizerFlags().Border());
    pProfile->Add(m_pAllUsers, wxSizerFlags().Border());
    pTop->Add(pProfile, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));

    auto* pWindow = new wxStaticBoxSizer(wxVERTICAL, this, "Application window");
    wxWindow* pBox = pWindow->GetStaticBox();
    m_pCustomIcon = new wxCheckBox(pBox, ID_CUSTOM_ICON_CHECK, "Use a custom &icon:");
    pWindow->Add(m_pCustomIcon, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    auto* pIconRow = new wxBoxSizer(wxHORIZONTAL);
    m_pIcon = new CTSYEdit(pBox, ID_ICON_EDIT);
    auto* pBrowse =
        new wxBitmapButton(pBox, ID_BROWSE_ICON_BUTTON, CProgramPictureLoader::LoadIconPicture(ICON_BROWSE));
    pBrowse->SetToolTip("Browse for an icon file");
    m_pBrowse = pBrowse;
    pIconRow->Add(m_pIcon, wxSizerFlags(1).CentreVertical());
    pIconRow->Add(m_pBrowse, wxSizerFlags().Border(wxLEFT, 4));
    pWindow->Add(pIconRow, wxSizerFlags().Expand().Border());
    m_pHideTaskbar = new wxCheckBox(pBox, ID_HIDE_TASKBAR_CHECK, "&Hide the taskbar button");
    m_pAlwaysOnTop = new wxCheckBox(pBox, ID_ALWAYS_ON_TOP_CHECK, "Always on &top");
    pWindow->Add(m_pHideTaskbar, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    pWindow->Add(m_pAlwaysOnTop, wxSizerFlags().Border());
    pTop->Add(pWindow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));

    auto* pLevel = new wxStaticBoxSizer(wxVERTICAL, this, "Execution level (Windows Vista and later)");
    const char* labels[] = {"Run as the &invoking user", "Highest &available rights", "Require ad&ministrator"};
    const int ids[] = {ID_AS_INVOKER_RADIO, ID_HIGHEST_RADIO, ID_REQUIRE_ADMIN_RADIO};
    for (int i = 0; i < 3; ++i) {
        m_pLevels[i] = new wxRadioButton(pLevel->GetStaticBox(), ids[i], labels[i], wxDefaultPosition, wxDefaultSize,
                                         i == 0 ? wxRB_GROUP : 0);
        pLevel->Add(m_pLevels[i], wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 4));
    }
    pLevel->AddSpacer(4);  // the box closes below its last choice, as the other boxes do
    pTop->Add(pLevel, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CGenDesignOptions::TransferDataToWindow()
{
    const CMainWindowSettings& window = m_Project.m_MainWindowSettings;
    m_pAllowSilent->SetValue(m_Project.m_EnableSilentMode != 0);
    m_pStartSilent->SetValue(m_Project.m_StartInSilentMode != 0);
    m_pCurrentUser->SetValue(m_Project.m_UserProfile == 0);
    m_pAllUsers->SetValue(m_Project.m_UserProfile == 1);
    m_pCustomIcon->SetValue(window.m_UseCustomIcon != 0);
    m_pIcon->ChangeValue(ToWx(window.m_CustomIcon));
    m_pHideTaskbar->SetValue(window.m_HideTaskbarIcon != 0);
    m_pAlwaysOnTop->SetValue(window.m_AlwaysOnTop != 0);
    for (int i = 0; i < 3; ++i)
        if (m_Project.m_UserPrivilegeLevel == i)
            m_pLevels[i]->SetValue(true);
    return true;
}

bool CGenDesignOptions::TransferDataFromWindow()
{
    CMainWindowSettings& window = m_Project.m_MainWindowSettings;
    m_Project.m_EnableSilentMode = m_pAllowSilent->GetValue() ? 1 : 0;
    m_Project.m_StartInSilentMode = m_pStartSilent->GetValue() ? 1 : 0;
    m_Project.m_UserProfile = m_pAllUsers->GetValue() ? 1 : 0;
    window.m_UseCustomIcon = m_pCustomIcon->GetValue() ? 1 : 0;
    window.m_CustomIcon = FromWx(m_pIcon->GetValue());
    window.m_HideTaskbarIcon = m_pHideTaskbar->GetValue() ? 1 : 0;
    window.m_AlwaysOnTop = m_pAlwaysOnTop->GetValue() ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        if (m_pLevels[i]->GetValue())
            m_Project.m_UserPrivilegeLevel = i;
    return true;
}

void CGenDesignOptions::OnSetActive()
{
    CSettingsPage::OnSetActive();
    UpdateControls();
}

// The start-silent box keeps its check while it is disabled: it is still copied back.
void CGenDesignOptions::UpdateControls()
{
    m_pStartSilent->Enable(m_pAllowSilent->GetValue());
    m_pIcon->Enable(m_pCustomIcon->GetValue());
    m_pBrowse->Enable(m_pCustomIcon->GetValue());
}

bool CGenDesignOptions::OnKillActive()
{
    TransferDataFromWindow();
    const CMainWindowSettings& window = m_Project.m_MainWindowSettings;
    const CString strText = CSettingsPageRules::CheckIconPath(window.m_UseCustomIcon != 0, window.m_CustomIcon);
    if (strText.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
    m_pIcon->SetFocus();
    return false;
}

void CGenDesignOptions::OnCheck(wxCommandEvent&)
{
    UpdateControls();
}

void CGenDesignOptions::OnBrowse(wxCommandEvent&)
{
    TransferDataFromWindow();
    if (CProjectFileChoice::Browse(this, m_Doc, CProjectFileChoice::kIconMasks,
                                   m_Project.m_MainWindowSettings.m_CustomIcon))
        TransferDataToWindow();
}

// The chosen level stays chosen whatever the answer.
void CGenDesignOptions::OnLevel(wxCommandEvent&)
{
    if (GetUserInterface().MessageBox(kLevelQuestion, "Notice", MB_YESNO | MB_ICONQUESTION) == IDYES)
        (void)m_Doc.m_HelpTopics.DisplayTopic(kVistaHelpTopic);
}
