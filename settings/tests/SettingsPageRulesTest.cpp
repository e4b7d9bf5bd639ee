/*
 * Checks the rules behind the settings pages as plain functions from switches to results. One
 * group returns the control states for the uninstall, log and background pages; the other returns
 * the text that refuses a log file name or an icon path, empty when the input is accepted. The
 * tests are tables without any window, and each row stands alone because the calls are static and
 * the table data is constant.
 */
#include "settings/SettingsPageRules.h"

#include <gtest/gtest.h>

TEST(SettingsPageRulesTest, TheUninstallPagesFollowTheCreateSwitch)
{
    // The second flag counts only while the first is set: true and false leave the settings on but
    // the silent start off.
    struct {
        bool bE;
        bool bAllow;
        SUninstallBasicStates states;
    } const basic[] = {
        {true, true, {true, true}},
        {true, false, {true, false}},
        {false, true, {false, false}},
        {false, false, {false, false}},
    };
    for (const auto& row : basic) {
        SCOPED_TRACE(testing::Message() << row.bE << row.bAllow);
        const SUninstallBasicStates states = CSettingsPageRules::GetBasicStates(row.bE, row.bAllow);
        EXPECT_EQ(states.bSettings, row.states.bSettings);
        EXPECT_EQ(states.bStartSilent, row.states.bStartSilent);
    }
    // The Control Panel and shortcut pages: clearing "create uninstaller" disables the whole page.
    struct {
        // The custom icon needs both flags and a value of 1. With -1 it stays off just as with 0,
        // although the flags are set.
        bool bE;
        bool bEntry;
        int nCustom;
        SUninstallEntryStates states;
    } const entries[] = {
        {true, true, 1, {true, true, true}},    {true, true, 0, {true, true, false}},
        {true, false, 1, {true, false, false}}, {false, true, 1, {false, false, false}},
        {true, true, -1, {true, true, false}},
    };
    for (const auto& row : entries) {
        SCOPED_TRACE(testing::Message() << row.bE << row.bEntry << row.nCustom);
        const SUninstallEntryStates states = CSettingsPageRules::GetEntryStates(row.bE, row.bEntry, row.nCustom);
        EXPECT_EQ(states.bCreateCheck, row.states.bCreateCheck);
        EXPECT_EQ(states.bEntry, row.states.bEntry);
        EXPECT_EQ(states.bCustomIcon, row.states.bCustomIcon);
    }
    // The same dependency holds here: while the first flag is clear, a set log flag enables
    // nothing.
    struct {
        bool bE;
        bool bLog;
        SLogStates states;
    } const logs[] = {
        {true, true, {true, true}},
        {true, false, {true, false}},
        {false, true, {false, false}},
    };
    for (const auto& row : logs) {
        const SLogStates states = CSettingsPageRules::GetLogStates(row.bE, row.bLog);
        EXPECT_EQ(states.bCreateCheck, row.states.bCreateCheck);
        EXPECT_EQ(states.bLog, row.states.bLog);
    }
}

