/*
 * Holds the open project and takes it through opening, saving, starting afresh, autosaving and
 * previewing. Opening parses the file while the former project is still in place, keeps a binary
 * copy of that project in memory, empties the document, fills m_Parts and then brings theme,
 * languages and undo state into line; a failure after the emptying goes back to the copy. Saving
 * runs from DoSave through OnSaveDocument and SaveProject to WriteProjectFile, and autosave joins
 * that path at SaveProject. Most queries read m_Parts, and those that expand paths also depend on
 * m_BuildConstants, which RefreshBuildConstants must have filled beforehand.
 */
#include "document/DesignDoc.h"

#include "common/ArchiveCopy.h"
#include "common/ObjectListFunctions.h"
#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLEvent.h"
#include "common/VLStringSearchReplace.h"
#include "common/VLUniqueNameGenerator.h"
#include "common/VersionCompare.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "document/AutoSaveCopies.h"
#include "document/ClassRegistration.h"
#include "document/DocumentPaths.h"
#include "document/IDesignFileView.h"
#include "document/ProjectParts.h"
#include "document/TSYDocSerializeData.h"
#include "document/TSYXMLDocumentSerializer.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/FileVersionInfo.h"
#include "platform/win32/WindowsFolders.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "project/PrimerFile.h"
#include "project/SessionVar.h"
#include "project/SetupFileData.h"
#include "project/TSYFilesFilter.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYPackage.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"
#include "screens/XmlScreenLists.h"
#include "scripting/ActionPluginInfo.h"
#include "shell/AppProfile.h"
#include "shell/DesignAppState.h"
#include "shell/DirectoryManager.h"
#include "shell/ProgramVersion.h"
#include "shell/RecentFileList.h"

#include <algorithm>
#include <ctime>
#include <future>

IMPLEMENT_DYNCREATE(CDesignDoc, CDocument)

CDesignDoc* g_pDesignDoc = nullptr;

namespace {

// Reads and checks the file, on another thread where possible. The serializer and the XML document
// are captured by reference, so both must outlive the future and stay untouched by the caller
// until get() returns; the path is copied.
std::future<bool> StartReading(CTSYXMLDocumentSerializer& serializer, CXMLDocument& xml, const CString& strPath)
{
    // Without a thread to be had, the read waits for get().
    return std::async(std::launch::async | std::launch::deferred, [&serializer, &xml, strPath] {
        return serializer.ReadFile(strPath, xml) && serializer.CheckDocument(xml);
    });
}

// A static inside a function exists from the first call on, so the maker can be set before there
// is any document. Until it is set it is empty, which LoadImporters takes as no importers.
CDesignDoc::CImportManagerMaker& ImportManagerMaker()
{
    static CDesignDoc::CImportManagerMaker s_maker;
    return s_maker;
}

// Written first in the binary form and compared on reading. Changing it or the version makes
// Serialize refuse the copies written before.
constexpr int kSignature = 7;
constexpr int kVersion = 0;
constexpr int kArchiveBuffer = 4096;
constexpr int kPreviewGrowBytes = 8192;
constexpr const char* kPreferencesSection = "Preferences";
constexpr const char* kHelpFileName = "tsy80.chm";
constexpr const char* kDefaultConfigName = "Default";
constexpr const char* kFontDataPattern = "setup%d.ttf";
// The primary language number of English in Windows language identifiers. Paired with a secondary
// list holding just 0, it finds English in the language map.
constexpr int kEnglishPrimary = 9;
constexpr const char* kExitCall = "Application.Exit()";
constexpr const char* kExitCallUpgraded = "Application.Exit(EXIT_REASON_USER_ABORTED)";
constexpr const char* kUpgradeExitCallsUpTo = "7.0.2.0";
constexpr const char* kOldestDetailLevelVersion = "7.0.0.0";
constexpr const char* kAutoSaveFolder = "Autosave";

// The built-in folder variables offered as destinations, in this order.
constexpr const char* kFolderVariables[] = {
    "%AppFolder%",
    "%ApplicationDataFolder%",
    "%ApplicationDataFolderCommon%",
    "%AppShortcutFolderName%",
    "%AppDrive%",
    "%CommonDocumentsFolder%",
    "%CommonFilesFolder%",
    "%CompanyName%",
    "%Copyright%",
    "%DAOPath%",
    "%DesktopFolder%",
    "%DesktopFolderCommon%",
    "%FontsFolder%",
    "%MyDocumentsFolder%",
    "%MyMusicFolder%",
    "%MyMusicFolderCommon%",
    "%MyPicturesFolder%",
    "%MyPicturesFolderCommon%",
    "%MyVideosFolder%",
    "%MyVideosFolderCommon%",
    "%SourceFolder%",
    "%SourceDrive%",
    "%SourceFilename%",
    "%StartFolder%",
    "%StartFolderCommon%",
    "%StartProgramsFolder%",
    "%StartProgramsFolderCommon%",
    "%StartupFolder%",
    "%StartupFolderCommon%",
    "%SystemFolder%",
    "%SystemDrive%",
    "%TempFolder%",
    "%TempLaunchFolder%",
    "%WindowsFolder%",
};

bool IsReadOnlyFile(const CString& strPath)
{
    // A missing file gives INVALID_FILE_ATTRIBUTES, which has all bits set and would otherwise
    // pass as read-only.
    const DWORD dwAttributes = GetFileAttributesA(strPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY);
}

int Say(const CString& strText, const char* pszCaption, UINT nType)
{
    return GetUserInterface().MessageBox(strText, pszCaption, nType);
}

// Compares the name part without regard to case and also asks for the m_VLReq mark, so a user's
// own script of the same name does not count as the default one.
bool HasDefaultInclude(const CGlobalIncludeFileList& list)
{
    for (const CGlobalIncludeLuaFile* pFile : ObjectsOf<const CGlobalIncludeLuaFile>(list))
        if (pFile->m_VLReq &&
            GetNamePart(pFile->m_Filename).CompareNoCase(CGlobalIncludeFileList::kDefaultIncludeName) == 0)
            return true;
    return false;
}

// Keeps the order of first appearance. The search is linear, so the cost grows with the square of
// the number of distinct texts.
void AppendOnce(CStringList& list, const CString& str)
{
    if (!list.Find(str))
        list.AddTail(str);
}

// Whole seconds; the fraction that a FILETIME carries is dropped.
CTime TimeFromFileTime(const FILETIME& ft)
{
    return CTime(static_cast<std::time_t>(TimespecFromFileTime(ft).tv_sec));
}

CString LocalTimeText(const char* pszFormat, std::time_t tNow)
{
    std::tm local{};
    char szText[64] = {};
    // strftime returns 0 when the result does not fit, and the buffer is then not to be used, so
    // the caller gets an empty text.
    if (!localtime_r(&tNow, &local) || std::strftime(szText, sizeof(szText), pszFormat, &local) == 0)
        return CString();
    return szText;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Construction and emptying

CDesignDoc::CDesignDoc() : CDesignDoc(CDirectoryManager::Get()) {}

// Has to be called before a document is constructed, because the maker is consulted during
// construction.
void CDesignDoc::SetImportManagerMaker(CImportManagerMaker maker)
{
    ImportManagerMaker() = std::move(maker);
}

CDesignDoc::CDesignDoc(const CDirectoryManager& dirs)
    : CUndo(kUndoLevels, kUndoGrowBytes),
      m_ThemeManager(dirs.GetAppFolder(APP_FOLDER_USER_THEMES)),
      m_Preferences(dirs.GetAppFile(APP_FILE_PREFERENCES)),
      m_Dirs(dirs)
{
    Construct();
}

// Loads what outlives single projects: preferences, themes, languages, action templates, plugins,
// filters and importers. No project is created here; that is left to OnNewDocument or
// OnOpenDocument.
void CDesignDoc::Construct()
{
    // The document constructed last becomes the one reached through the global pointer and the
    // screens' document pointer, already before the loading below begins.
    g_pDesignDoc = this;
    SetScreenDocument(this);
    m_bStartPending = 1;
    const CAppProfile& profile = GetAppProfile();
    m_strCurrentFilter = profile.GetProfileString(kPreferencesSection, "CurrentFilter", "");
    m_bFilterOn = profile.GetProfileInt(kPreferencesSection, "FilterOn", 0);
    // The preferences first: they name the folder that stands for the Windows drive without Wine.
    (void)m_Preferences.Load();
    // InitSystemFolders stores the Windows and System paths right after this, so a fallback set
    // later would not reach the stored copies.
    SetWindowsDriveFallback(m_Preferences.m_WindowsDriveFolder);
    InitSystemFolders();
    LoadThemes();
    // Names the file of default variables; InitNewProject is what asks for the defaults to be
    // loaded.
    m_Parts.m_SessionVars.SetDefaultsPath(m_Dirs.GetAppFile(APP_FILE_DEFAULT_SESSION_VARS));
    LoadLanguageMap();
    if (!m_ActionTemplates.LoadFromFolder(m_Dirs.GetAppFolder(APP_FOLDER_ACTIONS)))
        Say("Failed to initialize action templates.", "Error", MB_OK | MB_ICONWARNING);
    (void)m_HelpTopics.LoadTopicMap(m_Dirs.GetAppFile(APP_FILE_HELP_MAP), kHelpFileName,
                                    m_Dirs.GetAppFile(APP_FILE_HELP));
    m_FontManager.SetDataFilePattern(kFontDataPattern);
    m_ActionPlugins.LoadPlugins(m_Dirs.GetAppFolder(APP_FOLDER_PLUGINS));
    LoadFilters();
    LoadImporters();
    m_bCapturingScreen = 0;
    m_strLastActionCategory.Empty();
}

// Program themes, then the user's, then the preference's further folders.
void CDesignDoc::LoadThemes()
{
    CStringList folders;
    // SplitString empties its list first, so the preference's folders go in before the two
    // built-in ones are put in front. For "D:\A;D:\B" the order ends as program themes, user
    // themes, D:\A, D:\B.
    SplitString(m_Preferences.m_AdditionalThemesFolder, ';', folders);
    folders.AddHead(m_Dirs.GetAppFolder(APP_FOLDER_USER_THEMES));
    folders.AddHead(m_Dirs.GetAppFolder(APP_FOLDER_THEMES));
    (void)m_ThemeManager.LoadThemes(folders);
}

void CDesignDoc::LoadLanguageMap()
{
    if (!m_LanguageMapManager.LoadLanguageMap(m_Dirs.GetAppFile(APP_FILE_LANGUAGE_MAP))) {
        Say("Failed to Read Language Map", m_LanguageMapManager.GetErrorText(), MB_OK | MB_ICONERROR);
        // Without a map there is nothing to match language files against. Construction goes on,
        // and EnsureProjectLanguage reports the lack when a project without languages is opened.
        return;
    }
    m_LanguageMapManager.FindLanguageFiles(m_Dirs.GetAppFolder(APP_FOLDER_LANGUAGES));
}

void CDesignDoc::LoadFilters()
{
    m_FilterManager.LoadStartupFilters(m_Dirs.GetAppFile(APP_FILE_USER_FILTERS),
                                       m_Dirs.GetAppFile(APP_FILE_DEFAULT_FILTERS));
}

void CDesignDoc::LoadImporters()
{
    const CImportManagerMaker& maker = ImportManagerMaker();
    // The maker may be unset or may return null; in both cases nothing is loaded here.
    if (maker && (m_ImportManager = maker()))
        (void)m_ImportManager->LoadImporters(m_Dirs.GetAppFolder(APP_FOLDER_IMPORTERS));  // no folder: no importers
}

// Emptying the contents also writes the filter choice to the profile. The two global pointers are
// cleared only where they still name this document, as a later one may have taken them over.
CDesignDoc::~CDesignDoc()
{
    DeleteContents();
    if (GetScreenDocument() == this)
        SetScreenDocument(nullptr);
    if (g_pDesignDoc == this)
        g_pDesignDoc = nullptr;
}

// Empties the project but keeps what Construct loaded for the program. It runs for a new project,
// during an open, again when a failed open is undone, and at destruction, so it has to work on a
// document that is already empty.
void CDesignDoc::DeleteContents()
{
    CAppProfile& profile = GetAppProfile();
    // The filter choice outlives projects; a profile that cannot be written keeps the old choice.
    if (profile.WriteProfileString(kPreferencesSection, "CurrentFilter", m_strCurrentFilter))
        (void)profile.WriteProfileInt(kPreferencesSection, "FilterOn", m_bFilterOn);
    m_Parts.Clear();
    m_FontManager.Clear();
    m_BuildConstants.RemoveAll();
    m_ImageList.RemoveAll();
    m_Activity.End();
    m_Parts.m_DuringScreens.Reset();
    CDocument::DeleteContents();
}

// ---------------------------------------------------------------------------------------------------
// Binary form and memory copies

void CDesignDoc::Serialize(CArchive& ar)
{
    // The three header values are read below in the order and width they are written here; a
    // change on one side needs the same on the other.
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(kSignature) << static_cast<std::int32_t>(kVersion) << CString(kProductName);
    } else {
        std::int32_t nSignature = 0;
        std::int32_t nVersion = 0;
        CString strProduct;
        ar >> nSignature >> nVersion >> strProduct;
        if (nSignature != kSignature) {
            CString strText;
            strText.Format(
                "This is not a valid Tessaly %s project file.\nUse the Project Converter to update your project.",
                "8.0");
            Say(strText, "Error", MB_OK | MB_ICONERROR);
            // Leaves before m_Parts is read, so a copy with a foreign signature changes none of
            // the parts.
            return;
        }
        if (nVersion != kVersion) {
            Say("Unrecognized project file version.", "Error", MB_OK | MB_ICONERROR);
            return;
        }
    }
    m_Parts.Serialize(ar);
}

// Writes the whole project in binary form to memory. ReplaceContents keeps such a copy while it
// tries another project.
bool CDesignDoc::SaveToMemFile(CMemFile& file)
{
    file.SeekToBegin();
    // The file may hold an earlier and longer copy, whose tail would otherwise stay behind the new
    // one.
    file.SetLength(0);
    CArchive ar(&file, CArchive::store, kArchiveBuffer);
    return SerializeSafely(*this, ar);
}

// The counterpart of SaveToMemFile. It does not empty the document itself; RestoreAfterFailedOpen
// does that before calling.
bool CDesignDoc::LoadFromMemFile(CMemFile& file)
{
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, kArchiveBuffer);
    const bool bRead = SerializeSafely(*this, ar);
    // The copy already lists the default script when it was made of a whole project.
    if (!HasDefaultInclude(m_Parts.m_GlobalIncludes))
        m_Parts.m_GlobalIncludes.AddDefaultIncludes();
    // The result tells about the read alone; the default script is looked after in either case.
    return bRead;
}

