#pragma once
// The settings page of a Progress Bars screen: its instructions and, for each of the two bars, its two
// labels and the bar with its text, style and XP look, each shown or hidden; a hidden item's controls
// are disabled.

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsProgressBars : public CScreenSettingsPage {
public:
    enum { IDD = 1373, ID_INSTRUCTIONS_GROUP = 1664, ID_BAR_1_GROUP = 1731, ID_BAR_2_GROUP = 1736 };
    static constexpr const char* kHelpTopic = "PROGRESS_BARS_PROPERTIES";

    CScreenPropsProgressBars(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

    void OnCheck(wxCommandEvent& event);

private:
    /// The page ids of one bar's group.
    struct SBarIds {
        int nGroup;
        const char* pszTitle;
        int nShowLabelA, nLabelA, nLabelACaption;
        int nShowLabelB, nLabelB, nLabelBCaption;
        int nShowBar, nBar, nBarCaption, nSegmented, nSmooth, nXP;
    };
    static const SBarIds kBars[2];

    void CreateControls();
    wxSizer* CreateBarGroup(const SBarIds& ids);
    void UpdateControlStates() override;
};
