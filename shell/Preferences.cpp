/*
 * Ties the members of CPreferences to an XML file through three tables, one each for numbers,
 * texts and lists, whose rows give a group, an element name, a member pointer and a default.
 * SetDefaults, ReadGroups and WriteGroups walk the same tables, so a further preference of these
 * kinds needs a member and one row. The default languages are the exception and have their own
 * reader and writer. Load resets every member before it reads. Save builds a new document from the
 * members instead of editing the file on disk, so elements the tables do not know are not carried
 * over.
 */
#include "shell/Preferences.h"

#include "common/PathHelpers.h"
#include "common/VLCopyFiles.h"
#include "common/VLDelimitedString.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/FileSystem.h"
#include "shell/DirectoryManager.h"

namespace {

// The member pointer lets one loop reach any int field as this->*pMember. A row whose group is
// absent from kGroups would still get its default, but would be neither read nor written.
struct SIntPref {
    const char* pszGroup;
    const char* pszName;
    int CPreferences::*pMember;
    int nDefault;
};

struct STextPref {
    const char* pszGroup;
    const char* pszName;
    CString CPreferences::*pMember;
    const char* pszDefault;
};

// The braces of a row create the array that defaults refers to. It lives as long as the table
// because the table is static; a row built as a temporary and copied would leave the copy pointing
// at a dead array.
struct SListPref {
    const char* pszGroup;
    const char* pszName;
    CStringList CPreferences::*pMember;
    std::initializer_list<const char*> defaults;
};

using P = CPreferences;

// On/off settings are kept as int, 0 for off, so they share the reader and writer of real numbers
// such as the interval.
const SIntPref kIntPrefs[] = {
    {"General", "ShowProjWizard", &P::m_ShowProjWizard, 1},
    {"General", "SubmitErrors", &P::m_SubmitErrors, 1},
    {"General", "StartupAction", &P::m_StartupAction, STARTUP_SHOW_CHOICE},
    {"AutoSave", "AutoSaveEnabled", &P::m_AutoSaveEnabled, 1},
    {"AutoSave", "AutoSaveInterval", &P::m_AutoSaveInterval, 15},
    {"AutoSave", "AutoSavePurgeLevel", &P::m_AutoSavePurgeLevel, 10},
    {"AddingFiles", "SaveFileTimeStatInfo", &P::m_SaveFileTimeStatInfo, 0},
    {"AddingFiles", "SaveFileVersionInfo", &P::m_SaveFileVersionInfo, 0},
    {"Build", "BuildConfirm", &P::m_BuildConfirm, 1},
    {"Build", "OpenFolderAfterBuild", &P::m_OpenFolderAfterBuild, 0},
    {"Build", "BuildWithWizard", &P::m_BuildWithWizard, 0},
    {"Build", "NoUPX", &P::m_NoUPX, 0},  // on by SetDefaults when no packer is installed
    {"Build", "SupressResourceStampError", &P::m_SupressResourceStampError, 0},
    {"CodeSign", "CodeSignSetups", &P::m_CodeSignSetups, 0},
    {"CodeSign", "CodeSignTool", &P::m_CodeSignTool, 0},
    {"Scripting", "DoubleClickEditsAction", &P::m_DoubleClickEditsAction, 1},
    {"Scripting", "AutoSyntaxCheck", &P::m_AutoSyntaxCheck, 1},
    {"Scripting", "ConfirmScriptCancel", &P::m_ConfirmScriptCancel, 1},
    {"Spelling", "AlwaysSuggest", &P::m_SpellAlwaysSuggest, 1},
    {"Spelling", "SuggestFromMainOnly", &P::m_SpellSuggestFromMainOnly, 0},
    {"Spelling", "IgnoreUppercase", &P::m_SpellIgnoreUppercase, 1},
    {"Spelling", "IgnoreWithNumbers", &P::m_SpellIgnoreWithNumbers, 1},
    {"Spelling", "IgnoreAddresses", &P::m_SpellIgnoreAddresses, 1},
    {"Spelling", "CapitalizeSentence", &P::m_SpellCapitalizeSentence, 1},
};

const STextPref kTextPrefs[] = {
    {"General", "DefaultLang", &P::m_DefaultLang, "English"},
    {"Folders", "ProjectsFolder", &P::m_ProjectsFolder, ""},  // the user's projects folder by SetDefaults
    {"Folders", "OutputFolder", &P::m_OutputFolder, ""},
    {"Folders", "TempFilesFolder", &P::m_TempFilesFolder, ""},
    {"Folders", "AdditionalThemesFolder", &P::m_AdditionalThemesFolder, ""},
    {"Folders", "WindowsDriveFolder", &P::m_WindowsDriveFolder, ""},
    {"AddingFiles", "CreateSCExtensions", &P::m_CreateSCExtensions, "exe;hlp;chm;bat;com"},
    {"AddingFiles", "VersionFileExtensions", &P::m_VersionFileExtensions, "exe,dll,ocx"},
    {"Build", "ExcludeFonts", &P::m_ExcludeFonts, ""},
    {"CodeSign", "CodeSignLocation", &P::m_CodeSignLocation, ""},
    {"CodeSign", "CodeSignSPCFile", &P::m_CodeSignSPCFile, ""},
    {"CodeSign", "CodeSignPVKFile", &P::m_CodeSignPVKFile, ""},
    {"CodeSign", "CodeSignTimeStampURL", &P::m_CodeSignTimeStampURL, ""},
    {"CodeSign", "CodeSignArguments", &P::m_CodeSignArguments, ""},
    {"Spelling", "LastCustomDictionary", &P::m_SpellLastCustomDictionary, ""},
};

const SListPref kListPrefs[] = {
    {"AddingFiles", "IgnoreDLLs", &P::m_IgnoreDLLs, {"msvcr80d.dll", "msvcm80d.dll", "msvcp80d.dll"}},
    {"Spelling", "Dictionaries", &P::m_SpellDictionaries, {CPreferences::kProgramSpellDictionary}},
    {"Spelling", "CustomDictionaries", &P::m_SpellCustomDictionaries, {}},
};

constexpr const char* kListItem = "Item";
constexpr const char* kLanguagesGroup = "General";
constexpr const char* kLanguageCount = "NumDefLangs";
constexpr const char* kDefaultLanguage = "English";

// The group elements in the order they are written.
constexpr const char* kGroups[] = {"General", "AutoSave", "Folders",   "AddingFiles",
                                   "Build",   "CodeSign", "Scripting", "Spelling"};

// Counts from 0 and pads to two digits: 0 gives "Lang00" and 12 gives "Lang12". The width is a
// minimum, so 100 gives "Lang100" and keys stay distinct.
CString LanguageKey(int nIndex)
{
    CString strKey;
    strKey.Format("Lang%02d", nIndex);
    return strKey;
}

// Compares the characters by way of a CString. A plain == on two const char* would compare
// addresses, and equal literals need not share one.
bool SameGroup(const char* pszA, const char* pszB)
{
    return CString(pszA) == pszB;
}

}  // namespace

