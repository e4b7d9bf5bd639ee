#include "project/ScreenFactory.h"

#include "screens/ScreenKinds.h"
#include "screens/TSYScreenButtons.h"
#include "screens/TSYScreenCheckBoxes.h"
#include "screens/TSYScreenComboBoxes.h"
#include "screens/TSYScreenCustom.h"
#include "screens/TSYScreenEditFields.h"
#include "screens/TSYScreenInstallFolder.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/TSYScreenListBox.h"
#include "screens/TSYScreenProgressBars.h"
#include "screens/TSYScreenRadioButtons.h"
#include "screens/TSYScreenScrollingText.h"
#include "screens/TSYScreenScrollingTextProgress.h"
#include "screens/TSYScreenSelectPackages.h"
#include "screens/TSYScreenSelectShortcutFolder.h"
#include "screens/TSYScreenStaticText.h"

#include <array>
#include <utility>

namespace {

using PfnCreateScreen = CTSYScreenBase* (*)();

template <typename TScreen>
CTSYScreenBase* Create()
{
    return new TScreen;
}

// One row per kind; naming the class here also links its code (and its registration) in.
constexpr std::array<std::pair<int, PfnCreateScreen>, 15> kScreenClasses{{
    {SCREEN_KIND_STATIC_TEXT, &Create<CTSYScreenStaticText>},
    {SCREEN_KIND_SCROLLING_TEXT, &Create<CTSYScreenScrollingText>},
    {SCREEN_KIND_INSTALL_FOLDER, &Create<CTSYScreenInstallFolder>},
    {SCREEN_KIND_SELECT_SHORTCUT_FOLDER, &Create<CTSYScreenSelectShortcutFolder>},
    {SCREEN_KIND_EDIT_FIELDS, &Create<CTSYScreenEditFields>},
    {SCREEN_KIND_LICENSE_AGREEMENT, &Create<CTSYScreenLicenseAgreement>},
    {SCREEN_KIND_PROGRESS_BARS, &Create<CTSYScreenProgressBars>},
    {SCREEN_KIND_RADIO_BUTTONS, &Create<CTSYScreenRadioButtons>},
    {SCREEN_KIND_COMBO_BOXES, &Create<CTSYScreenComboBoxes>},
    {SCREEN_KIND_SELECT_PACKAGES, &Create<CTSYScreenSelectPackages>},
    {SCREEN_KIND_CHECK_BOXES, &Create<CTSYScreenCheckBoxes>},
    {SCREEN_KIND_SCROLLING_TEXT_PROGRESS, &Create<CTSYScreenScrollingTextProgress>},
    {SCREEN_KIND_LIST_BOX, &Create<CTSYScreenListBox>},
    {SCREEN_KIND_BUTTONS, &Create<CTSYScreenButtons>},
    {SCREEN_KIND_CUSTOM, &Create<CTSYScreenCustom>},
}};

}  // namespace

CTSYScreenBase* CreateScreenByType(UINT nKind)
{
    for (const auto& [nTableKind, pfnCreate] : kScreenClasses)
        if (static_cast<UINT>(nTableKind) == nKind)
            return pfnCreate();
    return nullptr;
}
