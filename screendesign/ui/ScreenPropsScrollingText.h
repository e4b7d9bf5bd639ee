#pragma once
// The settings page of a Scrolling Text screen: its text, from a file or given here, plain or HTML.

#include "screendesign/ui/ScreenPropsTextFilePage.h"

class CScreenPropsScrollingText : public CScreenPropsTextFilePage {
public:
    enum { IDD = 1349, ID_FORMAT_GROUP = 1542, ID_TEXT_GROUP = 1495 };
    static constexpr const char* kHelpTopic = "SCROLLING_TEXT_PROPERTIES";

    CScreenPropsScrollingText(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

private:
    void CreateControls();
};
