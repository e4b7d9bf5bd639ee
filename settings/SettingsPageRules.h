#pragma once
// The enable rules and the checks of the project settings pages: which controls of the uninstall pages
// and of the background window page apply, the log file name that must be a full path, and the icon path
// of the setup window. E is the uninstaller's "create" switch throughout.

#include "platform/mfc/String.h"

#include <array>

/// Which controls of the basic uninstall page are enabled.
struct SUninstallBasicStates {
    bool bSettings = false;  // file names, locations, existing-uninstaller and option boxes
    bool bStartSilent = false;
};

/// Which controls of the Control Panel and shortcut pages are enabled: the create box, the controls of
/// the entry, and the custom icon's file, browse button and index.
struct SUninstallEntryStates {
    bool bCreateCheck = false;
    bool bEntry = false;
    bool bCustomIcon = false;
};

/// Which controls of a log page are enabled: the create box (and its group), and the log's controls.
struct SLogStates {
    bool bCreateCheck = false;
    bool bLog = false;
};

/// A control whose state the background window page leaves as it is.
enum EControlState : int {
    CONTROL_DISABLED = 0,
    CONTROL_ENABLED = 1,
    CONTROL_UNCHANGED = 2,
};

/// Which controls of the background window page are enabled.
struct SBackgroundStates {
    bool bShowCheck = false;
    bool bStyle = false;  // the style and appearance groups and buttons
    EControlState nSolidColor = CONTROL_DISABLED;
    EControlState nGradientColors = CONTROL_DISABLED;
    EControlState nImage = CONTROL_DISABLED;  // the image file and its browse button
    bool bTexts = false;  // the text, font, colour, alignment and 3D controls
    std::array<bool, 3> shadowColors = {};  // headline, subheading, footer
};

class CSettingsPageRules {
public:
    static constexpr const char* kLogPathText =
        "Your log file name must specify a full path, such as %AppFolder%\\logfile.txt.";
    static constexpr const char* kIconSlashText = "Icon path cannot end in a slash (\"\\\").";
    static constexpr const char* kIconShortText = "Icon path must be at least three characters.";
    static constexpr const char* kIconInvalidText = "Invalid path.";

    static SUninstallBasicStates GetBasicStates(bool bCreateUninstall, bool bAllowSilent);
    /// nUseCustomIcon is the radio index: 1 a custom icon.
    static SUninstallEntryStates GetEntryStates(bool bCreateUninstall, bool bCreateEntry, int nUseCustomIcon);
    static SLogStates GetLogStates(bool bCreateUninstall, bool bCreateLog);
    /// Outside the uninstall sheet the create switch does not count. shadows: the three 3D boxes.
    static SBackgroundStates GetBackgroundStates(bool bUninstallMode, bool bCreateUninstall, bool bShowWindow,
                                                 int nAppearance, const std::array<bool, 3>& shadows);
    /// The text that keeps the user on the log page: with logging on, a name without a backslash.
    static CString CheckLogFileName(bool bCreate, const CString& strName);
    /// The text that keeps the user on the design options page: a custom icon path that is no full path.
    static CString CheckIconPath(bool bUseCustomIcon, const CString& strPath);
};
