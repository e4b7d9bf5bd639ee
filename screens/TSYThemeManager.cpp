/*
 * Reads theme files into a list of themes that it owns, copies their styles to screens, and
 * creates, saves and deletes themes on disk. LoadThemes fills the list and remembers its folders,
 * which later limit what DeleteTheme may remove. Both ways of creating a theme prepare a folder,
 * bring in the images, write the theme file and add the theme to the list only once that has
 * worked. Creating and saving leave their error text in m_strLastError.
 */
#include "screens/TSYThemeManager.h"

#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLDeleteFiles.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileInfoArray.h"
#include "platform/win32/FileSystem.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"
#include "shell/DirectoryManager.h"

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

constexpr const char* kThemeElement = "TSY7ThemeData";

CString Quoted(const CString& strText)
{
    return "\"" + strText + "\"";
}

fs::path Canonical(const CString& strPath)
{
    // Resolves links and dots as far as the path exists. An error gives an empty path, which
    // IsBelow answers with false. A trailing separator is dropped below, so that "themes/" and
    // "themes" compare equal.
    std::error_code ec;
    fs::path path = fs::weakly_canonical(ToNativePath(strPath.Str()), ec);
    if (ec)
        return {};
    return path.has_filename() ? path : path.parent_path();
}

// True when the path lies strictly below the folder.
bool IsBelow(const fs::path& path, const fs::path& folder)
{
    if (path.empty() || folder.empty())
        return false;
    // Compares whole path components: from /themes, /themes/Blue gives "Blue" and passes, /themes
    // itself gives "." and /themes2 gives "../themes2", which both fail. Paths with different
    // roots give an empty result and fail too.
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

// One theme file read into a theme; null when it is no theme file or its style cannot be read.
std::unique_ptr<CTSYThemeData> ReadThemeFile(const CString& strFile, bool bTakeDefault)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strFile) || !doc.FindNextElement(kThemeElement))
        return nullptr;
    auto pTheme = std::make_unique<CTSYThemeData>();
    pTheme->m_strThemeFile = strFile;
    pTheme->m_strThemeFolder = GetFolderPart(strFile);
    if (!XmlReadStringElem(doc, "Name", pTheme->m_Name))
        return nullptr;
    // Once a default has been found, later files keep FALSE here whatever they say, so no second
    // theme is loaded as default.
    if (bTakeDefault)
        XmlReadIntElem(doc, "IsDefault", pTheme->m_IsDefault);
    if (!pTheme->m_Style.ReadXML(doc))
        return nullptr;
    return pTheme;
}

bool CopyOneFile(const CString& strSource, const CString& strTarget)
{
    CVLCopyFiles copy;
    copy.m_strSource = strSource;
    copy.m_strDestination = strTarget;
    copy.m_bOverwrite = TRUE;
    return copy.Run() == COPY_FILES_OK;
}

void DeleteMatching(const CString& strFolder, const char* pszMask, BOOL bRemoveEmptiedFolders)
{
    CVLDeleteFiles deleter;
    deleter.m_strSource = JoinPath(strFolder, pszMask);
    deleter.m_bContinueOnError = TRUE;
    deleter.m_bRemoveEmptiedFolders = bRemoveEmptiedFolders;
    (void)deleter.Run(FALSE);  // continues past what it cannot delete
}

}  // namespace

CTSYThemeManager::CTSYThemeManager(const CString& strUserThemesFolder)
    : m_strUserThemesFolder(strUserThemesFolder.IsEmpty() ? GetAppFolder(APP_FOLDER_USER_THEMES) : strUserThemesFolder)
{}

CTSYThemeManager::~CTSYThemeManager()
{
    RemoveAll();
}

bool CTSYThemeManager::LoadThemes(const CStringList& folders)
{
    // Deletes the themes loaded so far, so pointers obtained from FindTheme before this call must
    // not be used afterwards.
    RemoveAll();
    m_LoadedFolders.RemoveAll();
    m_LoadedFolders.AddTail(&folders);
    if (!folders.IsEmpty())
        m_strThemesFolder = folders.GetHead();
    bool bDefaultFound = false;
    for (POSITION pos = folders.GetHeadPosition(); pos;) {
        const CString& strFolder = folders.GetNext(pos);
        if (!IsExistingFolder(strFolder))
            continue;
        CFileInfoArray files;
        files.AddDir(strFolder, "*.xml", true, false);
        for (int i = 0; i < files.GetSize(); ++i) {
            std::unique_ptr<CTSYThemeData> pTheme = ReadThemeFile(files[i].GetFilePath(), !bDefaultFound);
            if (!pTheme)
                continue;
            bDefaultFound = bDefaultFound || pTheme->m_IsDefault;
            // The last theme read under a name wins: a "Blue" in the second folder replaces the
            // "Blue" of the first and moves to the end of the list.
            DeleteListObject(m_Themes, FindTheme(pTheme->m_Name));
            m_Themes.AddTail(pTheme.release());
        }
    }
    return true;
}

