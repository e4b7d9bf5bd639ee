/*
 * Carries the new-project wizard's answers between the profile and the pages. Seed fills the
 * object from the last stored answers, falling back to defaults, and takes the languages and the
 * OS condition from the project. The Store methods write the answers back in groups, one per step,
 * each reporting whether its writes succeeded. Languages, selected modules and the OS condition
 * have no profile key, so they do not carry over to the next run.
 */
#include "settings/ProjectWizardAnswers.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "project/TSYLanguageMap.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

namespace {

constexpr const char* kSection = CProjectWizardAnswers::kProfileSection;

// These names are the stored format: Seed and the Store methods must share them, and a renamed key
// would lose the answer users already have.
constexpr const char* kCompanyKey = "LastProjWiz_Company";
constexpr const char* kURLKey = "LastProjWiz_URL";
constexpr const char* kProductKey = "LastProjWiz_ProductName";
constexpr const char* kVersionKey = "LastProjWiz_Version";
constexpr const char* kIncludeSubfoldersKey = "LastProjWiz_IncSubFld";
constexpr const char* kSourceFolderKey = "LastProjWiz_SrcDir";
constexpr const char* kImagePathKey = "LastProjWiz_BGImagePath";
constexpr const char* kBackgroundStyleKey = "LastProjWiz_BGStyle";
constexpr const char* kWindowModeKey = "LastProjWiz_AppStyle";
constexpr const char* kSolidColorKey = "LastProjWiz_SolidClr";
constexpr const char* kGradientBottomKey = "LastProjWiz_GradBtm";
constexpr const char* kGradientTopKey = "LastProjWiz_GradTop";
constexpr const char* kThemeKey = "LastProjWiz_Theme";
constexpr const char* kScanVBKey = "LastProjWiz_ScanVB";
constexpr const char* kVBFileKey = "LastProjWiz_VBFile";
constexpr const char* kVBVersionKey = "LastProjWiz_VBVer";
constexpr const char* kAdminKey = "LastProjWiz_Admin";
constexpr const char* kUninstallKey = "LastProjWiz_Uninstall";
constexpr const char* kLogsKey = "LastProjWiz_Logs";

// A colour is kept as the decimal value of its 0x00BBGGRR form.
COLORREF ReadColor(const CAppProfile& profile, const char* pszKey, COLORREF defaultColor)
{
    // The casts carry the colour through the profile's int unchanged; the default solid colour
    // 0x808000 is kept as 8421376.
    return static_cast<COLORREF>(profile.GetProfileInt(kSection, pszKey, static_cast<int>(defaultColor)));
}

BOOL WriteColor(CAppProfile& profile, const char* pszKey, COLORREF color)
{
    return profile.WriteProfileInt(kSection, pszKey, static_cast<int>(color));
}

}  // namespace

CProjectWizardAnswers::CProjectWizardAnswers() = default;

CProjectWizardAnswers::~CProjectWizardAnswers()
{
    // The list holds plain pointers and would not delete the copies itself.
    DeleteLanguages();
}

void CProjectWizardAnswers::DeleteLanguages()
{
    DeleteAllObjects(m_Languages);
}

CString CProjectWizardAnswers::GetDefaultSourceFolder()
{
    const CString strProjects = GetAppFolder(APP_FOLDER_USER_PROJECTS);
    // Without a projects folder the result stays empty, rather than becoming a bare "My Project"
    // that would be taken relative to the current directory.
    return strProjects.IsEmpty() ? CString() : JoinPath(strProjects, kDefaultSourceFolderName);
}