// Gives the first registered view of the kind, or null when none is registered, so callers have to
// test the result.
IDesignFileView* CDesignDoc::FindDesignViewById(int nKind) const
{
    for (IDesignFileView* pView : m_DesignViews)
        if (pView->GetViewKind() == nKind)
            return pView;
    return nullptr;
}

// Null and repeated registrations are ignored. The list holds plain pointers that
// FindDesignViewById follows, so a view must be removed before it is destroyed.
void CDesignDoc::AddDesignView(IDesignFileView* pView)
{
    if (pView && std::find(m_DesignViews.begin(), m_DesignViews.end(), pView) == m_DesignViews.end())
        m_DesignViews.push_back(pView);
}

void CDesignDoc::RemoveDesignView(IDesignFileView* pView)
{
    std::erase(m_DesignViews, pView);
}

// Taken once, at construction; later code compares paths with these stored texts.
void CDesignDoc::InitSystemFolders()
{
    m_strWindowsFolder = GetWindowsFolderPath();
    m_strSystemFolder = GetSystemFolderPath();
    m_strProgramFolder = TrimTrailingSeparators(m_Dirs.GetProgramFolder());
    m_strProgramVersion = kProgramVersion;
}

// Pieces are trimmed and empty ones are kept: "a; b;" split at ';' gives "a", "b" and an empty
// text. An empty input gives no piece at all, and earlier contents of the list are lost.
void CDesignDoc::SplitString(const CString& strText, char chDelimiter, CStringList& list)
{
    list.RemoveAll();
    if (strText.IsEmpty())
        return;
    // The last piece has no delimiter behind it, so the loop ends from inside, after that piece
    // has been added.
    for (int nStart = 0;;) {
        const int nFound = strText.Find(chDelimiter, nStart);
        CString strPiece = nFound < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nFound - nStart);
        list.AddTail(strPiece.Trim());
        if (nFound < 0)
            return;
        nStart = nFound + 1;
    }
}

// ---------------------------------------------------------------------------------------------------
// Opening and saving

