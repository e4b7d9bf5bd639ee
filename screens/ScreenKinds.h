#pragma once
// The screen kinds (ScreenKind) and their display names.

#include "platform/base/WinTypes.h"

enum EScreenKind : int {
    SCREEN_KIND_NONE = -1,
    SCREEN_KIND_STATIC_TEXT = 100,
    SCREEN_KIND_SCROLLING_TEXT = 105,
    SCREEN_KIND_INSTALL_FOLDER = 110,
    SCREEN_KIND_SELECT_SHORTCUT_FOLDER = 115,
    SCREEN_KIND_EDIT_FIELDS = 120,
    SCREEN_KIND_LICENSE_AGREEMENT = 125,
    SCREEN_KIND_PROGRESS_BARS = 130,
    SCREEN_KIND_RADIO_BUTTONS = 135,
    SCREEN_KIND_COMBO_BOXES = 140,
    SCREEN_KIND_SELECT_PACKAGES = 145,
    SCREEN_KIND_CHECK_BOXES = 150,
    SCREEN_KIND_SCROLLING_TEXT_PROGRESS = 155,
    SCREEN_KIND_LIST_BOX = 160,
    SCREEN_KIND_BUTTONS = 165,
    SCREEN_KIND_CUSTOM = 170,
};

/// "Static Text" ... "Custom"; "Unknown Screen" for any other number.
const char* GetScreenKindName(int nKind);