// Can be called again on the same object: each answer is overwritten, and the two lists are
// emptied before use.
void CProjectWizardAnswers::Seed(const CAppProfile& profile, const CString& strProjectTheme,
                                 const CObList& projectLanguages, const OSCondition& projectOS)
{
    m_CompanyName = profile.GetProfileString(kSection, kCompanyKey, kDefaultCompany);
    m_CompanyURL = profile.GetProfileString(kSection, kURLKey, kDefaultURL);
    m_ProductName = profile.GetProfileString(kSection, kProductKey, kDefaultProduct);
    m_ProductVersion = profile.GetProfileString(kSection, kVersionKey, kDefaultVersion);
    m_IncludeSubfolders = profile.GetProfileInt(kSection, kIncludeSubfoldersKey, 1);
    // The default folder is worked out on every call, even when the key exists, because it is an
    // argument.
    m_SourceFolder = profile.GetProfileString(kSection, kSourceFolderKey, GetDefaultSourceFolder());
    m_ImagePath = profile.GetProfileString(kSection, kImagePathKey, "");
    m_BackgroundStyle = profile.GetProfileInt(kSection, kBackgroundStyleKey, 0);
    m_WindowMode = profile.GetProfileInt(kSection, kWindowModeKey, WIZARD_WINDOW_ONLY);
    m_SolidColor = ReadColor(profile, kSolidColorKey, kDefaultSolidColor);
    m_GradientBottom = ReadColor(profile, kGradientBottomKey, kDefaultGradientBottom);
    m_GradientTop = ReadColor(profile, kGradientTopKey, kDefaultGradientTop);
    m_ThemeName = profile.GetProfileString(kSection, kThemeKey, strProjectTheme);
    // The old copies go first; otherwise a second Seed would append the project's languages to
    // them.
    DeleteLanguages();
    for (POSITION pos = projectLanguages.GetHeadPosition(); pos;) {
        // Each map is copied into a new object that this list owns, so the wizard can change or
        // delete its languages without touching the project's.
        auto* pCopy = new CTSYLanguageMap;
        CTSYLanguageMap::CopyLanguage(projectLanguages.GetNext(pos), pCopy);
        m_Languages.AddTail(pCopy);
    }
    m_ScanVBProject = profile.GetProfileInt(kSection, kScanVBKey, 0);
    m_VBProjectFile = profile.GetProfileString(kSection, kVBFileKey, "");
    m_VBVersion = profile.GetProfileInt(kSection, kVBVersionKey, WIZARD_VB6);
    // Modules are chosen afresh in each run, so nothing is read for them.
    m_SelectedModules.RemoveAll();
    m_OSCondition.Copy(projectOS);
    m_RequireAdmin = profile.GetProfileInt(kSection, kAdminKey, 1);
    m_CreateUninstall = profile.GetProfileInt(kSection, kUninstallKey, 1);
    m_CreateLogs = profile.GetProfileInt(kSection, kLogsKey, 1);
}

// The writes are chained with &&, here and in the other Store methods: the first failure skips the
// rest of the group and gives FALSE, while keys written before it keep their new values.
BOOL CProjectWizardAnswers::StoreGeneral(CAppProfile& profile) const
{
    return profile.WriteProfileString(kSection, kCompanyKey, m_CompanyName) &&
        profile.WriteProfileString(kSection, kProductKey, m_ProductName) &&
        profile.WriteProfileString(kSection, kVersionKey, m_ProductVersion) &&
        profile.WriteProfileString(kSection, kURLKey, m_CompanyURL);
}

BOOL CProjectWizardAnswers::StoreWindow(CAppProfile& profile) const
{
    // All three colours and the image path are stored whatever the background style, so switching
    // style in a later run brings back the earlier choices.
    return profile.WriteProfileInt(kSection, kBackgroundStyleKey, m_BackgroundStyle) &&
        profile.WriteProfileInt(kSection, kWindowModeKey, m_WindowMode) &&
        WriteColor(profile, kSolidColorKey, m_SolidColor) && WriteColor(profile, kGradientTopKey, m_GradientTop) &&
        WriteColor(profile, kGradientBottomKey, m_GradientBottom) &&
        profile.WriteProfileString(kSection, kImagePathKey, m_ImagePath);
}

BOOL CProjectWizardAnswers::StoreTheme(CAppProfile& profile) const
{
    return profile.WriteProfileString(kSection, kThemeKey, m_ThemeName);
}

BOOL CProjectWizardAnswers::StoreScan(CAppProfile& profile) const
{
    // The project file and version are kept even when scanning is off, ready for the next time it
    // is turned on.
    return profile.WriteProfileInt(kSection, kScanVBKey, m_ScanVBProject) &&
        profile.WriteProfileString(kSection, kVBFileKey, m_VBProjectFile) &&
        profile.WriteProfileInt(kSection, kVBVersionKey, m_VBVersion);
}

BOOL CProjectWizardAnswers::StoreOptions(CAppProfile& profile) const
{
    return profile.WriteProfileInt(kSection, kUninstallKey, m_CreateUninstall) &&
        profile.WriteProfileInt(kSection, kLogsKey, m_CreateLogs) &&
        profile.WriteProfileInt(kSection, kAdminKey, m_RequireAdmin);
}

BOOL CProjectWizardAnswers::StoreSourceFolder(CAppProfile& profile) const
{
    // Both values belong to the source folder page, and Seed reads them back together with the
    // other answers.
    return profile.WriteProfileString(kSection, kSourceFolderKey, m_SourceFolder) &&
        profile.WriteProfileInt(kSection, kIncludeSubfoldersKey, m_IncludeSubfolders);
}
