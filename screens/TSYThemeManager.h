#pragma once
// The installed screen themes, loaded from the program's themes folder, the user's and any further folders;
// a theme of a later folder replaces one of the same name. Themes the author creates go to the user's themes
// folder, each into a subfolder named after the theme. Names that become paths are checked, and deleting a
// theme never touches more than that theme's own folder.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <vector>

class CStyleData;
class CTSYScreenBase;
class CTSYThemeData;

/// The theme a project falls back to.
constexpr const char* kDefaultThemeName = "TSY8 Default";
/// What is said when neither the project's theme nor the default theme is installed.
constexpr const char* kMissingThemeText =
    "Could not locate project theme or Default theme. You should re-install the program and try again.";

class CTSYThemeManager {
public:
    /// Themes are created in the user's themes folder (by default the directory manager's).
    explicit CTSYThemeManager(const CString& strUserThemesFolder = CString());
    CTSYThemeManager(const CTSYThemeManager&) = delete;
    CTSYThemeManager& operator=(const CTSYThemeManager&) = delete;
    /// Deletes every theme.
    virtual ~CTSYThemeManager();

    /// Replaces the set with the themes of every "*.xml" theme file in the folders and their subfolders, in
    /// folder order; only the first theme marked default keeps the mark. Unreadable files are skipped.
    bool LoadThemes(const CStringList& folders);
    void RemoveAll();
    /// The first theme of exactly that name, or null.
    CTSYThemeData* FindTheme(const CString& strName) const;

    /// Copies the theme's style into the screen (the project theme's when no theme is given) unless the
    /// screen keeps its own; false without a screen or a theme.
    bool ApplyThemeToScreen(CTSYScreenBase* pScreen, const CTSYThemeData* pTheme, const CString& strProjectTheme) const;
    /// Applies the named theme (the project's when empty) to every screen of the lists. A project theme
    /// that is not installed becomes the default theme; when that is missing too the screens keep their
    /// styles, the error is shown unless bSayMissing is off, and the result is false.
    bool ApplyThemeToAllScreens(const CString& strName, CString& strProjectTheme,
                                const std::vector<CObList*>& screenLists, bool bSayMissing = true) const;
    /// The path of an image file name in the project theme's folder when such a file exists there (and
    /// bDoNotResolve is off); otherwise the name.
    CString GetThemeFilePath(const CString& strName, BOOL bDoNotResolve, const CString& strProjectTheme) const;

    /// Writes the theme file through a temporary file; false with the error text when the folder is missing
    /// or the file cannot be written.
    bool SaveTheme(CTSYThemeData* pTheme);
    /// Removes the theme from the set and deletes it with its files.
    void DeleteTheme(CTSYThemeData* pTheme);
    /// A new theme in the user's folder: a copy of the source with its image files; false with the error
    /// text when it cannot be made.
    bool CreateThemeFromTheme(const CTSYThemeData* pSource, const CString& strName);
    /// A new theme in the user's folder from a screen's style, its images copied beside it and named by
    /// their file names; image names without a folder are looked up in the project theme's folder first.
    bool CreateThemeFromScreen(const CStyleData* pStyle, const CString& strName,
                               const CString& strProjectTheme = CString());

    const CString& GetLastErrorText() const { return m_strLastError; }
    const CObList& GetList() const { return m_Themes; }
    const CString& GetThemesFolder() const { return m_strThemesFolder; }

private:
    bool PrepareNewTheme(const CString& strName, CString& strFolder, CString& strFile);
    /// True when the path lies strictly below one of the themes folders (symbolic links resolved).
    bool IsInsideThemesFolder(const CString& strPath) const;
    bool SharesFolderWithOtherTheme(const CTSYThemeData* pTheme) const;

    CObList m_Themes;  // of CTSYThemeData, owned, in load order
    CString m_strLastError;
    CString m_strThemesFolder;
    CString m_strUserThemesFolder;
    CStringList m_LoadedFolders;
};
