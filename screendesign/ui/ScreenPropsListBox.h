#pragma once
// The settings page of a List Box screen: the instructions above and below the list, its items one per
// line, and the list's options (enabled, visible, sorted, several selected, plain or with check boxes).

#include "screendesign/ui/ScreenSettingsPage.h"

class CScreenPropsListBox : public CScreenSettingsPage {
public:
    enum {
        IDD = 1399,
        ID_INSTRUCTIONS_GROUP = 1664,
        ID_ITEMS_GROUP = 1885,
        ID_ITEMS_LABEL = 1794,
        ID_OPTIONS_GROUP = 1014,
        ID_TYPE_LABEL = 1570,
    };
    static constexpr const char* kHelpTopic = "LIST_BOX_SCREEN_PROPERTIES";

    CScreenPropsListBox(wxWindow* pBook, CDesignDoc& doc, CTSYScreenBase& screen);

private:
    void CreateControls();
    wxSizer* CreateOptions();
};
