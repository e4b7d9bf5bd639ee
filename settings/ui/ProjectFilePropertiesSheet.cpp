#include "settings/ui/ProjectFilePropertiesSheet.h"

#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "settings/ui/ProjFilePropsStats.h"
#include "settings/ui/SettingsSheet.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/bookctrl.h>

namespace {

constexpr const char* kProfileSection = "Preferences";

}  // namespace

CProjectFilePropertiesSheet::CProjectFilePropertiesSheet(wxWindow* pParent, CDesignDoc& doc)
    : m_Doc(doc),
      m_Stats(CProjectFileStats::ForPath(doc.GetPathName()))
{
    const CProjectData& project = doc.m_Parts.m_ProjectData;
    m_Texts = {project.m_ProjFileAuthor,    project.m_ProjFileNotes, project.m_ProjFileCompany,
               project.m_ProjFileCopyright, project.m_ProjFileEmail, m_Stats.m_strProjectFile,
               project.m_ProjFileDesc,      project.m_ProjFileURL};
    m_pSheet = new CSettingsSheet(pParent, kTitle, kPlacementKey);
    m_pSheet->SetTabBitmap(BITMAP_PROJECT_FILE_TABS);
    wxWindow* pBook = m_pSheet->GetBookCtrl();
    m_pSheet->AddSettingsPage(new CProjFilePropsGeneral(pBook, doc, m_Texts));
    m_pSheet->AddSettingsPage(
        new CProjFilePropsStats(pBook, doc, m_Stats, project.m_ProjFileCreatedVer, project.m_ProjFileSavedVer));
}

CProjectFilePropertiesSheet::~CProjectFilePropertiesSheet()
{
    m_pSheet->Destroy();
}

int CProjectFilePropertiesSheet::Run()
{
    if (m_pSheet->Run() != IDOK)
        return IDCANCEL;
    CommitTexts();
    m_Doc.CheckPoint();
    m_Doc.SetModifiedFlag();
    return IDOK;
}

// The next new project's defaults only: a profile that cannot be written costs nothing of this one.
void CProjectFilePropertiesSheet::CommitTexts()
{
    CProjectData& project = m_Doc.m_Parts.m_ProjectData;
    project.m_ProjFileDesc = m_Texts.strDescription;
    project.m_ProjFileAuthor = m_Texts.strAuthor;
    project.m_ProjFileCompany = m_Texts.strCompany;
    project.m_ProjFileCopyright = m_Texts.strCopyright;
    project.m_ProjFileURL = m_Texts.strURL;
    project.m_ProjFileEmail = m_Texts.strEmail;
    project.m_ProjFileNotes = m_Texts.strNotes;
    CAppProfile& profile = GetAppProfile();
    (void)profile.WriteProfileString(kProfileSection, "LastAuthor", m_Texts.strAuthor);
    (void)profile.WriteProfileString(kProfileSection, "LastCompany", m_Texts.strCompany);
    (void)profile.WriteProfileString(kProfileSection, "LastURL", m_Texts.strURL);
    (void)profile.WriteProfileString(kProfileSection, "LastEmail", m_Texts.strEmail);
}