TEST(SettingsPageRulesTest, TheBackgroundWindowPageEnablesTheChosenFillAndTheShadowsFollowTheir3DBoxes)
{
    // Handed to each call as input. These flags come back unchanged whenever the window is shown,
    // even in the "no uninstaller" row where the texts are off, and turn all false when it is
    // hidden.
    const std::array<bool, 3> shadows = {true, false, true};
    // When bUninstall is false, bE has no effect: the "solid" row has both clear and still enables
    // its controls. When bUninstall is true and bE is false, the show box, style, fills and texts
    // are all off.
    struct {
        const char* pszCase;
        bool bUninstall, bE, bShow;
        int nAppearance;
        bool bShowCheck, bStyle;
        // Three values are needed instead of a bool because an appearance outside 0 to 2 leaves
        // the fill controls as they are. With 7, all three report CONTROL_UNCHANGED while style
        // and texts stay enabled.
        EControlState nSolid, nGradient, nImage;
        bool bTexts;
        std::array<bool, 3> shadowColors;
    } const rows[] = {
        {"hidden",
         false,
         false,
         false,
         1,
         true,
         false,
         CONTROL_DISABLED,
         CONTROL_DISABLED,
         CONTROL_DISABLED,
         false,
         {false, false, false}},
        {"solid", false, false, true, 0, true, true, CONTROL_ENABLED, CONTROL_DISABLED, CONTROL_DISABLED, true,
         shadows},
        {"gradient", false, false, true, 1, true, true, CONTROL_DISABLED, CONTROL_ENABLED, CONTROL_DISABLED, true,
         shadows},
        {"image", false, false, true, 2, true, true, CONTROL_DISABLED, CONTROL_DISABLED, CONTROL_ENABLED, true,
         shadows},
        {"unknown fill", false, false, true, 7, true, true, CONTROL_UNCHANGED, CONTROL_UNCHANGED, CONTROL_UNCHANGED,
         true, shadows},
        {"uninstaller created", true, true, true, 0, true, true, CONTROL_ENABLED, CONTROL_DISABLED, CONTROL_DISABLED,
         true, shadows},
        {"no uninstaller", true, false, true, 0, false, false, CONTROL_DISABLED, CONTROL_DISABLED, CONTROL_DISABLED,
         false, shadows},
        {"no uninstaller, hidden",
         true,
         false,
         false,
         0,
         false,
         false,
         CONTROL_DISABLED,
         CONTROL_DISABLED,
         CONTROL_DISABLED,
         false,
         {false, false, false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const SBackgroundStates states =
            CSettingsPageRules::GetBackgroundStates(row.bUninstall, row.bE, row.bShow, row.nAppearance, shadows);
        EXPECT_EQ(states.bShowCheck, row.bShowCheck);
        EXPECT_EQ(states.bStyle, row.bStyle);
        EXPECT_EQ(states.nSolidColor, row.nSolid);
        EXPECT_EQ(states.nGradientColors, row.nGradient);
        EXPECT_EQ(states.nImage, row.nImage);
        EXPECT_EQ(states.bTexts, row.bTexts);
        EXPECT_EQ(states.shadowColors, row.shadowColors);
    }
}

TEST(SettingsPageRulesTest, ALogFileNameMustHoldAFullPathWhileLoggingIsOn)
{
    // A leading folder variable counts as a full path, just like a drive. While logging is on, a
    // bare name and an empty one are refused; while it is off, both pass.
    struct {
        bool bCreate;
        const char* pszName;
        bool bRefused;
    } const rows[] = {
        {true, "logfile.txt", true},
        {true, "C:\\logfile.txt", false},
        {true, "%AppFolder%\\logfile.txt", false},
        {true, "", true},
        {false, "", false},
        {false, "logfile.txt", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CString strText = CSettingsPageRules::CheckLogFileName(row.bCreate, row.pszName);
        EXPECT_EQ(strText, CString(row.bRefused ? CSettingsPageRules::kLogPathText : ""));
    }
    // The loop compares against the constant itself, so the wording has to be pinned separately.
    EXPECT_EQ(CString(CSettingsPageRules::kLogPathText),
              CString("Your log file name must specify a full path, such as %AppFolder%\\logfile.txt."));
}

TEST(SettingsPageRulesTest, TheCustomIconPathIsCheckedWithItsThreeTexts)
{
    // A drive root of three characters passes although it ends in a slash, whereas "C:\\Icons\\"
    // is refused for that. "ab" gets the length text rather than "Invalid path.", so the length
    // decides first. With the custom icon off, even "ab" passes.
    struct {
        bool bUse;
        const char* pszPath;
        const char* pszText;
    } const rows[] = {
        {true, "C:\\", ""},
        {true, "C:\\Icons\\", "Icon path cannot end in a slash (\"\\\")."},
        {true, "ab", "Icon path must be at least three characters."},
        {true, "icons\\app.ico", "Invalid path."},
        {true, "%AppFolder%", ""},
        {true, "%AppFolder%\\app.ico", ""},
        {true, "\\\\server\\share\\app.ico", ""},
        {false, "ab", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        EXPECT_EQ(CSettingsPageRules::CheckIconPath(row.bUse, row.pszPath), CString(row.pszText));
    }
}
