#pragma once
// The settings page of a Scrolling Text progress screen: the instructions above and below its text.

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsScrollingTextProgress : public CScreenSettingsPage {
public:
    enum { IDD = 1396, ID_GROUP = 1005, ID_BOTTOM_LABEL = 1517 };
    static constexpr const char* kHelpTopic = "SCROLLING_TEXT_PROGRESS_PROPERTIES";

    CScreenPropsScrollingTextProgress(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

private:
    void CreateControls();
};
