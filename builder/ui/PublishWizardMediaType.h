#pragma once
// The Publish Wizard's first page: the media the setup is made for, which decides its segment size,
// with a custom size and its unit. Next checks a custom size and keeps the answers in the record.

#include "builder/ui/PublishWizardPage.h"

#include <array>

class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CPublishWizardMediaType : public CPublishWizardPage {
public:
    enum { IDD = 1411, ID_MODE_FIRST = 1912, ID_DESCRIPTION = 1899, ID_CUSTOM_SIZE = 1037, ID_CUSTOM_UNIT = 1046 };
    static constexpr int kModes = 6;

    explicit CPublishWizardMediaType(CPublishWizard& wizard);

    void OnShown() override;
    bool TransferDataToWindow() override;
    /// Next: a custom size must be a whole number above 0 and at most 2 GB; false keeps the page.
    bool TransferDataFromWindow() override;

    /// Selects the mode as a click on its button does.
    void ChooseMode(int nMode);
    wxStaticText* GetDescription() const { return m_pDescription; }
    wxTextCtrl* GetCustomSize() const { return m_pCustomSize; }
    wxChoice* GetCustomUnit() const { return m_pCustomUnit; }

private:
    void CreateControls();
    void OnModeClicked(wxCommandEvent& event);
    void UpdateDescription();
    int GetMode() const;

    std::array<wxRadioButton*, kModes> m_Modes = {};
    wxStaticText* m_pDescription = nullptr;
    wxTextCtrl* m_pCustomSize = nullptr;
    wxChoice* m_pCustomUnit = nullptr;
};