BOOL CDesignDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // A null path is treated as an empty one.
    const CString strPath = lpszPathName ? lpszPathName : "";
    const CDesignAppState& app = GetDesignAppState();
    if (!app.m_bUnattended && IsReadOnlyFile(strPath) && !ConfirmOpenReadOnly(strPath))
        return FALSE;
    // Asked once and used for the whole open, so the steps below agree even if the file appears or
    // vanishes meanwhile.
    const bool bExists = IsExistingPath(strPath);
    // An unattended build never builds an empty project in place of a missing one.
    if (app.m_bUnattended && !bExists) {
        ReportOpenFailure("File not found.", strPath);
        return FALSE;
    }
    if (!ReplaceContents(strPath, bExists))
        return FALSE;
    if (!bExists)
        StartMissingProject(strPath);
    // Done after both ways of filling the project, the loaded one and the freshly started one.
    m_Parts.m_SessionVars.AddBuiltInVariables();
    // Reached after the contents are in place, so a failed open does not put its path on the
    // project that was restored.
    SetPathName(strPath);
    AddRecentFile(strPath);
    ApplyOpenedProject();
    return TRUE;
}

// The parsed file and the backup of the project that was open are let go on the way out, before the
// opened project's first undo checkpoint is taken beside it.
bool CDesignDoc::ReplaceContents(const CString& strPath, bool bExists)
{
    // Binds the serializer to this document's parts; ParseDocument later writes the records
    // straight into them.
    CTSYDocSerializeData data(m_Parts);
    CTSYXMLDocumentSerializer serializer;
    serializer.SetData(&data);
    CXMLDocument xml;
    // The file is read and parsed while the project that was open is kept and set aside: the read touches
    // none of the parts the serializer is bound to. Declared last, the read is waited for on every way out.
    std::future<bool> reading = bExists ? StartReading(serializer, xml, strPath) : std::future<bool>();
    // A failed open gives back the project that was open, so no later Save writes an emptied one.
    CMemFile backup(kUndoGrowBytes);
    // Taken while the former project is whole. If the copy cannot be made, the failure path is
    // given null and starts an untitled project instead.
    const bool bBackup = SaveToMemFile(backup);
    // Read now because loading clears the flag; the restore puts this value back.
    const BOOL bWasModified = IsModified();
    // A file that is no project is refused before the open project is let go: the box says why over the
    // project as it was.
    if (bExists && !reading.get()) {
        // get() has waited for the read, so from here on the serializer and the XML document
        // belong to this thread alone.
        ReportOpenFailure(serializer.GetError(), strPath);
        return false;
    }
    // The views drop their items before DeleteContents removes the file entries, so no row is left
    // standing for an entry that is gone. A kind without a registered view is passed over.
    for (int nKind : {DESIGN_VIEW_ARCHIVE_FILES, DESIGN_VIEW_EXTERNAL_FILES})
        if (IDesignFileView* pView = FindDesignViewById(nKind))
            pView->DeleteAllItems();
    DeleteContents();
    GetUserInterface().SetStatusText("Loading project...");
    // ParseDocument is evaluated first, as an argument, and fills the emptied parts. LoadProject
    // then judges the result and may refuse it even though the parse succeeded.
    if (bExists && !LoadProject(serializer, serializer.ParseDocument(xml), strPath)) {
        GetUserInterface().SetStatusText("Ready");
        RestoreAfterFailedOpen(bBackup ? &backup : nullptr, bWasModified);
        return false;
    }
    // Also true for a path that does not exist. The document is then empty, and OnOpenDocument
    // goes on to StartMissingProject.
    return true;
}

