/*
 * Lets the user edit the project's settings while the project itself stays untouched until OK. The
 * constructor copies the project data and the session variables and builds the pages over those
 * copies; Run shows the sheet and gives it CopyBack as the step that writes the copies home.
 * CopySettings does the work in both directions.
 */
#include "settings/ui/ProjectSettingsSheet.h"

#include "common/ArchiveCopy.h"
#include "document/DesignDoc.h"
#include "project/ProjectData.h"
#include "project/SessionVariableManager.h"
#include "settings/ui/AppearanceBGWindowPage.h"
#include "settings/ui/GenDesignOptions.h"
#include "settings/ui/GenDesignSessionVariablesPg.h"
#include "settings/ui/ProjSettingsLogsPage.h"
#include "settings/ui/SettingsSheet.h"
#include "settings/ui/SystemRequirementsPage.h"
#include "shell/ProgramPictures.h"

#include <wx/bookctrl.h>

namespace {

constexpr int kCopyGrowBytes = 32768;

// The project settings with the fields their setup form lacks, and the session variables.
bool CopySettings(CProjectData& sourceProject, CSessionVariableManager& sourceVariables, CProjectData& targetProject,
                  CSessionVariableManager& targetVariables)
{
    // One memory file serves both copies in turn; when the settings fail, the variables are not
    // tried.
    CMemFile file(kCopyGrowBytes);
    return CopyWithDesignFields(sourceProject, targetProject, file) &&
        CopyThroughArchive(sourceVariables, targetVariables, file);
}

}  // namespace

CProjectSettingsSheet::CProjectSettingsSheet(wxWindow* pParent, CDesignDoc& doc)
    : m_Doc(doc),
      m_pProject(std::make_unique<CProjectData>()),
      m_pVariables(std::make_unique<CSessionVariableManager>())
{
    // Comes before the pages, because they are built over these copies. A failure does not stop
    // construction: it is kept for Run to pass on.
    m_bCopied = CopySettings(doc.m_Parts.m_ProjectData, doc.m_Parts.m_SessionVars, *m_pProject, *m_pVariables);
    m_pSheet = new CSettingsSheet(pParent, kTitle);
    m_pSheet->SetTabBitmap(BITMAP_PROJECT_SETTINGS_TABS);
    wxWindow* pBook = m_pSheet->GetBookCtrl();
    m_pSheet->AddSettingsPage(new CGenDesignSessionVariablesPg(pBook, doc, *m_pVariables));
    m_pSheet->AddSettingsPage(new CAppearanceBGWindowPage(pBook, doc, m_pProject->m_MainWindowSettings));
    m_pSheet->AddSettingsPage(new CSystemRequirementsPage(pBook, doc, m_pProject->m_SetupRequirements));
    m_pSheet->AddSettingsPage(new CProjSettingsLogsPage(pBook, doc, *m_pProject));
    m_pSheet->AddSettingsPage(new CGenDesignOptions(pBook, doc, *m_pProject));
}

CProjectSettingsSheet::~CProjectSettingsSheet()
{
    // A wxWidgets window goes by Destroy(), not delete, hence the plain pointer to the sheet.
    m_pSheet->Destroy();
}

int CProjectSettingsSheet::Run()
{
    return m_pSheet->RunOverCopies(m_bCopied, "project settings", [this] { return CopyBack(); });
}

// Through fresh records first: a copy that fails part way never reaches the project.
bool CProjectSettingsSheet::CopyBack()
{
    CProjectData project;
    CSessionVariableManager variables;
    if (!CopySettings(*m_pProject, *m_pVariables, project, variables) ||
        !CopySettings(project, variables, m_Doc.m_Parts.m_ProjectData, m_Doc.m_Parts.m_SessionVars))
        return false;
    // Reached only when both copies succeeded, so a failed OK adds no checkpoint and sets no
    // modified mark here.
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    return true;
}
