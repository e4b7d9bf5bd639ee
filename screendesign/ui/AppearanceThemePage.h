#pragma once
// The first page of the "Screens" sheet: the installed themes, the chosen one previewed on the Select
// Shortcut Folder gallery screen in the chosen banner style, and the theme operations: save as a new
// theme, edit one's style, remove one. Choosing a theme sets the project's theme name at once; leaving the page applies it
// to every screen so the other pages show it. Theme files change on disk at once, whatever the sheet's
// outcome.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

#include <memory>

class CDesignDoc;
class CScreenGalleryData;
class CScreenPreviewWindow;
class CTSYThemeData;
class wxChoice;
class wxRadioButton;

class CAppearanceThemePage : public CVLResizePropPage {
public:
    enum {
        IDD = 1347,
        ID_THEME_LIST = 1046,
        ID_PREVIEW = 1069,
        ID_SAVE_AS_BUTTON = 1169,
        ID_EDIT_BUTTON = 1315,
        ID_REMOVE_BUTTON = 1329,
        ID_TOP_BANNER = 1888,
        ID_SIDE_BANNER = 1889,
        ID_NO_BANNER = 1890,
    };
    static constexpr const char* kHelpTopic = "THEME";
    static constexpr const char* kThemeSheetCaption = "Theme Properties";
    static constexpr const char* kThemeSheetPlacement = "ThemeProps";
    static constexpr int kThemeSheetWidth = 780;
    static constexpr int kThemeSheetHeight = 560;
    static constexpr const char* kUpdateFailed = "Failed to update theme: ";

    CAppearanceThemePage(wxWindow* pBook, CDesignDoc& doc);
    ~CAppearanceThemePage() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool OnKillActive() override;
    void OnHelp() override;

    void RefreshPreview();
    void SaveAs();
    void EditTheme();
    void RemoveTheme();

    CString m_strThemeName;
    int m_nPreviewStyle = 1;

    wxChoice* GetThemeList() const { return m_pThemes; }
    CScreenPreviewWindow* GetPreview() const { return m_pPreview; }
    CTSYThemeData* GetSelectedTheme() const;

private:
    void CreateControls();
    /// The theme's style in the Theme Properties sheet, edited in place; true on OK.
    bool RunThemeSheet(CTSYThemeData& theme);
    void FillThemes();
    void LoadSample();

    CDesignDoc& m_Doc;
    std::unique_ptr<CScreenGalleryData> m_pSample;
    wxChoice* m_pThemes = nullptr;
    CScreenPreviewWindow* m_pPreview = nullptr;
    wxRadioButton* m_pBanners[3] = {};
};