bool CDesignDoc::ConfirmOpenReadOnly(const CString& strPath)
{
    CString strText;
    strText.Format("The file \"%s\" is read-only.\nYou will not be able to save changes made to this file.  "
                   "Are you sure that you want to open this file?",
                   strPath.GetString());
    return Say(strText, "File is Read-Only", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// The project that was open comes back as it was; when even that fails, a clean untitled one.
void CDesignDoc::RestoreAfterFailedOpen(CMemFile* pBackup, BOOL bWasModified)
{
    // The failed load may have filled some of the parts, and these must not mix with the restored
    // ones.
    DeleteContents();
    if (pBackup && LoadFromMemFile(*pBackup)) {
        SetModifiedFlag(bWasModified);
        return;
    }
    // Emptied again, since a restore that broke off halfway may also have left parts behind.
    DeleteContents();
    InitNewProject();
    SetPathName("");
    SetModifiedFlag(FALSE);
}

// The designer starts a new project under the name, to be created by the first save.
void CDesignDoc::StartMissingProject(const CString& strPath)
{
    // Reached with a user present, because OnOpenDocument has already refused a missing file in an
    // unattended run. The path is set by OnOpenDocument afterwards.
    CString strText;
    strText.Format("Failed to find project file: %s", strPath.GetString());
    Say(strText, "Notice", MB_OK | MB_ICONWARNING);
    GetUserInterface().SetStatusText("Ready");
    InitNewProject();
}

// What every open does once the project's records are in place.
void CDesignDoc::ApplyOpenedProject()
{
    ApplyProjectTheme();
    m_ActionTemplates.LoadPluginActions(m_Parts.m_ProjectData.m_ActionPlugins, m_ActionPlugins);
    // Comes before SyncScreenLanguages, which fits the screens and packages to the list settled
    // here.
    EnsureProjectLanguage();
    SyncScreenLanguages();
    GetUserInterface().SetStatusText("Ready");
    // The steps above adjust the project without any edit by the user, so the flag is cleared
    // after them and not before.
    SetModifiedFlag(FALSE);
    ClearUndo();
    // The first checkpoint holds the adjusted project. As the undo history was just cleared, undo
    // cannot lead back into the project that was open before.
    CheckPoint();
    m_ScreenDlgState.fill(-1);
    WarnObsoletePlugins();
}

void CDesignDoc::AddRecentFile(const CString& strPath)
{
    // The stored list is read first, so the new path joins it and does not replace it.
    CRecentFileList recent(GetAppProfile());
    recent.Load();
    recent.Add(strPath);
}

// With a user present the reason is shown in a box. An unattended run writes a line naming the
// file and sets the exit code instead, because a box would wait for an answer nobody gives.
void CDesignDoc::ReportOpenFailure(const CString& strText, const CString& strPath)
{
    CDesignAppState& app = GetDesignAppState();
    if (!app.m_bUnattended) {
        Say(strText, "Error Loading Document", MB_OK | MB_ICONERROR);
        return;
    }
    CString strLine;
    strLine.Format("Error (-4): Unattended build failed.  Could not open project file: %s", strPath.GetString());
    app.WriteStdOutLine(strLine);
    app.m_nExitCode = UNATTENDED_NO_PROJECT;
}

// An unattended build of a project whose file held characters the code page lacks would build other
// paths and texts ("?" for each): an output folder "out-?" is a new folder, not the one the file names.
bool CDesignDoc::AcceptsLostCharacters(int nLost, const CString& strPath)
{
    CDesignAppState& app = GetDesignAppState();
    // With a user present the loss is accepted here without a message; in an unattended run one
    // lost character is enough to refuse the project.
    if (nLost == 0 || !app.m_bUnattended)
        return true;
    CString strLine;
    strLine.Format("Error (-4): Unattended build failed.  The project file holds %d character(s) that the code page "
                   "cannot hold: %s",
                   nLost, strPath.GetString());
    app.WriteStdOutLine(strLine);
    app.m_nExitCode = UNATTENDED_NO_PROJECT;
    return false;
}

// Judges and upgrades a project that ParseDocument has already put into the parts. A false result
// makes ReplaceContents bring back the former project.
bool CDesignDoc::LoadProject(const CTSYXMLDocumentSerializer& serializer, bool bLoaded, const CString& strPath)
{
    if (bLoaded && !AcceptsLostCharacters(serializer.GetUnconvertedCount(), strPath))
        return false;
    if (bLoaded) {
        // Applies to files of exactly this version whose detail level is none; they get the errors
        // level, and other versions keep what they state.
        if (serializer.GetFileVersion() == kOldestDetailLevelVersion &&
            m_Parts.m_ProjectData.m_ActionDetailLevel == ACTION_DETAIL_NONE)
            m_Parts.m_ProjectData.m_ActionDetailLevel = ACTION_DETAIL_ERRORS;
        // A result below 1 means older or equal, so the limit version is upgraded as well.
        if (CompareVersionStrings(m_Parts.m_ProjectData.m_ProjFileSavedVer, kUpgradeExitCallsUpTo) < 1)
            UpgradeScreenScripts();
    } else {
        ReportOpenFailure(serializer.GetError(), strPath);
    }
    SetModifiedFlag(FALSE);
    return bLoaded;
}

// The replacement does not contain the searched text, because its parentheses are no longer empty.
// Running this over an upgraded script therefore changes nothing.
void UpgradeScreenExitCalls(CTSYScreenBase& screen)
{
    CVLStringSearchReplace replacer;
    for (CVLEvent* pEvent : ObjectsOf<CVLEvent>(screen.m_Events))
        replacer.ReplaceInPlace(pEvent->m_Script, kExitCall, kExitCallUpgraded, FALSE);
}

void CDesignDoc::UpgradeScreenScripts()
{
    m_Parts.ForEachScreen(UpgradeScreenExitCalls);
}

// Leaves the project with at least one language and one marked as default, and brings the stored
// entries up to date with the program's language map. If the list is empty and the map lacks
// English, it warns and leaves the list empty.
void CDesignDoc::EnsureProjectLanguage()
{
    if (m_Parts.m_Languages.IsEmpty()) {
        CByteArray secondary;
        secondary.Add(0);
        const CTSYLanguageMap* pEnglish = m_LanguageMapManager.FindLanguage(kEnglishPrimary, secondary);
        if (!pEnglish) {
            Say("There are no languages in your project and the English language map\r\ncould not be found. "
                "Please re-install Tessaly and try again.",
                "Error", MB_OK | MB_ICONWARNING);
            return;
        }
        // A copy, because the project deletes its own language objects while the map keeps its
        // entry.
        auto* pLanguage = new CTSYLanguageMap(*pEnglish);
        pLanguage->m_Default = TRUE;
        m_Parts.m_Languages.AddTail(pLanguage);
    }
    // The list is not empty at this point, so there is a head to mark when no entry carries the
    // default flag.
    if (!GetDefaultLanguage())
        static_cast<CTSYLanguageMap*>(m_Parts.m_Languages.GetHead())->m_Default = TRUE;
    for (CTSYLanguageMap* pLanguage : ObjectsOf<CTSYLanguageMap>(m_Parts.m_Languages)) {
        const CTSYLanguageMap* pKnown = m_LanguageMapManager.FindLanguage(pLanguage->m_Primary, pLanguage->m_Secondary);
        // A language the map does not know keeps the data stored in the project.
        if (!pKnown)
            continue;
        // The assignment below overwrites the flag too, and the choice of default belongs to the
        // project and not to the map.
        const BOOL bDefault = pLanguage->m_Default;
        *pLanguage = *pKnown;
        pLanguage->m_Default = bDefault;
    }
}

void CDesignDoc::WarnObsoletePlugins()
{
    // The notice changes nothing in the project, so an unattended run can leave it out.
    if (GetDesignAppState().m_bUnattended)
        return;
    CString strNames;
    for (POSITION pos = m_Parts.m_ProjectData.m_ActionPlugins.GetHeadPosition(); pos;) {
        const CActionPluginInfo* pPlugin =
            m_ActionPlugins.FindPlugin(m_Parts.m_ProjectData.m_ActionPlugins.GetNext(pos));
        // A plugin the project names but this installation lacks has no record to take a name from
        // and is passed over.
        if (!pPlugin)
            continue;
        const CString strName = pPlugin->GetPluginName();
        if (strName.CompareNoCase("XML") == 0)
            strNames += "XML\r\n";
        else if (strName.CompareNoCase("Crypto") == 0)
            strNames += "Crypto\r\n";
    }
    if (strNames.IsEmpty())
        return;
    Say("The following plugins are included in this project\r\nbut are no longer necessary because the actions they\r\n"
        "include are now built into this product:\r\n\r\n" +
            strNames +
            "\r\nAlthough the plugins will still work with this project\r\nit is better to remove them in order to "
            "save size in\r\n"
            "your setup executable. You can remove them from\r\nResources > Plugins.",
        "Notice", MB_OK | MB_ICONINFORMATION);
}

BOOL CDesignDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    const CString strPath = lpszPathName ? lpszPathName : "";
    // Stamped before writing, so the file carries it and LoadProject can later tell whether
    // scripts need upgrading. Autosave does not come through here and writes the stamp as it
    // stands.
    m_Parts.m_ProjectData.m_ProjFileSavedVer = m_strProgramVersion;
    return SaveProject(strPath, true);
}

// The options are set for the class as a whole and not per entry. Setting them before each write
// lets a changed preference take effect with the next save.
void CDesignDoc::ApplyFileXmlOptions() const
{
    SFileDataXmlOptions options;
    options.bSaveTimeStatInfo = m_Preferences.m_SaveFileTimeStatInfo != 0;
    options.bSaveVersionInfo = m_Preferences.m_SaveFileVersionInfo != 0;
    CSetupFileData::SetXmlOptions(options);
}

// Writes the parts to the path and touches neither the modified flag nor the document's path. A
// failure shows no box; the reason is kept in m_strLastSaveError for the caller.
bool CDesignDoc::WriteProjectFile(const CString& strPath)
{
    ApplyFileXmlOptions();
    CTSYDocSerializeData data(m_Parts);
    CTSYXMLDocumentSerializer serializer;
    serializer.SetData(&data);
    serializer.SetProductVersion(m_strProgramVersion);
    if (serializer.SaveFile(strPath))
        return true;
    m_strLastSaveError = serializer.GetError();
    return false;
}

// Adds the error box to WriteProjectFile. bClearModified is false for autosave copies, since the
// project file itself is then still behind the edits.
bool CDesignDoc::SaveProject(const CString& strPath, bool bClearModified)
{
    if (!WriteProjectFile(strPath)) {
        Say(m_strLastSaveError + "\r\n\r\nThe file on disk was left as it was.", "Error Saving Document",
            MB_OK | MB_ICONERROR);
        return false;
    }
    if (bClearModified)
        SetModifiedFlag(FALSE);
    return true;
}

// An empty name brings up the file dialog. bReplace decides whether the document takes on the
// chosen name or merely writes a copy under it.
BOOL CDesignDoc::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString strName = lpszPathName ? lpszPathName : "";
    if (strName.IsEmpty()) {
        CAppProfile& profile = GetAppProfile();
        SFileDialogRequest request;
        request.bOpen = false;
        request.bOverwritePrompt = true;
        request.strTitle = bReplace ? "Save As" : "Save Copy As";
        request.strDefaultExt = kProjectExtension;
        request.strInitialName.Format("Untitled.%s", kProjectExtension);
        request.strFilter.Format("Project Files (*.%s)|*.%s|All files (*.*)|*.*||", kProjectExtension,
                                 kProjectExtension);
        request.strInitialFolder = profile.GetProfileString("Defaults", "LastFileOpenDir", "NONE");
        // "NONE" is the default asked for above, so it means that no folder has been remembered
        // yet and the preference's project folder is used.
        if (request.strInitialFolder == "NONE")
            request.strInitialFolder = m_Preferences.m_ProjectsFolder;
        // The dialog is to start in this folder, so a missing one is created; if that fails, the
        // dialog is shown all the same.
        if (!IsExistingPath(request.strInitialFolder))
            (void)CreateDirectoryTree(request.strInitialFolder);
        std::vector<CString> paths;
        // Cancelling ends here, before a file is written or the remembered folder changes.
        if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
            return FALSE;
        strName = paths.front();
        (void)profile.WriteProfileString("Defaults", "LastFileOpenDir", GetFolderPart(strName));
    }
    // The save is atomic: a failure leaves the chosen file as it was, so nothing is deleted afterwards.
    BOOL bSaved = FALSE;
    {
        // The inner block limits the wait cursor to the save itself.
        CWaitCursor wait;
        bSaved = OnSaveDocument(strName);
    }
    if (!bSaved)
        return FALSE;
    // A copy leaves the document's path and the recent files as they were.
    if (bReplace) {
        SetPathName(strName);
        AddRecentFile(strName);
    }
    return TRUE;
}

// ---------------------------------------------------------------------------------------------------
// New project

BOOL CDesignDoc::OnNewDocument()
{
    // The base class empties the document, which InitNewProject relies on.
    if (!CDocument::OnNewDocument())
        return FALSE;
    InitNewProject();
    return TRUE;
}

