/*
 * Lists the runtime classes of project, screen and settings objects, each with a schema number,
 * and hands the table out as a read-only view. The headers are needed in full, because
 * RUNTIME_CLASS names a static member of the class and a forward declaration would not do.
 */
#include "project/ClassRegistration.h"

#include "build/BCVar.h"
#include "common/ImageInfo.h"
#include "common/VLEvent.h"
#include "common/VLFont.h"
#include "common/VLTTFInfo.h"
#include "project/DependencyFile.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/MsgData.h"
#include "project/PrimerFile.h"
#include "project/ProjectData.h"
#include "project/SessionVar.h"
#include "project/SetupDependency.h"
#include "project/SetupFileData.h"
#include "project/TSY7RTMData.h"
#include "project/TSYAction.h"
#include "project/TSYFilesFilter.h"
#include "project/TSYPackage.h"
#include "screens/CustomCtrlInfo.h"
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
#include "screens/TSYLanguageFile.h"
#include "screens/TSYLanguageMap.h"
#include "screens/TSYMessageID.h"
#include "screens/TSYProgressScreenBase.h"
#include "screens/TSYScreenBase.h"
#include "settings/TSYSetupRequirements.h"

namespace {

// In MFC archives the VERSIONABLE_SCHEMA bit lets an object with another schema number be loaded,
// leaving its Serialize to look at the number; without the bit a differing number is rejected.
constexpr UINT kV1 = VERSIONABLE_SCHEMA | 1;

// The number belongs to the stored form of a class, so changing one affects how existing archives
// are matched. Most rows use schema 1 with the versionable bit. CImageInfo and CMsgData have a
// plain 0 without it, and CProjectData has 2.
const SRegisteredClass kClasses[] = {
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
    {RUNTIME_CLASS(CVLEvent), kV1},
    {RUNTIME_CLASS(CVLFont), kV1},
    {RUNTIME_CLASS(CVLTTFInfo), kV1},
    {RUNTIME_CLASS(CStyleControlAreaOffsets), kV1},
    {RUNTIME_CLASS(CStyleData), kV1},
    {RUNTIME_CLASS(CTSYProgressScreenBase), kV1},
    {RUNTIME_CLASS(CTSYScreenBase), kV1},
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
};

}  // namespace

// The span takes its length from the array, so a new row needs no count to be adjusted. It points
// into static storage, so callers may keep it, and nothing is copied.
std::span<const SRegisteredClass> GetRegisteredClasses()
{
    return kClasses;
}
