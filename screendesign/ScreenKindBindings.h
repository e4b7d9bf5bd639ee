#pragma once
// The bindings of the Screen Properties sheet's text pages: for each screen kind's settings page and for
// the two attributes pages, which page control shows which message and which screen field, and the page
// control ids the windows use. The text boxes stand in the order their texts are exchanged.

#include "screendesign/ScreenTextBindings.h"

/// Page control ids shared by every text page.
enum EScreenPageCtrl : int {
    // Attributes pages
    ATTR_SCREEN_ID = 1360,
    ATTR_WINDOW_TITLE = 1056,
    ATTR_HEADER = 1058,
    ATTR_HEADER_LABEL = 1743,
    ATTR_SUBHEADER = 1057,
    ATTR_SUBHEADER_LABEL = 1744,
    ATTR_TOP_BANNER = 1490,
    ATTR_SIDE_BANNER = 1489,
    ATTR_NO_BANNER = 1488,
    ATTR_NEXT = 1036,
    ATTR_NEXT_ENABLED = 1361,
    ATTR_NEXT_VISIBLE = 1362,
    ATTR_BACK = 1037,
    ATTR_BACK_ENABLED = 1014,
    ATTR_BACK_VISIBLE = 1015,
    ATTR_CANCEL = 1038,
    ATTR_CANCEL_ENABLED = 1016,
    ATTR_CANCEL_VISIBLE = 1017,
    ATTR_HELP = 1039,
    ATTR_HELP_ENABLED = 1367,
    ATTR_HELP_VISIBLE = 1368,
    // Static Text
    STATIC_BODY = 1084,
    STATIC_SHOW_HEADING = 1012,
    STATIC_HEADING = 1496,
    // Scrolling Text and License Agreement
    SCROLL_FROM_FILE = 1543,
    SCROLL_GIVEN_HERE = 1544,
    SCROLL_FILE = 1545,
    SCROLL_BROWSE = 1047,
    SCROLL_BODY = 1084,
    SCROLL_IMPORT = 1009,
    SCROLL_PLAIN = 1540,
    SCROLL_HTML = 1541,
    LICENSE_AGREE = 1730,
    LICENSE_DISAGREE = 1005,
    LICENSE_START_AGREE = 1728,
    LICENSE_START_DISAGREE = 1729,
    // Scrolling Text progress, List Box
    TOP_INSTRUCTIONS = 1672,
    BOTTOM_INSTRUCTIONS = 1674,
    LIST_ITEMS = 1795,
    LIST_ENABLED = 1012,
    LIST_VISIBLE = 1013,
    LIST_SORTED = 1200,
    LIST_MULTI_SELECT = 1020,
    LIST_PLAIN = 1886,
    LIST_CHECKS = 1887,
    // Select Install Folder
    FOLDER_INSTRUCTIONS = 1006,
    FOLDER_PROMPT = 1008,
    FOLDER_DEFAULT = 1009,
    FOLDER_VARIABLE = 1018,
    FOLDER_EDIT_ENABLED = 1010,
    FOLDER_BROWSE_TEXT = 1014,
    FOLDER_BROWSE_ENABLED = 1015,
    FOLDER_BROWSE_VISIBLE = 1016,
    FOLDER_SHOW_REQUIRED = 1001,
    FOLDER_REQUIRED = 1002,
    FOLDER_REQUIRED_LABEL = 1635,
    FOLDER_SHOW_AVAILABLE = 1003,
    FOLDER_AVAILABLE = 1004,
    FOLDER_AVAILABLE_LABEL = 1636,
    // Select Shortcut Folder
    SHORTCUT_INSTRUCTIONS = 1000,
    SHORTCUT_PROMPT = 1001,
    SHORTCUT_DEFAULT = 1002,
    SHORTCUT_ENABLED = 1005,
    SHORTCUT_VARIABLE = 1004,
    SHORTCUT_SHOW_CHOICE = 1012,
    SHORTCUT_PER_USER = 1006,
    SHORTCUT_PER_USER_LABEL = 1665,
    SHORTCUT_ALL_USERS = 1007,
    SHORTCUT_ALL_USERS_LABEL = 1666,
    // Progress Bars
    BARS_INSTRUCTIONS = 1000,
    BARS_SHOW_LABEL_1 = 1743,
    BARS_LABEL_1 = 1742,
    BARS_LABEL_1_CAPTION = 1734,
    BARS_SHOW_LABEL_2 = 1744,
    BARS_LABEL_2 = 1741,
    BARS_LABEL_2_CAPTION = 1733,
    BARS_SHOW_BAR_1 = 1732,
    BARS_BAR_1 = 1008,
    BARS_BAR_1_CAPTION = 1735,
    BARS_BAR_1_SEGMENTED = 1754,
    BARS_BAR_1_SMOOTH = 1755,
    BARS_BAR_1_XP = 1012,
    BARS_SHOW_LABEL_3 = 1745,
    BARS_LABEL_3 = 1010,
    BARS_LABEL_3_CAPTION = 1739,
    BARS_SHOW_LABEL_4 = 1746,
    BARS_LABEL_4 = 1009,
    BARS_LABEL_4_CAPTION = 1738,
    BARS_SHOW_BAR_2 = 1737,
    BARS_BAR_2 = 1011,
    BARS_BAR_2_CAPTION = 1740,
    BARS_BAR_2_SEGMENTED = 1756,
    BARS_BAR_2_SMOOTH = 1757,
    BARS_BAR_2_XP = 1013,
};

class CScreenKindBindings {
public:
    static CScreenTextBindings StaticText();
    static CScreenTextBindings ScrollingText();
    static CScreenTextBindings LicenseAgreement();
    static CScreenTextBindings ScrollingTextProgress();
    static CScreenTextBindings InstallFolder();
    static CScreenTextBindings ShortcutFolder();
    static CScreenTextBindings ListBox();
    static CScreenTextBindings ProgressBars();
    /// The Screen ID, the window title, the banner texts and the four navigation buttons.
    static CScreenTextBindings AttributesNavBtns();
    /// The same with the Cancel button only.
    static CScreenTextBindings AttributesProgress();
};
