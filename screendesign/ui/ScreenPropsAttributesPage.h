#pragma once
// The common part of the attributes pages: what every screen has whatever its kind, its Screen ID (its
// Name, unique within its stage), its window title, its banner with the header and subheader texts, and
// the texts and states of its navigation buttons, in the selector's language. The header texts are
// enabled only with the top banner. Leaving the page refuses a Screen ID another screen of the stage has.

#include "screendesign/ui/ScreenSettingsPage.h"

class CStringList;

class CScreenPropsAttributesPage : public CScreenSettingsPage {
public:
    enum { ID_SCREEN_GROUP = 1486, ID_BANNER_GROUP = 1487, ID_BUTTONS_GROUP = 1491 };
    static constexpr int kMaxScreenID = 255;
    static constexpr const char* kDuplicateText = "That Screen ID has already been used during this screen stage.";
    static constexpr const char* kDuplicateCaption = "Duplicate Screen ID";

    /// Refuses a duplicate Screen ID (a box says so and the ID is selected), else saves.
    bool OnKillActive() override;

    void OnBanner(wxCommandEvent& event);

protected:
    /// The stage names may be null (no check) and are borrowed.
    CScreenPropsAttributesPage(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen, const CStringList* pStageNames,
                               const char* pszHelpTopic, const CScreenTextBindings& bindings);

    /// The Screen and Banner groups, then the button group the page fills, then the language row.
    void CreateControls();
    /// A row of the button group: label, text box, Enabled and Visible check boxes.
    void AddButtonRow(wxWindow* pParent, wxSizer* pGrid, int nLabelId, const char* pszLabel, int nText, int nEnabled,
                      int nVisible);
    virtual void AddButtonRows(wxWindow* pParent, wxSizer* pGrid) = 0;

private:
    wxSizer* CreateScreenGroup();
    wxSizer* CreateBannerGroup();
    wxSizer* CreateButtonGroup();
    void ExchangeScreenControls(bool bSave) override;
    void UpdateControlStates() override;
    bool IsDuplicateScreenID(const CString& strID) const;

    const CStringList* m_pStageNames;
    CString m_strInitialScreenID;
    bool m_bFirstLoad = true;
};
