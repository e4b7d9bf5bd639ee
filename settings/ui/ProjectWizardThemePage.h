#pragma once
// Step 4 of the new-project wizard: the screen theme, previewed on a sample screen of the gallery (the
// "Select Shortcut Folder" screen with a top banner). The project's theme name follows the choice at once,
// because the preview finds the theme's pictures through it; the wizard's driver puts it back when the
// wizard does not finish.

#include "platform/mfc/ObList.h"
#include "screens/ui/ScreenPreviewPane.h"
#include "settings/ui/ProjectWizardPage.h"

#include <memory>

class CTSYScreenBase;
class wxChoice;
class wxCommandEvent;

class CProjectWizardThemePage : public CProjectWizardPage {
public:
    enum {
        ID_THEME_COMBO = 1046,
        ID_PREVIEW_FRAME = 1069,
    };
    static constexpr const char* kSampleScreenFile = "Select Shortcut Folder/Select Shortcut Folder.dat";

    /// Without a preview maker the preview frame stays empty.
    CProjectWizardThemePage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers,
                            const CScreenPreviewPaneMaker& makePreview = {});
    ~CProjectWizardThemePage() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void LoadSampleScreen();
    void FillThemeCombo();
    void UpdatePreview();
    void OnThemeChanged(wxCommandEvent& event);

    CTSYScreenBase* m_pSampleScreen = nullptr;  // the first of m_Screens
    CObList m_Screens;  // of CTSYScreenBase, owned
    wxChoice* m_pThemes = nullptr;
    std::unique_ptr<IScreenPreviewPane> m_pPreview;
};
