#include "screens/ScreenFactory.h"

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

// The kind table. Naming every class here also links each one in, and with it its serial registration.
constexpr std::array<std::pair<UINT, const CRuntimeClass*>, 15> kScreenClasses = {{
    {SCREEN_KIND_STATIC_TEXT, RUNTIME_CLASS(CTSYScreenStaticText)},
    {SCREEN_KIND_SCROLLING_TEXT, RUNTIME_CLASS(CTSYScreenScrollingText)},
    {SCREEN_KIND_INSTALL_FOLDER, RUNTIME_CLASS(CTSYScreenInstallFolder)},
    {SCREEN_KIND_SELECT_SHORTCUT_FOLDER, RUNTIME_CLASS(CTSYScreenSelectShortcutFolder)},
    {SCREEN_KIND_EDIT_FIELDS, RUNTIME_CLASS(CTSYScreenEditFields)},
    {SCREEN_KIND_LICENSE_AGREEMENT, RUNTIME_CLASS(CTSYScreenLicenseAgreement)},
    {SCREEN_KIND_PROGRESS_BARS, RUNTIME_CLASS(CTSYScreenProgressBars)},
    {SCREEN_KIND_RADIO_BUTTONS, RUNTIME_CLASS(CTSYScreenRadioButtons)},
    {SCREEN_KIND_COMBO_BOXES, RUNTIME_CLASS(CTSYScreenComboBoxes)},
    {SCREEN_KIND_SELECT_PACKAGES, RUNTIME_CLASS(CTSYScreenSelectPackages)},
    {SCREEN_KIND_CHECK_BOXES, RUNTIME_CLASS(CTSYScreenCheckBoxes)},
    {SCREEN_KIND_SCROLLING_TEXT_PROGRESS, RUNTIME_CLASS(CTSYScreenScrollingTextProgress)},
    {SCREEN_KIND_LIST_BOX, RUNTIME_CLASS(CTSYScreenListBox)},
    {SCREEN_KIND_BUTTONS, RUNTIME_CLASS(CTSYScreenButtons)},
    {SCREEN_KIND_CUSTOM, RUNTIME_CLASS(CTSYScreenCustom)},
}};

}  // namespace

CTSYScreenBase* CreateScreenByType(UINT nKind)
{
    for (const auto& [nClassKind, pClass] : kScreenClasses)
        if (nClassKind == nKind)
            return static_cast<CTSYScreenBase*>(pClass->CreateObject());
    return nullptr;
}
