#include "screendesign/ScreenKindBindings.h"

#include "screens/TSYProgressScreenBase.h"
#include "screens/TSYScreenInstallFolder.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/TSYScreenListBox.h"
#include "screens/TSYScreenProgressBars.h"
#include "screens/TSYScreenScrollingText.h"
#include "screens/TSYScreenScrollingTextProgress.h"
#include "screens/TSYScreenSelectShortcutFolder.h"
#include "screens/TSYScreenStaticText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct SKindRow {
    const char* pszName;
    std::function<std::unique_ptr<CTSYScreenBase>()> make;
    CScreenTextBindings (*pfnBindings)();
};

template <typename TScreen>
std::unique_ptr<CTSYScreenBase> Make()
{
    return std::make_unique<TScreen>();
}

const SKindRow kKinds[] = {
    {"Static Text", Make<CTSYScreenStaticText>, &CScreenKindBindings::StaticText},
    {"Scrolling Text", Make<CTSYScreenScrollingText>, &CScreenKindBindings::ScrollingText},
    {"License Agreement", Make<CTSYScreenLicenseAgreement>, &CScreenKindBindings::LicenseAgreement},
    {"Scrolling Text Progress", Make<CTSYScreenScrollingTextProgress>, &CScreenKindBindings::ScrollingTextProgress},
    {"Select Install Folder", Make<CTSYScreenInstallFolder>, &CScreenKindBindings::InstallFolder},
    {"Select Shortcut Folder", Make<CTSYScreenSelectShortcutFolder>, &CScreenKindBindings::ShortcutFolder},
    {"List Box", Make<CTSYScreenListBox>, &CScreenKindBindings::ListBox},
    {"Progress Bars", Make<CTSYScreenProgressBars>, &CScreenKindBindings::ProgressBars},
    {"Attributes", Make<CTSYScreenStaticText>, &CScreenKindBindings::AttributesNavBtns},
    {"Progress attributes", Make<CTSYScreenProgressBars>, &CScreenKindBindings::AttributesProgress},
};

}  // namespace

TEST(ScreenKindBindingsTest, EveryBoundFieldIsFoundOnANewScreenOfItsKind)
{
    for (const SKindRow& row : kKinds) {
        SCOPED_TRACE(row.pszName);
        const std::unique_ptr<CTSYScreenBase> pScreen = row.make();
        const CScreenTextBindings bindings = row.pfnBindings();
        for (const SScreenNumberBinding& binding : bindings.GetNumbers())
            EXPECT_NE(binding.pfnField(*pScreen, binding.nScreenCtrl), nullptr) << binding.nPageCtrl;
        for (const SScreenTextBinding& binding : bindings.GetTexts())
            EXPECT_NE(binding.pfnField(*pScreen), nullptr) << binding.nPageCtrl;
    }
}

TEST(ScreenKindBindingsTest, TheTextBoxesShowTheirKindsMessages)
{
    struct {
        CScreenTextBindings (*pfnBindings)();
        int nPageCtrl;
        const char* pszMessageID;
    } const rows[] = {
        {&CScreenKindBindings::StaticText, STATIC_HEADING, "IDS_CTRL_HEADINGTEXT_BODY"},
        {&CScreenKindBindings::LicenseAgreement, LICENSE_DISAGREE, "IDS_CTRL_RADIOBTN_DISAGREE"},
        {&CScreenKindBindings::InstallFolder, FOLDER_DEFAULT, "IDS_CTRL_EDIT_FOLDER"},
        {&CScreenKindBindings::ShortcutFolder, SHORTCUT_DEFAULT, "IDS_CTRL_COMBOBOX_SHORTCUTFOLDERS"},
        {&CScreenKindBindings::ListBox, LIST_ITEMS, "IDS_CTRL_LISTBOX"},
        {&CScreenKindBindings::ProgressBars, BARS_BAR_2, "IDS_CTRL_PROGRESS_BAR_02"},
        {&CScreenKindBindings::AttributesProgress, ATTR_CANCEL, "IDS_CTRL_BUTTON_CANCEL"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszMessageID);
        EXPECT_STREQ(row.pfnBindings().FindMessageID(row.nPageCtrl), row.pszMessageID);
    }
    EXPECT_EQ(CScreenKindBindings::AttributesProgress().FindMessageID(ATTR_NEXT), nullptr);
    EXPECT_EQ(CScreenKindBindings::InstallFolder().FindMessageID(FOLDER_VARIABLE), nullptr);
}

TEST(ScreenKindBindingsTest, TheFolderVariablesAreOneValueForAllLanguages)
{
    CTSYScreenInstallFolder install;
    CTSYScreenSelectShortcutFolder shortcut;
    SScreenPageValues values;
    CScreenKindBindings::InstallFolder().ExchangeFields(false, install, values);
    CScreenKindBindings::ShortcutFolder().ExchangeFields(false, shortcut, values);
    EXPECT_EQ(values.texts[FOLDER_VARIABLE], "%AppFolder%");
    EXPECT_EQ(values.texts[SHORTCUT_VARIABLE], "%AppShortcutFolderName%");
}
