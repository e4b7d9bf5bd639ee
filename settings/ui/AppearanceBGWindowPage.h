#pragma once
// The background window the setup (or its uninstaller) shows behind its screens: whether it is shown, its
// style, its fill (solid colour, gradient or image) and the headline, subheading and footer painted on it.
// In the uninstall sheet nothing of it applies while no uninstaller is made.

#include "platform/base/WinTypes.h"
#include "settings/ui/SettingsPage.h"

#include <array>

class CMainWindowSettings;
class CVLColorPicker;
class CVLFont;
class wxCheckBox;
class wxCommandEvent;
class wxRadioButton;
class wxStaticBox;
class wxTextCtrl;

class CAppearanceBGWindowPage : public CSettingsPage {
public:
    enum {
        ID_SUBHEADING_EDIT = 1005,
        ID_BROWSE_IMAGE_BUTTON = 1020,
        ID_IMAGE_EDIT = 1036,
        ID_TEXTS_GROUP = 1083,
        ID_SHOW_CHECK = 1568,
        ID_STYLE_GROUP = 1570,
        ID_APPEARANCE_GROUP = 1571,
        ID_STYLE_FIRST_RADIO = 1572,  // 1572, 1573, 1574
        ID_SOLID_RADIO = 1575,
        ID_GRADIENT_RADIO = 1576,
        ID_IMAGE_RADIO = 1577,
        ID_SOLID_COLOR = 1578,
        ID_GRADIENT_BOTTOM_COLOR = 1579,
        ID_GRADIENT_TOP_COLOR = 1580,
        ID_HEADLINE_FONT_BUTTON = 1585,
        ID_SUBHEADING_FONT_BUTTON = 1589,
        ID_HEADLINE_EDIT = 1591,
        ID_FOOTER_EDIT = 1592,
        ID_FOOTER_FONT_BUTTON = 1595,
        ID_HEADLINE_3D_CHECK = 1619,
        ID_SUBHEADING_3D_CHECK = 1609,
        ID_FOOTER_3D_CHECK = 1611,
        ID_HEADLINE_COLOR = 1620,
        ID_SUBHEADING_COLOR = 1621,
        ID_FOOTER_COLOR = 1622,
        ID_HEADLINE_SHADOW_COLOR = 1623,
        ID_SUBHEADING_SHADOW_COLOR = 1625,
        ID_FOOTER_SHADOW_COLOR = 1627,
    };
    /// The alignment buttons of each text line: left, centre, right.
    static constexpr std::array<std::array<int, 3>, 3> kAlignIds = {
        {{1597, 1598, 1599}, {1606, 1607, 1608}, {1614, 1613, 1612}}};

    /// pCreateUninstall: the uninstall sheet's create switch (null: the setup's window, always applies).
    CAppearanceBGWindowPage(wxWindow* pBook, CDesignDoc& doc, CMainWindowSettings& window,
                            const BOOL* pCreateUninstall = nullptr);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSetActive() override;

private:
    /// The controls of one text line: headline, subheading or footer.
    struct SLine {
        CString* pText;
        CVLFont* pFont;
        COLORREF* pColor;
        COLORREF* p3DColor;
        std::int32_t* pAlign;
        BYTE* p3D;
        wxTextCtrl* pEdit = nullptr;
        wxWindow* pFontButton = nullptr;
        CVLColorPicker* pColorButton = nullptr;
        std::array<wxRadioButton*, 3> aligns = {};
        wxCheckBox* p3DCheck = nullptr;
        CVLColorPicker* pShadowButton = nullptr;
    };

    void CreateControls();
    wxSizer* CreateFillControls();
    wxSizer* CreateTextControls();
    void CreateLine(wxWindow* pBox, wxSizer* pGrid, size_t nLine, const char* pszLabel);
    void UpdateControls();
    void OnUpdate(wxCommandEvent& event);
    void OnBrowseImage(wxCommandEvent& event);
    void OnFont(wxCommandEvent& event);

    CMainWindowSettings& m_Window;
    const BOOL* m_pCreateUninstall;
    std::array<SLine, 3> m_Lines;
    wxCheckBox* m_pShow = nullptr;
    std::array<wxRadioButton*, 3> m_Styles = {};
    std::array<wxRadioButton*, 3> m_Fills = {};
    wxStaticBox* m_pStyleGroup = nullptr;
    wxStaticBox* m_pFillGroup = nullptr;
    wxStaticBox* m_pTextGroup = nullptr;
    CVLColorPicker* m_pSolidColor = nullptr;
    CVLColorPicker* m_pGradientTop = nullptr;
    CVLColorPicker* m_pGradientBottom = nullptr;
    wxTextCtrl* m_pImage = nullptr;
    wxWindow* m_pBrowseImage = nullptr;
};
