#pragma once
// What the five pages of the Build Settings sheet share: the configuration bar at their top (the
// configuration shown, and add, remove and rename), the configuration the page shows, and its life in
// the sheet: activated, it shows the sheet's current configuration; left (also by OK), it stores its
// fields into the configuration shown, hands its choice to the sheet and checks itself.

#include "builder/BuildSettingsRules.h"
#include "common/ui/VLResizePropPage.h"
#include "platform/ui/UserInterface.h"

class CBuildConfig;
class CBuildConfigSelectorCombo;
class CBuildSettingsPropertySheet;
class CDesignDoc;
class CTSYEdit;
class wxBitmapButton;

class CBuildSettingsPage : public CVLResizePropPage {
public:
    enum { ID_CONFIG_COMBO = 1048, ID_ADD_CONFIG = 1018, ID_REMOVE_CONFIG = 1019, ID_RENAME_CONFIG = 1020 };

    const char* GetHelpTopic() const { return m_pszHelpTopic; }
    /// Refills the combo from the project and selects the sheet's current configuration (the first when
    /// it is gone), which loads the page.
    void Activate();
    /// The combo's choice becomes the sheet's current configuration; the page is stored, then checked.
    /// False (said) keeps the page.
    bool Leave();

    /// The shown page activates; the others wait for their turn.
    bool TransferDataToWindow() override;
    /// The shown page is left; the others were stored when they were left.
    bool TransferDataFromWindow() override;

    CBuildConfigSelectorCombo* GetConfigCombo() const { return m_pCombo; }
    CBuildConfig* GetShownConfig() const { return m_pShown; }

protected:
    CBuildSettingsPage(CBuildSettingsPropertySheet& sheet, const wxString& strTitle, const char* pszHelpTopic);

    /// The configuration bar; a page puts it first.
    wxSizer* CreateConfigBar();
    /// A small button with a picture and a tool tip.
    wxBitmapButton* MakeImageButton(int nId, int nIconId, const char* pszToolTip);
    /// An edit with only the context-menu extras given and the completion given.
    CTSYEdit* MakeEdit(int nId, unsigned nFeatures, int nCompletion = 0);
    /// Opens the file dialog (a file that exists); the path chosen replaces the edit's text. False when
    /// the user cancelled.
    bool BrowseForFile(CTSYEdit& edit, SFileDialogRequest request);
    /// Says a failed check and puts the focus on the control with its text selected; false for a failure.
    static bool SayCheck(EBuildSettingsCheck nCheck, wxWindow* pFocus);
    CDesignDoc& GetDocument() const;

    virtual void LoadPage(const CBuildConfig& config) = 0;
    /// False (said) when a field does not read; the configuration then holds what was read.
    virtual bool StorePage(CBuildConfig& config) = 0;
    /// The check made when the page is left; false (said) keeps the page.
    virtual bool CheckPage() { return true; }
    /// Which controls the loaded values enable.
    virtual void UpdateControls() {}
    /// Stores the page into the configuration it shows.
    bool StoreShown();

private:
    void OnConfigDropDown(wxCommandEvent& event);
    void OnConfigSelChanged(wxCommandEvent& event);
    void OnAddConfig(wxCommandEvent& event);
    void OnRemoveConfig(wxCommandEvent& event);
    void OnRenameConfig(wxCommandEvent& event);
    void ShowConfig(CBuildConfig* pConfig);
    bool ConfirmRemove(const CBuildConfig& config);

    CBuildSettingsPropertySheet& m_Sheet;
    const char* m_pszHelpTopic;
    CBuildConfigSelectorCombo* m_pCombo = nullptr;
    CBuildConfig* m_pShown = nullptr;
};
