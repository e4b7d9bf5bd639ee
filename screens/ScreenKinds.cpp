#include "screens/ScreenKinds.h"

#include <array>
#include <utility>

const char* GetScreenKindName(int nKind)
{
    static constexpr std::array<std::pair<int, const char*>, 15> kNames = {{
        {SCREEN_KIND_STATIC_TEXT, "Static Text"},
        {SCREEN_KIND_SCROLLING_TEXT, "Scrolling Text"},
        {SCREEN_KIND_INSTALL_FOLDER, "Install Folder"},
        {SCREEN_KIND_SELECT_SHORTCUT_FOLDER, "Select Shortcut Folder"},
        {SCREEN_KIND_EDIT_FIELDS, "Edit Fields"},
        {SCREEN_KIND_LICENSE_AGREEMENT, "License Agreement"},
        {SCREEN_KIND_PROGRESS_BARS, "Progress Bars"},
        {SCREEN_KIND_RADIO_BUTTONS, "Radio Buttons"},
        {SCREEN_KIND_COMBO_BOXES, "Combo Boxes"},
        {SCREEN_KIND_SELECT_PACKAGES, "Select Packages"},
        {SCREEN_KIND_CHECK_BOXES, "Check Boxes"},
        {SCREEN_KIND_SCROLLING_TEXT_PROGRESS, "Scrolling Text Progress"},
        {SCREEN_KIND_LIST_BOX, "List Box"},
        {SCREEN_KIND_BUTTONS, "Buttons"},
        {SCREEN_KIND_CUSTOM, "Custom"},
    }};
    for (const auto& [nId, pszName] : kNames)
        if (nId == nKind)
            return pszName;
    return "Unknown Screen";
}
