#pragma once
// The answers of the new-project wizard, as its seven pages edit them and its driver applies them. The
// last answers live in the profile's "Preferences" section under the "LastProjWiz_" keys, so that the
// next new project starts from them; a key is written only when the wizard finished and its step stores
// it (a cancelled wizard writes none).

#include "platform/base/WinTypes.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"
#include "project/OSCondition.h"

#include <cstdint>

class CAppProfile;

/// The two window modes of the window settings page.
enum EWizardWindowMode : std::int32_t {
    WIZARD_WINDOW_ONLY = 0,
    WIZARD_WINDOW_WITH_BACKGROUND = 1,
};

/// The two Visual Basic versions of the dependencies page.
enum EWizardVBVersion : std::int32_t {
    WIZARD_VB5 = 0,
    WIZARD_VB6 = 1,
};

class CProjectWizardAnswers {
public:
    static constexpr const char* kProfileSection = "Preferences";
    static constexpr const char* kDefaultCompany = "Your Company";
    static constexpr const char* kDefaultURL = "http://www.yourcompany.com";
    static constexpr const char* kDefaultProduct = "Your Product";
    static constexpr const char* kDefaultVersion = "1.0";
    static constexpr const char* kDefaultSourceFolderName = "My Project";
    static constexpr COLORREF kDefaultSolidColor = 0x808000;
    static constexpr COLORREF kDefaultGradientBottom = 0xE3C2B4;
    static constexpr COLORREF kDefaultGradientTop = 0xB67159;

    /// "My Project" in the user's projects folder (the desktop's documents folder); "" without one.
    static CString GetDefaultSourceFolder();

    /// The pages' own starting values, which Seed always replaces.
    CProjectWizardAnswers();
    CProjectWizardAnswers(const CProjectWizardAnswers&) = delete;
    CProjectWizardAnswers& operator=(const CProjectWizardAnswers&) = delete;
    /// Deletes the language copies.
    ~CProjectWizardAnswers();

    /// Every answer from its profile key (a missing key gives the default), the theme defaulting to the
    /// project's, copies of the project's languages and of its requirement OS condition.
    void Seed(const CAppProfile& profile, const CString& strProjectTheme, const CObList& projectLanguages,
              const OSCondition& projectOS);
    void DeleteLanguages();

    // The keys each step of the Finish stores, in the steps' order. FALSE when the profile could not be
    // written.
    [[nodiscard]] BOOL StoreGeneral(CAppProfile& profile) const;
    [[nodiscard]] BOOL StoreWindow(CAppProfile& profile) const;
    [[nodiscard]] BOOL StoreTheme(CAppProfile& profile) const;
    [[nodiscard]] BOOL StoreScan(CAppProfile& profile) const;
    [[nodiscard]] BOOL StoreOptions(CAppProfile& profile) const;
    [[nodiscard]] BOOL StoreSourceFolder(CAppProfile& profile) const;

    // General information
    CString m_CompanyName;
    CString m_CompanyURL;
    CString m_ProductName;
    CString m_ProductVersion;
    // Source folder
    std::int32_t m_IncludeSubfolders = 0;
    CString m_SourceFolder;
    // Window settings
    CString m_ImagePath;
    std::int32_t m_BackgroundStyle = -1;  // 0 solid colour, 1 gradient, 2 image
    std::int32_t m_WindowMode = -1;  // EWizardWindowMode
    COLORREF m_SolidColor = kDefaultSolidColor;
    COLORREF m_GradientBottom = kDefaultGradientBottom;
    COLORREF m_GradientTop = kDefaultGradientTop;
    // Theme
    CString m_ThemeName;
    // Languages
    CObList m_Languages;  // of CTSYLanguageMap copies, owned
    // Dependencies
    std::int32_t m_ScanVBProject = 0;
    CString m_VBProjectFile;
    std::int32_t m_VBVersion = -1;  // EWizardVBVersion
    CStringList m_SelectedModules;  // template names
    // Optional features
    OSCondition m_OSCondition;
    std::int32_t m_RequireAdmin = 0;
    std::int32_t m_CreateUninstall = 0;
    std::int32_t m_CreateLogs = 0;
};
