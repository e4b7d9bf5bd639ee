/*
 * Gives one table that pairs the serialisable classes with the schema number expected of them. The
 * table is fixed at build time and handed out as a read-only view, so callers can walk it and
 * compare the entries with what the classes registered. It does no registering or checking itself.
 */
#include "document/ClassRegistration.h"

#include "common/ImageInfo.h"
#include "common/VLEvent.h"
#include "common/VLFont.h"
#include "common/VLTTFInfo.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/DependencyFile.h"
#include "project/FontManager.h"
#include "project/FontManagerInfo.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/MsgData.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSY7RTMData.h"
#include "project/TSYFilesFilter.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYMessageID.h"
#include "project/TSYPackage.h"
#include "project/TSYSetupRequirements.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/DuringInstallingScreenData.h"
#include "screens/StyleControlAreaOffsets.h"
#include "screens/StyleData.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYCtrlGroupBox.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlProgressBar.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/TSYProgressScreenBase.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYScreenButtons.h"
#include "screens/TSYScreenCheckBoxes.h"
#include "screens/TSYScreenComboBoxes.h"
#include "screens/TSYScreenCustom.h"
#include "screens/TSYScreenEditFields.h"
#include "screens/TSYScreenInstallFolder.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "screens/TSYScreenListBox.h"
#include "screens/TSYScreenNavigateBtnsBase.h"
#include "screens/TSYScreenProgressBars.h"
#include "screens/TSYScreenRadioButtons.h"
#include "screens/TSYScreenScrollingText.h"
#include "screens/TSYScreenScrollingTextProgress.h"
#include "screens/TSYScreenSelectPackages.h"
#include "screens/TSYScreenSelectShortcutFolder.h"
#include "screens/TSYScreenStaticText.h"
#include "screens/TSYThemeData.h"
#include "scripting/TSYAction.h"
#include "settings/UninstallData.h"

namespace {

// The schema shared by most rows: version 1 with the versionable flag set in the same number. A
// comparison has to use the whole value, since a class registered with a plain 1 differs from this
// one.
constexpr UINT kV1 = VERSIONABLE_SCHEMA | 1;

// A class that joins the document's archives needs its header above and a row here. When a class
// is given a new schema, its row must change with it, or the table and the registration disagree.
// Two rows differ from the common value by carrying schema 0 without the flag, CImageInfo and
// CMsgData, and CProjectData stands at version 2 with the flag. The rows name classes through
// RUNTIME_CLASS, so a misspelt or removed class stops the build here and does not surface as a
// failed read later.
const SRegisteredClass kClasses[] = {
    {RUNTIME_CLASS(CDuringInstallingScreenData), kV1},
    {RUNTIME_CLASS(CFontManager), kV1},
    {RUNTIME_CLASS(CFontManagerInfo), kV1},
    {RUNTIME_CLASS(CFontManagerInfo), kV1},
    {RUNTIME_CLASS(CFontManager), kV1},
    {RUNTIME_CLASS(CGlobalIncludeLuaFile), kV1},
    {RUNTIME_CLASS(CImageInfo), 0},
    {RUNTIME_CLASS(CMsgData), 0},
    {RUNTIME_CLASS(CPrimerFile), kV1},
    {RUNTIME_CLASS(CProjectData), VERSIONABLE_SCHEMA | 2},
    {RUNTIME_CLASS(CSessionVar), kV1},
    {RUNTIME_CLASS(CDependencyFile), kV1},
    {RUNTIME_CLASS(CSetupDependency), kV1},
    {RUNTIME_CLASS(CSetupFileData), kV1},
    {RUNTIME_CLASS(CTSY7RTMData), kV1},
    {RUNTIME_CLASS(CTSYAction), kV1},
    {RUNTIME_CLASS(CTSYFilesFilter), kV1},
    {RUNTIME_CLASS(CTSYPackage), kV1},
    {RUNTIME_CLASS(CTSYSetupRequirements), kV1},
    {RUNTIME_CLASS(CTSYThemeData), kV1},
    {RUNTIME_CLASS(CUninstallData), kV1},
    {RUNTIME_CLASS(CVLEvent), kV1},
    {RUNTIME_CLASS(CVLFont), kV1},
    {RUNTIME_CLASS(CVLTTFInfo), kV1},
    {RUNTIME_CLASS(CStyleControlAreaOffsets), kV1},
    {RUNTIME_CLASS(CStyleData), kV1},
    {RUNTIME_CLASS(CTSYProgressScreenBase), kV1},
    {RUNTIME_CLASS(CTSYScreenBase), kV1},
    {RUNTIME_CLASS(CTSYScreenNavigateBtnsBase), kV1},
    {RUNTIME_CLASS(CTSYScreenButtons), kV1},
    {RUNTIME_CLASS(CTSYScreenCheckBoxes), kV1},
    {RUNTIME_CLASS(CTSYScreenComboBoxes), kV1},
    {RUNTIME_CLASS(CTSYScreenCustom), kV1},
    {RUNTIME_CLASS(CTSYScreenEditFields), kV1},
    {RUNTIME_CLASS(CTSYScreenInstallFolder), kV1},
    {RUNTIME_CLASS(CTSYScreenLicenseAgreement), kV1},
    {RUNTIME_CLASS(CTSYScreenListBox), kV1},
    {RUNTIME_CLASS(CTSYScreenProgressBars), kV1},
    {RUNTIME_CLASS(CTSYScreenRadioButtons), kV1},
    {RUNTIME_CLASS(CTSYScreenScrollingText), kV1},
    {RUNTIME_CLASS(CTSYScreenScrollingTextProgress), kV1},
    {RUNTIME_CLASS(CTSYScreenSelectPackages), kV1},
    {RUNTIME_CLASS(CTSYScreenSelectShortcutFolder), kV1},
    {RUNTIME_CLASS(CTSYScreenStaticText), kV1},
    {RUNTIME_CLASS(CCustomCtrlInfo), kV1},
    {RUNTIME_CLASS(CTSYCtrlBase), kV1},
    {RUNTIME_CLASS(CTSYCtrlButton), kV1},
    {RUNTIME_CLASS(CTSYCtrlCheckBox), kV1},
    {RUNTIME_CLASS(CTSYCtrlComboBox), kV1},
    {RUNTIME_CLASS(CTSYCtrlEditField), kV1},
    {RUNTIME_CLASS(CTSYCtrlGroupBox), kV1},
    {RUNTIME_CLASS(CTSYCtrlListBox), kV1},
    {RUNTIME_CLASS(CTSYCtrlProgressBar), kV1},
    {RUNTIME_CLASS(CTSYCtrlRadioButton), kV1},
    {RUNTIME_CLASS(CTSYCtrlScrollingText), kV1},
    {RUNTIME_CLASS(CTSYCtrlStaticText), kV1},
    {RUNTIME_CLASS(CTSYMessageID), kV1},
    {RUNTIME_CLASS(CTSYLanguageFile), kV1},
    {RUNTIME_CLASS(CTSYLanguageMap), kV1},
    {RUNTIME_CLASS(CBCVar), kV1},
    {RUNTIME_CLASS(CBuildConfig), kV1},
};

}  // namespace

// Hands out a view and not a copy.
std::span<const SRegisteredClass> GetRegisteredClasses()
{
    // The array has static storage, so the span stays valid for the whole run and callers may keep
    // it. Its length comes from the array type, so adding a row needs no count to be changed.
    return kClasses;
}
