#pragma once
// The checks and enable rules of the new-project wizard's plain pages: whether a source folder can be
// used, which window-settings controls apply to the chosen window mode and background style, and the
// Visual Basic project check of the dependencies page.

#include "platform/mfc/String.h"

/// Which groups of the window settings page are enabled.
struct SWizardWindowStates {
    bool bBackgroundGroup = false;  // the style frame and its three buttons
    bool bSolidColor = false;
    bool bGradientColors = false;
    bool bImage = false;  // the image file and its browse button
};

class CProjectWizardRules {
public:
    static constexpr const char* kSkipSourceFolderQuestion =
        "You have not specified a valid source folder. Do you want to skip this step and add your files later?";
    static constexpr const char* kNoVBProjectText = "Specify a Visual Basic project file.";
    static constexpr const char* kMissingVBProjectText = "The specified Visual Basic project file does not exist.";

    /// Not empty and naming something that exists.
    static bool IsUsableSourceFolder(const CString& strFolder);
    /// The background controls only with a background window, and of them only the chosen style's.
    static SWizardWindowStates GetWindowStates(int nWindowMode, int nBackgroundStyle);
    /// The text that keeps the user on the dependencies page, empty when Next may go on. Without the scan
    /// nothing is checked.
    static CString CheckVBProject(bool bScan, const CString& strProjectFile);
};