// Fills an empty document with the defaults of a new project. It adds to the lists and does not
// clear them all, so the contents must have been deleted first, as happens on the three ways that
// lead here.
void CDesignDoc::InitNewProject()
{
    // Comes first for two reasons: it reloads the preferences that the autosave step reads, and it
    // sets the languages that the imported screens are fitted to.
    RebuildLanguageList();
    m_Parts.m_BuildConfigs.AddConfig(kDefaultConfigName);
    m_Parts.m_UninstallData.SetDefaults();
    (void)m_Parts.m_SessionVars.LoadDefaults();
    m_Parts.m_SessionVars.AddBuiltInVariables();
    m_Parts.m_GlobalIncludes.AddDefaultIncludes();
    AddDefaultScreens();
    // A new project looks as it will once saved and opened again.
    ApplyProjectTheme();
    m_ActionTemplates.LoadPluginActions(m_Parts.m_ProjectData.m_ActionPlugins, m_ActionPlugins);
    SetNewProjectInfo();
    ClearUndo();
    // The finished new project is the earliest state undo can return to.
    CheckPoint();
    // The timer is set when autosave is on and a timer is attached; otherwise it is left alone.
    if (m_Preferences.m_AutoSaveEnabled && m_pAutoSaveTimer)
        m_pAutoSaveTimer->SetAutoSaveTimer(m_Preferences.m_AutoSaveInterval);
    m_ScreenDlgState.fill(-1);
}

void CDesignDoc::SetNewProjectInfo()
{
    const CAppProfile& profile = GetAppProfile();
    m_Parts.m_ProjectData.m_ProjFileDesc = "New Project";
    m_Parts.m_ProjectData.m_ProjFileAuthor = profile.GetProfileString(kPreferencesSection, "LastAuthor", "");
    m_Parts.m_ProjectData.m_ProjFileCompany = profile.GetProfileString(kPreferencesSection, "LastCompany", "");
    m_Parts.m_ProjectData.m_ProjFileNotes.Empty();
    m_Parts.m_ProjectData.m_ProjFileCopyright.Format("Copyright %s %s",
                                                     LocalTimeText("%Y", std::time(nullptr)).GetString(),
                                                     m_Parts.m_ProjectData.m_ProjFileCompany.GetString());
    m_Parts.m_ProjectData.m_ProjFileURL = profile.GetProfileString(kPreferencesSection, "LastURL", "");
    m_Parts.m_ProjectData.m_ProjFileEmail = profile.GetProfileString(kPreferencesSection, "LastEmail", "");
    m_Parts.m_ProjectData.m_ProjFileCreatedVer = m_strProgramVersion;
    // Stays empty until OnSaveDocument stamps it.
    m_Parts.m_ProjectData.m_ProjFileSavedVer.Empty();
}

// Fills the screen lists from the default screens file. If that file is missing or unreadable, a
// warning is shown and the project starts without these screens.
void CDesignDoc::AddDefaultScreens()
{
    const CString strPath = m_Dirs.GetAppFile(APP_FILE_DEFAULT_SCREENS);
    auto warn = [&](const char* pszFormat) {
        CString strText;
        strText.Format(pszFormat, strPath.GetString());
        Say(strText, "Project Initialization Warning", MB_OK | MB_ICONWARNING);
    };
    if (!IsExistingPath(strPath))
        return warn("Could not add default screens. File not found:\r\n%s");
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return warn("Could not add default screens. Invalid XML file:\r\n%s");
    if (!doc.FindNextElement("TSY7DefaultScreens"))
        return warn("Could not add default screens. Invalid default screens file:\r\n%s");
    for (const SScreenStage& stage : m_Parts.ScreenStages()) {
        // Puts the search back to the first child, so the stages are found in whatever order the
        // file lists them.
        doc.ResetChildCursor();
        AddDefaultStageScreens(doc, stage.pszElement, stage.pScreens);
        // Some stages hold a single screen; further ones that the file names for them are deleted
        // again.
        if (stage.bOneScreen)
            KeepFirstListItem(stage.pScreens);
    }
}

void CDesignDoc::AddDefaultStageScreens(CXMLDocument& doc, const char* pszStage, CObList* pScreens)
{
    // A stage the file does not mention gets no default screens.
    if (!XmlEnterChildElem(doc, pszStage))
        return;
    const CString strFolder = TrimTrailingSeparators(m_Dirs.GetAppFolder(APP_FOLDER_SCREENS));
    while (doc.FindNextChildElement("ScreenName")) {
        // The screen "Welcome" is read from Welcome/Welcome.dat below the screens folder. A screen
        // that cannot be imported is left out and the rest still follow.
        const CString strName = doc.GetChildData();
        // A gallery name is a folder of its own: nothing that climbs out of the screens folder.
        if (strName.IsEmpty() || strName.FindOneOf("/\\") >= 0 || strName == "." || strName == "..")
            continue;
        (void)ImportScreenFile(pScreens, JoinPath(JoinPath(strFolder, strName), strName + ".dat"));
    }
    // Steps back out, so that the next stage is looked for at the same level.
    XmlLeaveElem(doc);
}

// Removes from the tail, so the first screen survives, and deletes the objects because the list
// owns them. A null list is ignored.
void CDesignDoc::KeepFirstListItem(CObList* pList)
{
    if (!pList)
        return;
    while (pList->GetCount() > 1)
        delete pList->RemoveTail();
}