CPreferences::CPreferences() : CPreferences(GetAppFile(APP_FILE_PREFERENCES)) {}

// Leaves the object usable with defaults; the preferences file itself is not read until Load.
CPreferences::CPreferences(const CString& strPath) : m_strPath(strPath)
{
    SetDefaults();
}

void CPreferences::SetDefaults()
{
    for (const auto& pref : kIntPrefs)
        this->*pref.pMember = pref.nDefault;
    for (const auto& pref : kTextPrefs)
        this->*pref.pMember = pref.pszDefault;
    // Lists are emptied first because Load calls this again on an object the constructor has
    // already filled; otherwise each default library name would be listed twice.
    for (const auto& pref : kListPrefs) {
        (this->*pref.pMember).RemoveAll();
        for (const char* pszItem : pref.defaults)
            (this->*pref.pMember).AddTail(pszItem);
    }
    m_DefaultLanguages.RemoveAll();
    m_DefaultLanguages.AddTail(kDefaultLanguage);
    // The computed values come after the table pass, which would otherwise overwrite them with the
    // "" and 0 of their rows.
    m_ProjectsFolder = GetAppFolder(APP_FOLDER_USER_PROJECTS);
    // Without a packer the setup engine goes into the setup unpacked.
    m_NoUPX = GetAppFile(APP_FILE_PACKER).IsEmpty() ? 1 : 0;
    m_CodeSignLocation = GetAppFile(APP_FILE_SIGNING_TOOL);
}

