#pragma once
// The "Project Settings" page of the system requirements the setup checks: the operating systems, the
// least memory, screen size and colour depth, administrator rights, and what the setup does when a
// requirement fails. Memory and screen size must be whole numbers from 0 to 32000; the colour depth any
// whole number.

#include "settings/ui/SettingsPage.h"

class COSCheckTreeCtrl;
class CSpinEdit;
class CTSYSetupRequirements;
class wxCheckBox;
class wxRadioButton;

class CSystemRequirementsPage : public CSettingsPage {
public:
    enum {
        ID_ADMIN_CHECK = 1012,
        ID_COLOR_DEPTH_EDIT = 1082,
        ID_MEMORY_EDIT = 1083,
        ID_WIDTH_EDIT = 1084,
        ID_HEIGHT_EDIT = 1085,
        ID_MEMORY_SPIN = 1485,
        ID_WIDTH_SPIN = 1486,
        ID_HEIGHT_SPIN = 1487,
        ID_COLOR_DEPTH_SPIN = 1488,
        ID_OS_TREE = 1528,
        ID_WARN_RADIO = 1856,
        ID_STOP_RADIO = 1857,
    };
    static constexpr int kMaxSize = 32000;
    static constexpr int kMaxColorDepth = 256;

    CSystemRequirementsPage(wxWindow* pBook, CDesignDoc& doc, CTSYSetupRequirements& requirements);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    COSCheckTreeCtrl* GetOSTree() const { return m_pOSTree; }

private:
    void CreateControls();

    CTSYSetupRequirements& m_Requirements;
    COSCheckTreeCtrl* m_pOSTree = nullptr;
    CSpinEdit* m_pMemory = nullptr;
    CSpinEdit* m_pWidth = nullptr;
    CSpinEdit* m_pHeight = nullptr;
    CSpinEdit* m_pColorDepth = nullptr;
    wxCheckBox* m_pAdmin = nullptr;
    wxRadioButton* m_pWarn = nullptr;
    wxRadioButton* m_pStop = nullptr;
};
