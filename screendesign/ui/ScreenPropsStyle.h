#pragma once
// The style page: a screen style's colours, fonts, images, separators, offsets and banner-text position in
// a property grid beside a live preview of a screen drawn with it.
//
// Screen mode (the Screen Properties sheet): the screen's own style, editable only while the screen
// overrides the project theme; turning the override off puts the project theme's style back, turning it
// on makes bare image names that are not found point into the project theme's folder. While the override is
// on, the preview's context menu saves the style as a new theme.
// Theme mode (the Theme Properties sheet): an installed theme's style, always editable; the host's sample
// screen shows it in the banner layout the three radio buttons choose. The host keeps the copy for Cancel
// and saves the theme on OK.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"
#include "screendesign/StyleGridRows.h"

#include <array>

class CDesignDoc;
class CScreenPreviewWindow;
class CTSYScreenBase;
class wxCheckBox;
class wxContextMenuEvent;
class wxHelpEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxRadioButton;
class wxStaticText;

class CScreenPropsStyle : public CVLResizePropPage {
public:
    enum {
        IDD = 1344,
        ID_OVERRIDE = 1012,
        ID_THEME_CAPTION = 1522,
        ID_GRID = 9999,
        ID_PREVIEW = 1864,
        ID_PREVIEW_LABEL = 1370,
        ID_BANNER_LABEL = 1865,
        ID_TOP_BANNER = 1888,
        ID_SIDE_BANNER = 1889,
        ID_NO_BANNER = 1890,
        ID_SAVE_AS_THEME = 33090,
    };
    static constexpr const char* kThemeCaptionFormat = "Style Settings for Theme \"%s\"";
    static constexpr const char* kThemeHelpTopic = "THEME_PROPERTIES";
    static constexpr const char* kPickTitle = "Select Image File";
    static constexpr const char* kPickFilter =
        "All Graphic Files|*.apm; *.bmp; *.emf; *.gif; *.jpg; *.pcd; *.pcx; *.png; *.psd; *.tga; *.tif; *.wmf|"
        "Aldus Placeable Metafile (*.apm)|*.apm|Microsoft Bitmap (*.bmp)|*.bmp|Windows Enhanced Metafile "
        "(*.emf)|*.emf|Graphics Interchange Format (*.gif)|*.gif|JPG Images (*.jpg;*.jpeg)|*.jpg; *.jpeg|"
        "Photo-CD (*.pcd)|*.pcd|ZSoft Paintbrush (*.pcx)|*.pcx|Portable Network Graphics (*.png)|*.png|Adobe "
        "Photoshop (*.psd)|*.psd|Truevision (*.tga)|*.tga|Aldus Corporation format TIFF (*.tif)|*.tif|Windows "
        "Metafile (*.wmf)|*.wmf|All Files (*.*)|*.*||";
    static constexpr const char* kPickFileName =
        "*.apm; *.bmp; *.emf; *.gif; *.jpg; *.pcd; *.pcx; *.png; *.psd; *.tga; *.tif; *.wmf";
    static constexpr const char* kCopyQuestion =
        "The selected image file is not located in the theme's folder. Would you like to copy it to and reference "
        "it from the theme's folder? Select No to reference it from its current location.";
    static constexpr const char* kCopyCaption = "Confirm File Copy";
    static constexpr const char* kSaveAsThemeCaption = "&Save Style as New Theme...";
    static constexpr const char* kThemeAdded = "Theme added successfully.";
    static constexpr const char* kThemeFailed = "Failed to save theme: ";
    static constexpr const char* kCopyFailed = "The image file could not be copied to the theme's folder:\n%s";

    /// The theme a page in theme mode edits.
    struct STheme {
        CString strName;
        CString strFolder;
    };

    /// The style and the screen are borrowed; pTheme (copied) chooses theme mode, where pScreen is the
    /// sample screen of the preview.
    CScreenPropsStyle(wxWindow* pBook, CDesignDoc& doc, CStyleData& style, CTSYScreenBase* pScreen,
                      const STheme* pTheme = nullptr);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void OnSetActive() override;
    bool OnKillActive() override { return TransferDataFromWindow(); }
    void OnHelp() override;

    bool IsThemeMode() const { return m_bThemeMode; }
    wxPropertyGrid* GetGrid() const { return m_pGrid; }
    wxPGProperty* GetRow(int nId) const;
    CScreenPreviewWindow* GetPreview() const { return m_pPreview; }
    const char* GetHelpTopic() const;

    /// The override check box was clicked.
    void OnOverrideThemeClicked();
    /// What an image row's in-place button does: the picked value, or empty when cancelled.
    CString PickImageFile();
    /// Sets an image row from its button: the pick, the row, the style and the preview.
    void BrowseImageRow(int nId);
    /// Whether the preview's context menu is offered now (screen mode with the override on).
    bool HasContextMenu();
    /// Command 33090: asks for a name and makes a theme of the edited style; a box says how it went.
    void OnSaveAsTheme();
    /// Redraws the preview from the current style (nothing before the page was first shown).
    void RefreshPreview();

private:
    void CreateControls();
    void BuildGrid();
    wxPGProperty* MakeRow(const CStyleGridRows::SRow& row);
    void SetOffsetSummary(int nSummaryRow);
    void UpdateRowStates();
    void RestoreProjectThemeStyle();
    void ResolveImagesInProjectTheme();
    void ExchangeScreenData(bool bSave);
    void ReadControls();
    CString CopyIntoThemeFolder(const CString& strPicked);

    void OnOverride(wxCommandEvent& event);
    void OnBanner(wxCommandEvent& event);
    void OnGridChanged(wxPropertyGridEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnHelpKey(wxHelpEvent& event);

    CDesignDoc& m_Doc;
    CStyleData& m_Style;
    CTSYScreenBase* m_pScreen;
    bool m_bThemeMode = false;
    STheme m_Theme;
    wxCheckBox* m_pOverride = nullptr;
    wxPropertyGrid* m_pGrid = nullptr;
    CScreenPreviewWindow* m_pPreview = nullptr;
    wxStaticText* m_pBannerLabel = nullptr;
    std::array<wxRadioButton*, 3> m_Banners{};
    bool m_bOverride = false;
    int m_nBannerChoice = -1;
    bool m_bShown = false;
    std::array<wxPGProperty*, CStyleGridRows::ROW_COUNT> m_Rows{};
};
