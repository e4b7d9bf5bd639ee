/*
 * Stateless rules for the wizard pages: each answer is worked out from the arguments and, where a
 * path is involved, from what exists on disk at that moment.
 */
#include "settings/ProjectWizardRules.h"

#include "common/PathHelpers.h"
#include "settings/ProjectWizardAnswers.h"

bool CProjectWizardRules::IsUsableSourceFolder(const CString& strFolder)
{
    return !strFolder.IsEmpty() && IsExistingPath(strFolder);
}

SWizardWindowStates CProjectWizardRules::GetWindowStates(int nWindowMode, int nBackgroundStyle)
{
    SWizardWindowStates states;
    if (nWindowMode != WIZARD_WINDOW_WITH_BACKGROUND)
        return states;
    // At most one style flag joins the group: style 1 sets only bGradientColors, and a style
    // outside 0 to 2 sets none.
    states.bBackgroundGroup = true;
    states.bSolidColor = nBackgroundStyle == 0;
    states.bGradientColors = nBackgroundStyle == 1;
    states.bImage = nBackgroundStyle == 2;
    return states;
}

CString CProjectWizardRules::CheckVBProject(bool bScan, const CString& strProjectFile)
{
    if (!bScan)
        return CString();
    if (strProjectFile.IsEmpty())
        return kNoVBProjectText;
    if (!IsExistingFile(strProjectFile))
        return kMissingVBProjectText;
    return CString();
}