BOOL CPreferences::Load()
{
    SetDefaults();
    if (GetFileAttributesA(m_strPath) == INVALID_FILE_ATTRIBUTES)
        return FALSE;
    CXMLDocument doc;
    // A well-formed file with another root element is treated like one that does not parse, so it
    // shows the same message.
    if (!doc.LoadFile(m_strPath) || !doc.FindNextElement(kRootElement)) {
        GetUserInterface().MessageBox(kParseError, "Preferences", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    ReadGroups(doc);
    return TRUE;
}

void CPreferences::ReadGroups(CXMLDocument& doc)
{
    for (const char* pszGroup : kGroups) {
        // Nothing was entered when this fails, so no XmlLeaveElem is due, and the group's members
        // keep what SetDefaults gave them.
        if (!XmlEnterChildElem(doc, pszGroup))
            continue;
        for (const auto& pref : kIntPrefs)
            if (SameGroup(pref.pszGroup, pszGroup))
                XmlReadIntElem(doc, pref.pszName, this->*pref.pMember);
        for (const auto& pref : kTextPrefs)
            if (SameGroup(pref.pszGroup, pszGroup))
                XmlReadStringElem(doc, pref.pszName, this->*pref.pMember);
        // A list is looked up before it is read, so one that is absent from the file leaves the
        // member and its defaults untouched.
        for (const auto& pref : kListPrefs)
            if (SameGroup(pref.pszGroup, pszGroup) && XmlFindElem(doc, pref.pszName))
                XmlReadStringListElem(doc, pref.pszName, kListItem, this->*pref.pMember);
        // Has to run before XmlLeaveElem, because the count and the names lie inside this group
        // beside its other preferences.
        if (SameGroup(pszGroup, kLanguagesGroup))
            ReadDefaultLanguages(doc);
        XmlLeaveElem(doc);
    }
}

// "NumDefLangs" entries "Lang00" ...; a missing count keeps the default list.
void CPreferences::ReadDefaultLanguages(CXMLDocument& doc)
{
    int nCount = 0;
    // A negative count is treated like a missing one. A count of 0 is valid and empties the list,
    // so a user who removed every language does not get "English" back.
    if (!XmlReadIntElem(doc, kLanguageCount, nCount) || nCount < 0)
        return;
    m_DefaultLanguages.RemoveAll();
    for (int i = 0; i < nCount; ++i) {
        CString strName;
        // A missing or empty name is dropped and the later ones move up: with a count of 3 and no
        // "Lang01", the list holds the names of "Lang00" and "Lang02", which the next Save numbers
        // "Lang00" and "Lang01".
        if (XmlReadStringElem(doc, LanguageKey(i), strName) && !strName.IsEmpty())
            m_DefaultLanguages.AddTail(strName);
    }
}

BOOL CPreferences::Save() const
{
    const CString strFolder = GetFolderPart(m_strPath);
    // A bare file name has no folder part, so there is nothing to create for it.
    if (!strFolder.IsEmpty() && !CreateDirectoryTree(strFolder))
        return FALSE;
    CXMLDocument doc;
    CString strText;
    strText.Format("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<%s>\r\n</%s>\r\n", kRootElement, kRootElement);
    // The document must stand on the root before WriteGroups adds to it. Everything is built in
    // memory first, so a failure up to here leaves the old file as it was.
    if (!doc.SetDocumentText(strText) || !doc.FindNextElement(kRootElement) || !WriteGroups(doc))
        return FALSE;
    return doc.SaveFile(m_strPath);
}

BOOL CPreferences::WriteGroups(CXMLDocument& doc) const
{
    for (const char* pszGroup : kGroups) {
        if (!XmlAddAndEnterElem(doc, pszGroup))
            return FALSE;
        BOOL bOk = TRUE;
        // Within a group the numbers come first, then the texts, then the lists: "AddingFiles"
        // gets its two Save flags, its two extension texts and last "IgnoreDLLs". With bOk on the
        // left of &&, the first failure makes the loops skip the remaining additions.
        for (const auto& pref : kIntPrefs)
            if (SameGroup(pref.pszGroup, pszGroup))
                bOk = bOk && XmlAddIntElem(doc, pref.pszName, this->*pref.pMember);
        for (const auto& pref : kTextPrefs)
            if (SameGroup(pref.pszGroup, pszGroup))
                bOk = bOk && XmlAddStringElem(doc, pref.pszName, this->*pref.pMember);
        for (const auto& pref : kListPrefs)
            if (SameGroup(pref.pszGroup, pszGroup))
                bOk = bOk && XmlWriteStringList(doc, pref.pszName, kListItem, this->*pref.pMember);
        if (SameGroup(pszGroup, kLanguagesGroup))
            bOk = bOk && WriteDefaultLanguages(doc);
        XmlLeaveElem(doc);
        // Checked only after XmlLeaveElem, so that entering and leaving a group stay paired on
        // failure too.
        if (!bOk)
            return FALSE;
    }
    return TRUE;
}

BOOL CPreferences::WriteDefaultLanguages(CXMLDocument& doc) const
{
    // The count goes in even when it is 0, since ReadDefaultLanguages takes a missing count to
    // mean the default list.
    if (!XmlAddIntElem(doc, kLanguageCount, static_cast<int>(m_DefaultLanguages.GetCount())))
        return FALSE;
    int nIndex = 0;
    for (POSITION pos = m_DefaultLanguages.GetHeadPosition(); pos; ++nIndex)
        if (!XmlAddStringElem(doc, LanguageKey(nIndex), m_DefaultLanguages.GetNext(pos)))
            return FALSE;
    return TRUE;
}

// Adds to whatever the caller's list already holds. For "Arial, Tahoma,,Arial" and an empty list
// the result is Arial and Tahoma: the empty name and the repeated one are passed over.
void CPreferences::GetExcludedFonts(CStringList& list) const
{
    CVLDelimitedString names(m_ExcludeFonts, ",", FALSE, TRUE);
    const CStringList& tokens = names.GetTokens();
    for (POSITION pos = tokens.GetHeadPosition(); pos;) {
        const CString& strName = tokens.GetNext(pos);
        if (!strName.IsEmpty() && !list.Find(strName))
            list.AddTail(strName);
    }
}