// Reads the file in two passes: the first finds the screen's kind, which decides the class to
// create, and the second lets that object read itself. On failure the list stays as it was and the
// unfinished screen is freed.
bool CDesignDoc::ImportScreenFile(CObList* pScreens, const CString& strPath)
{
    CXMLDocument doc;
    if (!pScreens || !IsExistingPath(strPath) || !doc.LoadFile(strPath) || !doc.FindNextElement("TSY7ScreenData") ||
        !doc.FindNextChildElement("Screen") || !doc.EnterElement())
        return false;
    UINT nKind = 0;
    const bool bHasKind = XmlReadScreenKind(doc, nKind) != FALSE;
    XmlLeaveElem(doc);
    if (!bHasKind)
        return false;
    std::unique_ptr<CTSYScreenBase> pScreen(CreateScreenByType(nKind));
    // No screen is made for a kind the factory does not know.
    if (!pScreen)
        return false;
    // Reading the kind has moved the position into the screen element, so the search for the
    // second pass starts again from the top.
    doc.ResetPosition();
    if (!doc.FindNextElement("TSY7ScreenData") || !doc.FindNextChildElement("Screen") || !pScreen->ReadXML(doc, FALSE))
        return false;
    // Gathers the names already in the target list; uniqueness is kept within that list and not
    // across the stages.
    CStringList names;
    for (const CTSYScreenBase* pScreen : ObjectsOf<const CTSYScreenBase>(*pScreens))
        names.AddTail(pScreen->m_Name);
    pScreen->m_Name = CVLUniqueNameGenerator(" ", "", 2).MakeUnique(pScreen->m_Name, names);
    // The file name without its extension: "Welcome.dat" gives "Welcome". GetTemplateMessageFile
    // looks for message files under this name.
    CString strTemplate = GetNamePart(strPath);
    if (const int nDot = strTemplate.ReverseFind('.'); nDot >= 0)
        strTemplate = strTemplate.Left(nDot);
    pScreen->m_TemplateName = strTemplate;
    pScreen->SyncLanguages(m_Parts.m_Languages);
    // Ownership passes to the list, and the plain pointer serves for the step after it.
    CTSYScreenBase* pAdded = pScreen.release();
    pScreens->AddTail(pAdded);
    pAdded->AddItemMessageIDs();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Autosave

bool CDesignDoc::AutoSave()
{
    const CString strPath = GetPathName();
    // A project that has not been saved has no folder to put copies beside, so there is no
    // autosave for it.
    if (FindLastPathSeparator(strPath) < 0)
        return false;
    // For "/work/Setup.ty8" the copies go to "/work/Autosave".
    const CString strFolder = JoinPath(TrimTrailingSeparators(GetFolderPart(strPath)), kAutoSaveFolder);
    if (!IsExistingPath(strFolder) && !CreateDirectoryTree(strFolder))
        return false;
    const CString strCopy = JoinPath(strFolder, MakeAutoSaveName(std::time(nullptr)));
    // Passing false keeps the project marked as modified, because its own file has not been
    // written.
    if (!SaveProject(strCopy, false))
        return false;
    // Runs after the new copy is on disk, so a failed save does not cost an older one.
    PurgeAutoSaveCopies(strFolder, strCopy, m_Preferences.m_AutoSavePurgeLevel);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Queries on file entries and paths

void CDesignDoc::GetDestinationFolders(CStringList& list) const
{
    // Appends to the caller's list: first the destinations in use, without repeats, then the
    // built-in variables.
    for (const CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
        for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(*pList))
            AppendOnce(list, pEntry->m_Dest);
    for (const char* pszVariable : kFolderVariables)
        list.AddTail(pszVariable);
}

void CDesignDoc::GetFileDescriptions(CStringList& list) const
{
    for (const CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
        for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(*pList))
            AppendOnce(list, pEntry->m_Desc);
}

// Paths as they will be on the target system, hence the backslash whatever system the designer
// runs on.
void CDesignDoc::GetInstalledFilePaths(CStringList& list, bool bArchive) const
{
    for (const CSetupFileData* pEntry :
         ObjectsOf<const CSetupFileData>(bArchive ? m_Parts.m_ArchiveFiles : m_Parts.m_ExternalFiles)) {
        CString strPath;
        strPath.Format("%s\\%s", pEntry->m_Dest.GetString(), pEntry->m_FileName.GetString());
        AppendOnce(list, strPath);
    }
}

void CDesignDoc::GetFileCounts(double& dFiles, double& dFolderRefs, double& dSize) const
{
    dFiles = dFolderRefs = dSize = 0;
    for (const CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
        for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(*pList)) {
            // A folder reference is counted apart and adds nothing to the size here, whereas
            // GetTotalFileSize adds the size of all entries.
            if (pEntry->m_FldRef) {
                dFolderRefs += 1;
            } else {
                dFiles += 1;
                dSize += static_cast<double>(pEntry->m_Size);
            }
        }
}

ULONGLONG CDesignDoc::GetTotalFileSize() const
{
    ULONGLONG nTotal = 0;
    for (const CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
        for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(*pList))
            nTotal += pEntry->m_Size;
    return nTotal;
}

int CDesignDoc::GetUserProfile() const
{
    return m_Parts.m_ProjectData.m_UserProfile;
}

CString CDesignDoc::GetCtrlIDsFilePath() const
{
    return m_Dirs.GetAppFile(APP_FILE_CONTROL_IDS);
}

CString CDesignDoc::GetBaseFolder(int nListKind) const
{
    // Any kind other than the external list gets the archive list's folder.
    return nListKind == DESIGN_VIEW_EXTERNAL_FILES ? m_Parts.m_ProjectData.m_BaseFolderExternal
                                                   : m_Parts.m_ProjectData.m_BaseFolderArchive;
}

// With the filter off, or when the remembered name no longer belongs to a filter, all entries
// pass, so a deleted filter cannot hide the whole list.
bool CDesignDoc::PassesFileFilter(const CSetupFileData& entry) const
{
    if (!m_bFilterOn)
        return true;
    const CTSYFilesFilter* pFilter = m_FilterManager.Find(m_strCurrentFilter);
    return !pFilter || pFilter->Matches(entry);
}

// Refreshes one entry with its own preparation. A caller with many entries can prepare once and
// call ReadFileEntryInfo for them, which relies on both the extension list and filled build
// constants.
bool CDesignDoc::RefreshFileEntryInfo(CSetupFileData& entry)
{
    CStringList versionExtensions;
    GetVersionFileExtensions(versionExtensions);
    RefreshBuildConstants(nullptr, nullptr);
    return ReadFileEntryInfo(entry, versionExtensions);
}

void CDesignDoc::GetVersionFileExtensions(CStringList& extensions) const
{
    // Commas separate this preference, while the shortcut extensions in IsShortcutExtension are
    // separated by semicolons.
    SplitString(m_Preferences.m_VersionFileExtensions, ',', extensions);
}

bool CDesignDoc::ReadFileEntryInfo(CSetupFileData& entry, const CStringList& versionExtensions)
{
    // A folder reference has no single file, so its source folder is examined. The path may
    // contain build constants, which is why they must be current.
    const CString strFile = m_BuildConstants.ExpandVariables(entry.m_FldRef ? entry.m_Source : entry.m_FullName);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A file that cannot be examined leaves the entry with its former data.
    if (!GetFileAttributesExA(strFile, &data))
        return false;
    // Widened before the shift, as the high half is a 32-bit value: a high part of 1 and a low
    // part of 0 give 4294967296 bytes.
    entry.m_Size = (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    entry.m_Attrib = static_cast<BYTE>(data.dwFileAttributes);
    entry.m_TmCreate = TimeFromFileTime(data.ftCreationTime);
    entry.m_TmAccess = TimeFromFileTime(data.ftLastAccessTime);
    entry.m_TmModify = TimeFromFileTime(data.ftLastWriteTime);
    entry.m_UseTrueVer = 0;
    // Cleared before the version is looked for, so a file that no longer has one does not keep the
    // old numbers.
    entry.m_ProdVerMS = entry.m_ProdVerLS = entry.m_FileVerMS = entry.m_FileVerLS = 0;
    entry.m_FileDateMS = entry.m_FileDateLS = 0;
    // Only a file has a version; the read of a FIFO or a device might never end.
    const bool bFile = (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) == 0;
    bool bVersioned = false;
    // Stops at the first matching extension, which spares opening files of other types just to
    // look for a version.
    for (POSITION pos = versionExtensions.GetHeadPosition(); pos && bFile && !bVersioned;)
        bVersioned = versionExtensions.GetNext(pos).CompareNoCase(entry.m_Ext) == 0;
    CFileVersionInfo info;
    VS_FIXEDFILEINFO fixed;
    // The entry takes the numbers once all three conditions hold; fixed has no set value before
    // GetFixedFileInfo succeeds.
    if (bVersioned && info.LoadFile(strFile) == ERROR_SUCCESS && info.GetFixedFileInfo(fixed)) {
        entry.m_UseTrueVer = 1;
        entry.m_ProdVerMS = fixed.dwProductVersionMS;
        entry.m_ProdVerLS = fixed.dwProductVersionLS;
        entry.m_FileVerMS = fixed.dwFileVersionMS;
        entry.m_FileVerLS = fixed.dwFileVersionLS;
    }
    return true;
}

bool CDesignDoc::IsInWindowsOrSystemFolder(const CString& strPath) const
{
    return IsSameOrSubFolder(strPath, m_strWindowsFolder) || IsSameOrSubFolder(strPath, m_strSystemFolder);
}

// Puts a variable in place of a leading folder: "C:\Windows\Fonts\a.ttf" with the folder
// "C:\Windows" and "%WindowsFolder%" becomes "%WindowsFolder%\Fonts\a.ttf". A path equal to the
// folder gives the variable alone, and so does one outside it, so callers test that first.
CString CDesignDoc::SubstituteFolderPrefix(const CString& strPath, const CString& strFolder, const CString& strVariable)
{
    CString strRemainder;
    if (IsSameOrSubFolder(strPath, strFolder)) {
        const CString strTrimmedPath = TrimTrailingSeparators(strPath);
        const CString strTrimmedFolder = TrimTrailingSeparators(strFolder);
        if (strTrimmedPath.GetLength() > strTrimmedFolder.GetLength()) {
            // A root folder still ends in a separator after trimming, and then there is no further
            // one to skip.
            const int nSkip = EndsWithPathSeparator(strTrimmedFolder) ? 0 : 1;
            strRemainder = strTrimmedPath.Mid(strTrimmedFolder.GetLength() + nSkip);
            strRemainder.Replace('/', '\\');  // the variable names a folder of the installed system
            // Joins with exactly one backslash and adds none when the variable is empty, so a bare
            // remainder stays relative.
            if (!strVariable.IsEmpty() && strVariable.Right(1) != "\\" && strRemainder.Left(1) != "\\")
                strRemainder = "\\" + strRemainder;
        }
    }
    return strVariable + strRemainder;
}

CString CDesignDoc::SubstituteSystemFolders(const CString& strPath) const
{
    // The System folder lies inside the Windows folder: it is tried first.
    if (!m_strSystemFolder.IsEmpty() && IsSameOrSubFolder(strPath, m_strSystemFolder))
        return SubstituteFolderPrefix(strPath, m_strSystemFolder, "%SystemFolder%");
    if (!m_strWindowsFolder.IsEmpty() && IsSameOrSubFolder(strPath, m_strWindowsFolder))
        return SubstituteFolderPrefix(strPath, m_strWindowsFolder, "%WindowsFolder%");
    // A path in neither folder comes back unchanged; a folder that is not known is skipped by the
    // tests above.
    return strPath;
}

// Letter case does not matter, but a leading dot does: the extension has to be written as the
// preference writes it.
bool CDesignDoc::IsShortcutExtension(const CString& strExtension) const
{
    CStringList extensions;
    SplitString(m_Preferences.m_CreateSCExtensions, ';', extensions);
    for (POSITION pos = extensions.GetHeadPosition(); pos;)
        if (extensions.GetNext(pos).CompareNoCase(strExtension) == 0)
            return true;
    return false;
}

// Runs the checks from cheap to costly and stops at the first that fails, returning its code and a
// text for the user. The disk is looked at last. An accepted path leaves strError empty.
int CDesignDoc::ValidateFilePath(const CString& strPath, bool bAllowConstants, bool bMustExist, bool bAllowSessionVars,
                                 bool bCheckForm, CString& strError) const
{
    auto fail = [&](int nCode, const char* pszText) {
        strError = pszText;
        return nCode;
    };
    strError.Empty();
    if (strPath.IsEmpty())
        return fail(FILEPATH_EMPTY, "The filename is empty.");
    // Besides refusing short names, this makes sure there is a second character for the drive
    // letter test below.
    if (strPath.GetLength() < 2)
        return fail(FILEPATH_TOO_SHORT, "The filename must be at least two characters.");
    bool bNamesVariable = false;
    auto scan = [&](const CSessionVariableManager& vars) {
        // Looks for the variable's name anywhere in the path as plain text. Variables without a
        // name are left out, since an empty text would be found in any path.
        for (const CSessionVar* pVar : ObjectsOf<const CSessionVar>(vars.GetList()))
            bNamesVariable = bNamesVariable || (!pVar->m_Name.IsEmpty() && strPath.Find(pVar->m_Name) >= 0);
    };
    if (bAllowConstants)
        scan(m_BuildConstants);
    if (bAllowSessionVars)
        scan(m_Parts.m_SessionVars);
    // What a variable stands for is not worked out here, so a path that names a known one is
    // accepted without tests of its form, characters or existence, even when bMustExist is set.
    if (bNamesVariable)
        return FILEPATH_VALID;
    if (bCheckForm) {
        // A native absolute path ("/home/...") is as good a form here as a drive letter or a UNC name.
        const bool bRooted = IsUncPath(strPath) || strPath[1] == ':' || IsNativeAbsolutePath(strPath);
        if (!bRooted)
            return fail(FILEPATH_NOT_FULL,
                        bAllowSessionVars && strPath[0] == '%'
                            ? "The path is malformed.\r\nIt appears to contain an unknown session variable."
                            : "The path is malformed.");
        // "C:" has no separator and "C:\Data\" ends in one; neither names a file.
        if (FindLastPathSeparator(strPath) < 0 || EndsWithPathSeparator(strPath))
            return fail(FILEPATH_NOT_FULL, "The path is malformed.");
    }
    // The colon is not in this set because a drive letter needs it.
    for (char ch : {'*', '?', '"', '<', '>', '|'})
        if (strPath.Find(ch) >= 0)
            return fail(FILEPATH_BAD_CHAR, "The filename contains invalid characters.");
    if (bMustExist && !IsExistingPath(strPath))
        return fail(FILEPATH_MISSING, "The file does not exist.");
    return FILEPATH_VALID;
}

// ---------------------------------------------------------------------------------------------------
// Other services

void CDesignDoc::RebuildLanguageList()
{
    // The list owns its languages, so they are deleted and not just taken off.
    DeleteAllObjects(m_Parts.m_Languages);
    (void)m_Preferences.Load();
    for (const CTSYLanguageMap* pKnown : ObjectsOf<const CTSYLanguageMap>(m_LanguageMapManager.m_Languages)) {
        // Languages come in the map's order; the preference only picks which ones.
        if (!m_Preferences.m_DefaultLanguages.Find(pKnown->m_Name))
            continue;
        auto* pLanguage = new CTSYLanguageMap;
        CTSYLanguageMap::CopyLanguage(pKnown, pLanguage);
        // If the preferred default is not among the picked languages, no entry is marked and
        // GetDefaultLanguage returns null.
        pLanguage->m_Default = pKnown->m_Name == m_Preferences.m_DefaultLang;
        m_Parts.m_Languages.AddTail(pLanguage);
    }
}

// The first marked entry wins; EnsureProjectLanguage relies on null to notice that none is marked.
CTSYLanguageMap* CDesignDoc::GetDefaultLanguage() const
{
    for (CTSYLanguageMap* pLanguage : ObjectsOf<CTSYLanguageMap>(m_Parts.m_Languages))
        if (pLanguage->m_Default)
            return pLanguage;
    return nullptr;
}

// Fits screens and packages to the project's language list, which must be final before this runs.
// The same two steps, languages and then message IDs, are applied to a screen in ImportScreenFile.
void CDesignDoc::SyncScreenLanguages()
{
    m_Parts.ForEachScreen([&](CTSYScreenBase& screen) {
        screen.SyncLanguages(m_Parts.m_Languages);
        screen.AddItemMessageIDs();
    });
    for (CTSYPackage* pPackage : ObjectsOf<CTSYPackage>(m_Parts.m_Packages))
        pPackage->SyncLanguages(m_Parts.m_Languages, m_LanguageMapManager);
}

// Called for the renames recorded while the Build Settings sheet was open. It changes the names
// stored with the items, not the configuration itself.
void CDesignDoc::RenameBuildConfigReferences(const CString& strOldName, const CString& strNewName)
{
    ForEachBuildConfigList([&](CStringList& list) { BuildConfigList_Rename(strOldName, strNewName, list); });
}

void CDesignDoc::RemoveBuildConfigReferences(const CString& strName)
{
    ForEachBuildConfigList([&](CStringList& list) { m_Parts.m_BuildConfigs.DropConfigFromList(strName, list); });
}

// The configuration names of every file entry, primer file and include script, in that order.
void CDesignDoc::ForEachBuildConfigList(const std::function<void(CStringList&)>& fn)
{
    for (CObList* pList : {&m_Parts.m_ArchiveFiles, &m_Parts.m_ExternalFiles})
        for (CSetupFileData* pEntry : ObjectsOf<CSetupFileData>(*pList))
            fn(pEntry->m_BuildConfigs);
    for (CPrimerFile* pFile : ObjectsOf<CPrimerFile>(m_Parts.m_ProjectData.m_PrimerFiles))
        fn(pFile->m_BuildConfigs);
    for (CGlobalIncludeLuaFile* pFile : ObjectsOf<CGlobalIncludeLuaFile>(m_Parts.m_GlobalIncludes))
        fn(pFile->m_BuildConfigs);
}

// Appends the project's variables first and the build constants after them.
void CDesignDoc::GetSessionVariableNames(CStringList& list) const
{
    for (const CSessionVariableManager* pVars : {static_cast<const CSessionVariableManager*>(&m_Parts.m_SessionVars),
                                                 static_cast<const CSessionVariableManager*>(&m_BuildConstants)})
        for (const CSessionVar* pVar : ObjectsOf<const CSessionVar>(pVars->GetList()))
            list.AddTail(pVar->m_Name);
}

void CDesignDoc::GetGlobalVariableNames(CStringList& list)
{
    // The names are read from the file once and kept for later calls. If the file gave none, the
    // next call tries again.
    if (m_GlobalVarNames.IsEmpty()) {
        CXMLDocument doc;
        if (doc.LoadFile(m_Dirs.GetAppFile(APP_FILE_GLOBAL_VARS)) && doc.FindNextElement("Globals")) {
            while (doc.FindNextChildElement("GlobalVar")) {
                if (!doc.EnterElement())
                    break;
                CString strName;
                if (XmlReadStringElem(doc, "Name", strName))
                    m_GlobalVarNames.AddTail(strName);
                XmlLeaveElem(doc);
            }
        }
    }
    // Appends copies, so the kept list stays as it is whatever the caller does with its own.
    list.AddTail(&m_GlobalVarNames);
}

// Runs the preview on a copy, so nothing done to it reaches the project. When no previewer is set,
// nothing is shown.
void CDesignDoc::PreviewScreen(CTSYScreenBase* pScreen, void* pParentWindow)
{
    if (!pScreen)
        return;
    std::unique_ptr<CTSYScreenBase> pCopy = MakePreviewCopy(*pScreen, true);
    if (!pCopy)
        return;
    CObList screens;
    // The list merely refers to the copy, which pCopy still owns; a CObList does not delete its
    // items.
    screens.AddTail(pCopy.get());
    if (m_pScreenPreviewer)
        m_pScreenPreviewer->Run(screens, pParentWindow);
    // The windows made for the controls go before the copy that the controls belong to is freed.
    pCopy->DestroyControlWindows();
}

std::unique_ptr<CTSYScreenBase> CDesignDoc::MakePreviewCopy(CTSYScreenBase& screen, bool bApplyTheme)
{
    // The copy has to be of the same kind as the original, because it is filled by reading what
    // the original writes to an archive.
    std::unique_ptr<CTSYScreenBase> pCopy(CreateScreenByType(static_cast<UINT>(screen.m_ScreenKind)));
    CMemFile file(kPreviewGrowBytes);
    if (!pCopy || !CopyThroughArchive(screen, *pCopy, file))
        return nullptr;
    // DeleteContents empties the constants and edits may have outdated them, so they are refilled
    // before the copy's texts are expanded.
    RefreshBuildConstants(nullptr, nullptr);
    pCopy->ExpandConstants(m_BuildConstants);
    if (bApplyTheme)
        (void)m_ThemeManager.ApplyThemeToScreen(pCopy.get(), nullptr, m_Parts.m_ProjectData.m_ProjectTheme);
    CStaticLanguageManager& languages = pCopy->GetLanguageManager();
    // A primary number of -1 means that no language has been chosen for the designer. The copy
    // then keeps its own current language, or gets English if it has none.
    if (m_CurrentLanguage.m_Primary != -1) {
        languages.SelectLanguage(m_CurrentLanguage.m_Primary, m_CurrentLanguage.m_Secondary);
    } else if (!languages.HasCurrentLanguage()) {
        CByteArray secondary;
        secondary.Add(0);
        languages.SelectLanguage(kEnglishPrimary, secondary);
    }
    pCopy->PreparePreviewImages();
    return pCopy;
}

bool CDesignDoc::SuggestArchiveFileLocation(const CString& strPath, CString& strDest)
{
    // An archive file has no separate source at run time, so no second result is asked for.
    return SuggestFileLocation(m_Parts.m_ArchiveFiles, strPath, strDest, nullptr);
}

bool CDesignDoc::SuggestExternalFileLocation(const CString& strPath, CString& strDest, CString& strRuntimeSource)
{
    return SuggestFileLocation(m_Parts.m_ExternalFiles, strPath, strDest, &strRuntimeSource);
}

// Returns true when the file is already in the list; the outputs are then not to be used.
// Otherwise it returns false and suggests a destination from the neighbouring entries, or an empty
// text if there are none. The build constants are used as they stand, not refilled here.
bool CDesignDoc::SuggestFileLocation(const CObList& list, const CString& strPath, CString& strDest,
                                     CString* pstrRuntimeSource)
{
    strDest.Empty();
    if (pstrRuntimeSource)
        pstrRuntimeSource->Empty();
    // For a missing path the attributes come back with all bits set, the directory bit among them,
    // so existence is tested as well.
    const bool bFolder = (GetFileAttributesA(strPath) & FILE_ATTRIBUTE_DIRECTORY) && IsExistingPath(strPath);
    const CString strFolder = GetFolderPart(strPath);
    bool bSameFolderFound = false;
    for (const CSetupFileData* pEntry : ObjectsOf<const CSetupFileData>(list)) {
        const CString strEntryFile = m_BuildConstants.ExpandVariables(pEntry->m_FullName);
        if (strEntryFile.CompareNoCase(strPath) == 0)
            return true;
        // Once an entry from the same folder has settled the suggestion, the loop goes on just to
        // find out whether the file itself is listed.
        if (bSameFolderFound || bFolder || pEntry->m_FldRef)
            continue;
        const CString strEntryFolder = GetFolderPart(strEntryFile);
        if (strEntryFolder.CompareNoCase(strFolder) == 0) {
            // An entry from the very same folder outranks any suggestion derived from a parent
            // folder and replaces it.
            strDest = pEntry->m_Dest;
            if (pstrRuntimeSource)
                *pstrRuntimeSource = pEntry->m_RTSource;
            bSameFolderFound = true;
            continue;
        }
        const CString strBelow = GetPathBelowFolder(strFolder, strEntryFolder);
        if (strBelow.IsEmpty())
            continue;
        const CString strCandidate = "%AppFolder%" + strBelow;
        // The shortest candidate belongs to the nearest parent folder. For a file in src/a/b, an
        // entry in src suggests a/b below %AppFolder%, and an entry in src/a then replaces it with
        // just b.
        if (strDest.IsEmpty() || strCandidate.GetLength() < strDest.GetLength()) {
            strDest = strCandidate;
            if (pstrRuntimeSource)
                *pstrRuntimeSource = pEntry->m_RTSource + strBelow;
        }
    }
    return false;
}

// Refills a table of build constants, the document's own unless another is passed. The
// configuration is the one given, else the current one, else the first; a current name that no
// longer exists therefore falls back to the first.
void CDesignDoc::RefreshBuildConstants(const CBuildConfig* pConfig, CBuiltInConstExpander* pTable)
{
    if (!pTable)
        pTable = &m_BuildConstants;
    if (!pConfig && !m_strCurrentBuildConfig.IsEmpty())
        pConfig = m_Parts.m_BuildConfigs.FindConfig(m_strCurrentBuildConfig);
    if (!pConfig)
        pConfig = m_Parts.m_BuildConfigs.GetFirst();
    SBuildConstantSources sources;
    sources.strProgramFolder = m_strProgramFolder;
    sources.strWindowsFolder = m_strWindowsFolder;
    sources.strSystemFolder = m_strSystemFolder;
    sources.strProjectPath = GetPathName();
    sources.pProjectVars = &m_Parts.m_SessionVars;
    // The time is fixed at the refill, so date and time constants agree with one another until the
    // next one.
    sources.tNow = std::time(nullptr);
    // A project without configurations passes null for the variables and still gets the other
    // sources.
    pTable->Refill(pConfig ? &pConfig->m_Vars : nullptr, sources);
}

bool CDesignDoc::ApplyProjectTheme(bool bSayMissing)
{
    // The notice about a missing theme is held back in an unattended run, whatever the caller asks
    // for.
    return m_ThemeManager.ApplyThemeToAllScreens(CString(), m_Parts.m_ProjectData.m_ProjectTheme, m_Parts.ScreenLists(),
                                                 bSayMissing && !GetDesignAppState().m_bUnattended);
}

// ---------------------------------------------------------------------------------------------------
// The screens model's view of the document

CString CDesignDoc::ExpandSessionVariables(const CString& strText) const
{
    return m_Parts.m_SessionVars.ExpandVariables(strText);
}

void CDesignDoc::SetSessionVariable(const CString& strName, const CString& strValue, int nType)
{
    m_Parts.m_SessionVars.SetValue(strName, strValue, nType);
}

CString CDesignDoc::GetThemeFilePath(const CString& strImage, BOOL bOverridesTheme) const
{
    return m_ThemeManager.GetThemeFilePath(strImage, bOverridesTheme, m_Parts.m_ProjectData.m_ProjectTheme);
}

const CTSYPackage* CDesignDoc::FindPackage(const CString& strID) const
{
    // IDs are compared exactly, letter case included; null means there is no such package.
    for (const CTSYPackage* pPackage : ObjectsOf<const CTSYPackage>(m_Parts.m_Packages))
        if (pPackage->m_ID == strID)
            return pPackage;
    return nullptr;
}

const CTSYLanguageMapManager* CDesignDoc::GetLanguageMap() const
{
    // An empty map is reported as null, so callers have a single test for having no languages.
    return m_LanguageMapManager.m_Languages.IsEmpty() ? nullptr : &m_LanguageMapManager;
}

// A gallery screen keeps message files beside its screen file, named as the language's stock file.
CString CDesignDoc::GetTemplateMessageFile(const CString& strTemplateName, const CTSYLanguageMap& language) const
{
    const CString strFileName = GetNamePart(language.m_MsgFile);
    // A template name with a separator could lead out of the screens folders, so it is treated
    // like a missing one.
    if (strTemplateName.IsEmpty() || strFileName.IsEmpty() || strTemplateName.FindOneOf("/\\") >= 0)
        return CString();
    // The user's screens come before the program's, so a user's template of the same name wins.
    for (int nFolder : {APP_FOLDER_USER_SCREENS, APP_FOLDER_SCREENS}) {
        // The gallery names its files after the language ("German.xml"), the map after its message file.
        const CString strPath = FindPathNoCase(m_Dirs.GetAppFolder(nFolder), JoinPath(strTemplateName, strFileName));
        if (IsExistingPath(strPath))
            return strPath;
    }
    return CString();
}