void CTSYThemeManager::RemoveAll()
{
    DeleteAllObjects(m_Themes);
}

CTSYThemeData* CTSYThemeManager::FindTheme(const CString& strName) const
{
    for (auto* pTheme : ObjectsOf<CTSYThemeData>(m_Themes)) {
        if (pTheme->m_Name == strName)
            return pTheme;
    }
    return nullptr;
}

bool CTSYThemeManager::ApplyThemeToScreen(CTSYScreenBase* pScreen, const CTSYThemeData* pTheme,
                                          const CString& strProjectTheme) const
{
    if (!pScreen)
        return false;
    if (!pTheme)
        pTheme = FindTheme(strProjectTheme);
    if (!pTheme)
        return false;
    // A screen that overrides the project theme keeps its style, and the result is still true.
    if (!pScreen->m_OverrideProjTheme)
        pScreen->m_StyleData = pTheme->m_Style;
    return true;
}

bool CTSYThemeManager::ApplyThemeToAllScreens(const CString& strName, CString& strProjectTheme,
                                              const std::vector<CObList*>& screenLists, bool bSayMissing) const
{
    const CTSYThemeData* pTheme = FindTheme(strName.IsEmpty() ? strProjectTheme : strName);
    if (!pTheme) {
        // The caller's project theme name is changed here, even when the default theme turns out
        // not to be loaded either. A theme found at the first attempt leaves that name as it was.
        strProjectTheme = kDefaultThemeName;
        pTheme = FindTheme(strProjectTheme);
    }
    if (!pTheme) {
        if (bSayMissing)
            GetUserInterface().MessageBox(CString("Error: ") + kMissingThemeText, "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    for (CObList* pList : screenLists) {
        if (!pList)
            continue;
        for (auto* pScreen : ObjectsOf<CTSYScreenBase>(*pList))
            ApplyThemeToScreen(pScreen, pTheme, strProjectTheme);
    }
    return true;
}

CString CTSYThemeManager::GetThemeFilePath(const CString& strName, BOOL bDoNotResolve,
                                           const CString& strProjectTheme) const
{
    const CTSYThemeData* pTheme = bDoNotResolve || strName.IsEmpty() ? nullptr : FindTheme(strProjectTheme);
    // Only a plain file name is looked up: a path in a style never reaches outside the theme's folder.
    if (!pTheme || !IsPlainFileName(strName))
        return strName;
    // The file in the project theme's folder is used only if it exists; otherwise the name comes
    // back as it was given.
    const CString strPath = JoinPath(pTheme->m_strThemeFolder, strName);
    return IsExistingFile(strPath) ? strPath : strName;
}

bool CTSYThemeManager::SaveTheme(CTSYThemeData* pTheme)
{
    m_strLastError.Empty();
    if (!pTheme)
        return false;
    // The folder is not created here; PrepareNewTheme does that for new themes.
    if (!IsExistingFolder(pTheme->m_strThemeFolder)) {
        m_strLastError = "Could not locate theme folder: " + Quoted(pTheme->m_strThemeFolder);
        return false;
    }
    CXMLDocument doc;
    if (!doc.InsertElement(kThemeElement) || !pTheme->WriteXML(doc) || !doc.SaveFile(pTheme->m_strThemeFile)) {
        m_strLastError = "Could not write theme file: " + Quoted(pTheme->m_strThemeFile);
        return false;
    }
    return true;
}

void CTSYThemeManager::DeleteTheme(CTSYThemeData* pTheme)
{
    if (!pTheme || !m_Themes.Find(pTheme))
        return;
    // Copied now, because the theme is freed before its files are removed.
    const CString strFolder = pTheme->m_strThemeFolder;
    const CString strFile = pTheme->m_strThemeFile;
    // Must be decided while the theme is still alive. A theme file lying directly in a themes
    // folder does not count as having its own folder, since that folder is not strictly below
    // itself, and so the whole themes folder is not emptied.
    const bool bOwnFolder = IsInsideThemesFolder(strFolder) && !SharesFolderWithOtherTheme(pTheme);
    // Takes out every entry for this pointer, so that none is left dangling after the delete.
    for (POSITION pos = m_Themes.Find(pTheme); pos; pos = m_Themes.Find(pTheme))
        m_Themes.RemoveAt(pos);
    delete pTheme;
    if (bOwnFolder) {
        DeleteMatching(strFolder, "*.*", TRUE);
        (void)RemoveDirectoryA(strFolder);  // a folder that still holds subfolders stays
        return;
    }
    // A theme without a folder of its own takes only its file with it.
    if (IsInsideThemesFolder(strFile))
        (void)DeleteFileA(strFile);
}

bool CTSYThemeManager::CreateThemeFromTheme(const CTSYThemeData* pSource, const CString& strName)
{
    m_strLastError.Empty();
    CString strFolder;
    CString strFile;
    if (!pSource || !PrepareNewTheme(strName, strFolder, strFile))
        return false;
    auto pTheme = std::make_unique<CTSYThemeData>(*pSource);
    CVLCopyFiles copy;
    copy.m_strSource = JoinPath(pSource->m_strThemeFolder, "*.*");
    copy.m_strDestination = strFolder + "/";
    copy.m_bOverwrite = TRUE;
    copy.m_bContinueOnError = TRUE;
    (void)copy.Run();  // a missing image shows in the theme, not as a failure to create it
    // The copying brought the source's theme file along. It has to go before SaveTheme runs, as
    // the mask would match the new theme's file as well.
    DeleteMatching(strFolder, "*.xml", FALSE);
    pTheme->m_IsDefault = FALSE;
    pTheme->m_strThemeFolder = strFolder;
    pTheme->m_strThemeFile = strFile;
    pTheme->m_Name = strName;
    // On failure the unique_ptr frees the theme; on success release hands it to the list, and
    // RemoveAll deletes it later.
    if (!SaveTheme(pTheme.get()))
        return false;
    m_Themes.AddTail(pTheme.release());
    return true;
}

bool CTSYThemeManager::CreateThemeFromScreen(const CStyleData* pStyle, const CString& strName,
                                             const CString& strProjectTheme)
{
    m_strLastError.Empty();
    CString strFolder;
    CString strFile;
    if (!pStyle || !PrepareNewTheme(strName, strFolder, strFile))
        return false;
    auto pTheme = std::make_unique<CTSYThemeData>();
    pTheme->m_Style = *pStyle;
    pTheme->m_Name = strName;
    pTheme->m_strThemeFile = strFile;
    pTheme->m_strThemeFolder = strFolder;
    // Refers to the new theme's copy of the style, so the image names rewritten below do not
    // change the caller's style.
    CStyleData& style = pTheme->m_Style;
    for (CString* pImage : {&style.m_TBIMG, &style.m_SBIMG, &style.m_BDIMG}) {
        if (pImage->IsEmpty())
            continue;
        // An image name is resolved through the project theme, the file is copied, and only its
        // plain name is kept: art/logo.png becomes logo.png in the new folder, where
        // GetThemeFilePath can find it. Unlike in CreateThemeFromTheme, one failed copy ends the
        // creation.
        const CString strSource = GetThemeFilePath(*pImage, FALSE, strProjectTheme);
        const CString strImageName = GetNamePart(strSource);
        const CString strTarget = JoinPath(strFolder, strImageName);
        if (!IsPlainFileName(strImageName) || !CopyOneFile(strSource, strTarget)) {
            m_strLastError.Format("Failed to copy file: %s > %s", strSource.GetString(), strTarget.GetString());
            return false;
        }
        *pImage = strImageName;
    }
    if (!SaveTheme(pTheme.get()))
        return false;
    m_Themes.AddTail(pTheme.release());
    return true;
}

bool CTSYThemeManager::PrepareNewTheme(const CString& strName, CString& strFolder, CString& strFile)
{
    // The name serves as both folder and file name, so "Blue" gives Blue/Blue.xml below the user
    // themes folder; a name with path parts would lead elsewhere.
    if (!IsPlainFileName(strName)) {
        m_strLastError = "Invalid theme name: " + Quoted(strName);
        return false;
    }
    strFolder = JoinPath(TrimTrailingSeparators(m_strUserThemesFolder), strName);
    strFile = JoinPath(strFolder, strName + ".xml");
    if (m_strUserThemesFolder.IsEmpty() || !CreateDirectoryTree(strFolder)) {
        m_strLastError.Format("Failed to create folder: %s", strFolder.GetString());
        return false;
    }
    return true;
}

bool CTSYThemeManager::IsInsideThemesFolder(const CString& strPath) const
{
    // Both sides are made canonical, so that dots or links in a path do not hide where it really
    // leads.
    const fs::path path = Canonical(strPath);
    if (!m_strUserThemesFolder.IsEmpty() && IsBelow(path, Canonical(m_strUserThemesFolder)))
        return true;
    for (POSITION pos = m_LoadedFolders.GetHeadPosition(); pos;)
        if (IsBelow(path, Canonical(m_LoadedFolders.GetNext(pos))))
            return true;
    return false;
}

bool CTSYThemeManager::SharesFolderWithOtherTheme(const CTSYThemeData* pTheme) const
{
    const fs::path folder = Canonical(pTheme->m_strThemeFolder);
    for (const auto* pOther : ObjectsOf<const CTSYThemeData>(m_Themes)) {
        // Canonical paths are compared, so two spellings of one folder count as shared and
        // DeleteTheme leaves the other theme's files alone.
        if (pOther != pTheme && Canonical(pOther->m_strThemeFolder) == folder)
            return true;
    }
    return false;
}
