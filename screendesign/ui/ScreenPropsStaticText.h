#pragma once
// The settings page of a Static Text screen: its body text and its heading, which shows only while the
// heading is switched on.

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsStaticText : public CScreenSettingsPage {
public:
    enum { IDD = 1343, ID_BODY_GROUP = 1495 };
    static constexpr const char* kHelpTopic = "STATIC_TEXT_PROPERTIES";

    CScreenPropsStaticText(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

    void OnShowHeading(wxCommandEvent& event);

private:
    void CreateControls();
    void UpdateControlStates() override;
};
