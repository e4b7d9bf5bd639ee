#pragma once
// Step 3 of the new-project wizard: whether the setup shows its own window only or also a background
// window, and that window's fill (solid colour, gradient or image). Only the chosen fill's controls are
// enabled, and none without a background window.

#include "settings/ui/ProjectWizardPage.h"

class CVLColorPicker;
class wxCommandEvent;
class wxRadioButton;
class wxStaticBox;
class wxTextCtrl;

class CProjectWizardWindowStyle : public CProjectWizardPage {
public:
    enum {
        ID_BROWSE_IMAGE_BUTTON = 1020,
        ID_IMAGE_EDIT = 1036,
        ID_STYLE_GROUP = 1571,
        ID_SOLID_RADIO = 1575,
        ID_GRADIENT_RADIO = 1576,
        ID_IMAGE_RADIO = 1577,
        ID_SOLID_COLOR = 1578,
        ID_GRADIENT_BOTTOM_COLOR = 1579,
        ID_GRADIENT_TOP_COLOR = 1580,
        ID_WINDOW_ONLY_RADIO = 1904,
        ID_BACKGROUND_RADIO = 1905,
        ID_WINDOW_ONLY_ICON = 1906,
        ID_BACKGROUND_ICON = 1907,
    };

    CProjectWizardWindowStyle(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void CreateControls();
    void UpdateControls();
    void OnRadio(wxCommandEvent& event);
    void OnBrowseImage(wxCommandEvent& event);

    wxRadioButton* m_pWindowOnly = nullptr;
    wxRadioButton* m_pBackground = nullptr;
    wxStaticBox* m_pStyleGroup = nullptr;
    wxRadioButton* m_pSolid = nullptr;
    wxRadioButton* m_pGradient = nullptr;
    wxRadioButton* m_pImage = nullptr;
    CVLColorPicker* m_pSolidColor = nullptr;
    CVLColorPicker* m_pGradientTop = nullptr;
    CVLColorPicker* m_pGradientBottom = nullptr;
    wxTextCtrl* m_pImagePath = nullptr;
    wxWindow* m_pBrowseImage = nullptr;
};
