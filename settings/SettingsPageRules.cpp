/*
 * Works out control states and refusal texts from the switches passed in, without keeping anything
 * between calls. A dependent control needs the switches above it as well as its own, so turning
 * off the uninstaller also disables what hangs below it. The checks return an empty text when the
 * user may go on.
 */
#include "settings/SettingsPageRules.h"

#include "common/PathFunctions.h"

SUninstallBasicStates CSettingsPageRules::GetBasicStates(bool bCreateUninstall, bool bAllowSilent)
{
    return {bCreateUninstall, bCreateUninstall && bAllowSilent};
}

SUninstallEntryStates CSettingsPageRules::GetEntryStates(bool bCreateUninstall, bool bCreateEntry, int nUseCustomIcon)
{
    const bool bEntry = bCreateUninstall && bCreateEntry;
    // Filled by position: the order must match the struct's fields, and since all are bool a swap
    // would still compile.
    return {bCreateUninstall, bEntry, bEntry && nUseCustomIcon == 1};
}

SLogStates CSettingsPageRules::GetLogStates(bool bCreateUninstall, bool bCreateLog)
{
    return {bCreateUninstall, bCreateUninstall && bCreateLog};
}

SBackgroundStates CSettingsPageRules::GetBackgroundStates(bool bUninstallMode, bool bCreateUninstall, bool bShowWindow,
                                                          int nAppearance, const std::array<bool, 3>& shadows)
{
    // Outside uninstall mode this is true whatever bCreateUninstall says; within it, it follows
    // that switch.
    const bool bE = !bUninstallMode || bCreateUninstall;
    SBackgroundStates states;
    states.bShowCheck = bE;
    // With the window off, only the show box can be enabled; the rest keep their disabled
    // defaults, whatever the appearance.
    if (!bShowWindow)
        return states;
    states.bStyle = bE;
    const EControlState nE = bE ? CONTROL_ENABLED : CONTROL_DISABLED;
    switch (nAppearance) {
    case 0:
        states.nSolidColor = nE;
        break;
    case 1:
        states.nGradientColors = nE;
        break;
    case 2:
        states.nImage = nE;
        break;
    default:
        states.nSolidColor = states.nGradientColors = states.nImage = CONTROL_UNCHANGED;
        break;
    }
    states.bTexts = bE;
    states.shadowColors = shadows;
    return states;
}

CString CSettingsPageRules::CheckLogFileName(bool bCreate, const CString& strName)
{
    // Only a backslash is looked for: "log.txt" and an empty name are refused,
    // "%AppFolder%\log.txt" passes.
    return bCreate && strName.Find('\\') < 0 ? CString(kLogPathText) : CString();
}

CString CSettingsPageRules::CheckIconPath(bool bUseCustomIcon, const CString& strPath)
{
    // A path left over from an earlier choice is not checked while the custom icon is off.
    if (!bUseCustomIcon)
        return CString();
    switch (ValidateFolderPath(strPath, TRUE, FALSE)) {
    case 0:
        return CString();
    case 1:
        return kIconSlashText;
    case 2:
        return kIconShortText;
    default:
        return kIconInvalidText;
    }
}
