/*
 * Opens the dictionaries named in the preferences on a spell checker, hands it the option flags,
 * and later copies the checker's state back and saves it. SetUp fixes the order: preferences, main
 * dictionaries, custom dictionaries, options. It stops after the main dictionaries if none is
 * open. A dictionary that fails to open does not keep the rest of its list from being tried.
 */
#include "shell/SpellCheckerSetUp.h"

#include "common/PathHelpers.h"
#include "common/SpellChecker.h"
#include "platform/ui/UserInterface.h"
#include "shell/DirectoryManager.h"
#include "shell/Preferences.h"

#include <filesystem>
#include <system_error>

namespace {

struct SFailureTexts {
    const char* pszMissing;
    const char* pszInvalid;
};

constexpr SFailureTexts kMainTexts = {CSpellCheckerSetUp::kMainMissing, CSpellCheckerSetUp::kMainInvalid};
constexpr SFailureTexts kCustomTexts = {CSpellCheckerSetUp::kCustomMissing, CSpellCheckerSetUp::kCustomInvalid};

// A result other than the two named, success included, leaves the text null and shows nothing, so
// callers pass each result on without testing it.
void ReportFailure(int nResult, const CString& strPath, const SFailureTexts& texts)
{
    const char* pszText = nResult == SPELL_FILE_NOT_FOUND ? texts.pszMissing
        : nResult == SPELL_INVALID_DICTIONARY             ? texts.pszInvalid
                                                          : nullptr;
    if (pszText)
        GetUserInterface().MessageBox(pszText, strPath, MB_OK | MB_ICONWARNING);
}

// The program's own dictionary is recognised by its preference text and must be tested first,
// before that text is treated as a path. A native absolute path is used unchanged, and anything
// else is looked up from the program folder.
CString ResolveMainDictionary(const CString& strPath, const CDirectoryManager& dirs)
{
    if (strPath.CompareNoCase(CPreferences::kProgramSpellDictionary) == 0)
        return CSpellChecker::GetDefaultDictionaryPath();
    return IsNativeAbsolutePath(strPath) ? strPath : FindPathNoCase(dirs.GetProgramFolder(), strPath);
}

// With no custom dictionary listed, the author's own list is used, else the program's.
void ListOwnCustomDictionary(CPreferences& prefs, const CDirectoryManager& dirs)
{
    const CString strUser = CSpellCheckerSetUp::StartOwnCustomDictionary(dirs);
    const CString strUsed = IsExistingPath(strUser) ? strUser : dirs.GetAppFile(APP_FILE_DEFAULT_DICTIONARY);
    // With neither file present the list stays empty; the caller then still has a path to make
    // active.
    if (!IsExistingPath(strUsed))
        return;
    // Changes the preferences in memory only; they reach the file with a later save.
    prefs.m_SpellCustomDictionaries.AddTail(strUsed);
    prefs.m_SpellLastCustomDictionary = strUsed;
}

// Without a last custom dictionary the author's own list receives added words: it is made by the first one.
void OpenCustomDictionaries(CSpellChecker& checker, CPreferences& prefs, const CDirectoryManager& dirs)
{
    // Comes before the loop and the choice of the active dictionary, because it can fill both the
    // list and the last custom dictionary.
    if (prefs.m_SpellCustomDictionaries.IsEmpty())
        ListOwnCustomDictionary(prefs, dirs);
    for (POSITION pos = prefs.m_SpellCustomDictionaries.GetHeadPosition(); pos;) {
        const CString& strPath = prefs.m_SpellCustomDictionaries.GetNext(pos);
        ReportFailure(checker.OpenCustomDictionary(strPath), strPath, kCustomTexts);
    }
    const CString strActive = prefs.m_SpellLastCustomDictionary.IsEmpty() ? dirs.GetAppFile(APP_FILE_USER_DICTIONARY)
                                                                          : prefs.m_SpellLastCustomDictionary;
    (void)checker.SetActiveCustomDictionaryPath(strActive);
}

}  // namespace

// Returns the path of the author's own list whether or not the file exists, so callers test for
// it. The program's list is copied only when the own one is missing, which keeps words already
// added.
CString CSpellCheckerSetUp::StartOwnCustomDictionary(const CDirectoryManager& dirs)
{
    const CString strUser = dirs.GetAppFile(APP_FILE_USER_DICTIONARY);
    const CString strDefault = dirs.GetAppFile(APP_FILE_DEFAULT_DICTIONARY);
    if (!IsExistingPath(strUser) && IsExistingPath(strDefault)) {
        // With an error code, failures of the file system are not thrown. If the file is still
        // missing afterwards, ListOwnCustomDictionary turns to the program's list.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(GetFolderPart(strUser).GetString()), ec);
        std::filesystem::copy_file(strDefault.GetString(), strUser.GetString(), ec);
    }
    return strUser;
}

bool CSpellCheckerSetUp::SetUp(CSpellChecker& checker, CPreferences& prefs, const CDirectoryManager& dirs)
{
    (void)prefs.Load();  // a missing or broken file leaves the defaults, as the editors see it too
    if (!OpenMainDictionaries(checker, &prefs, dirs, true))
        return false;
    OpenCustomDictionaries(checker, prefs, dirs);
    ApplyOptions(checker, prefs);
    return true;
}

bool CSpellCheckerSetUp::OpenMainDictionaries(CSpellChecker& checker, const CPreferences* pPrefs,
                                              const CDirectoryManager& dirs, bool bReport)
{
    // Null preferences give a null position, so the loop is skipped and only the default
    // dictionary can be tried.
    for (POSITION pos = pPrefs ? pPrefs->m_SpellDictionaries.GetHeadPosition() : nullptr; pos;) {
        const CString strPath = ResolveMainDictionary(pPrefs->m_SpellDictionaries.GetNext(pos), dirs);
        const int nResult = checker.OpenDictionary(strPath);
        if (bReport)
            ReportFailure(nResult, strPath, kMainTexts);
    }
    // Counts what is open, not what was listed: one listed dictionary that opens is enough to skip
    // the default. A failure of the default is not reported even with bReport set; it shows only
    // in the return value.
    if (checker.GetDictionaryCount() == 0)
        (void)checker.OpenDictionary(CSpellChecker::GetDefaultDictionaryPath());
    return checker.GetDictionaryCount() > 0;
}

void CSpellCheckerSetUp::ApplyOptions(CSpellChecker& checker, const CPreferences& prefs)
{
    // Any value other than 0 in the file counts as on.
    checker.SetAlwaysSuggest(prefs.m_SpellAlwaysSuggest != 0);
    checker.SetSuggestFromMainDictionariesOnly(prefs.m_SpellSuggestFromMainOnly != 0);
    checker.SetIgnoreWordsInUppercase(prefs.m_SpellIgnoreUppercase != 0);
    checker.SetIgnoreWordsWithNumbers(prefs.m_SpellIgnoreWithNumbers != 0);
    checker.SetIgnoreInternetAndFileAddresses(prefs.m_SpellIgnoreAddresses != 0);
    checker.SetCapitalizeSentence(prefs.m_SpellCapitalizeSentence != 0);
}

// Rebuilds both lists from what the checker has open, so a listed dictionary that could not be
// opened drops out of the preferences. Save writes every group, not just "Spelling", so prefs
// should hold the loaded values of the others too.
BOOL CSpellCheckerSetUp::SaveSettings(const CSpellChecker& checker, CPreferences& prefs)
{
    CString strPath;
    prefs.m_SpellDictionaries.RemoveAll();
    // The checker numbers its dictionaries from 1. strPath is reused between rounds, so it is
    // added only on SPELL_OK; otherwise a failed call could list the previous path again.
    for (int n = 1; n <= checker.GetDictionaryCount(); ++n)
        if (checker.GetDictionaryPath(n, strPath) == SPELL_OK)
            prefs.m_SpellDictionaries.AddTail(strPath);
    prefs.m_SpellCustomDictionaries.RemoveAll();
    for (int n = 1; n <= checker.GetCustomDictionaryCount(); ++n)
        if (checker.GetCustomDictionaryPath(n, strPath) == SPELL_OK)
            prefs.m_SpellCustomDictionaries.AddTail(strPath);
    prefs.m_SpellLastCustomDictionary = checker.GetActiveCustomDictionaryPath();
    prefs.m_SpellAlwaysSuggest = checker.GetAlwaysSuggest();
    prefs.m_SpellSuggestFromMainOnly = checker.GetSuggestFromMainDictionariesOnly();
    prefs.m_SpellIgnoreUppercase = checker.GetIgnoreWordsInUppercase();
    prefs.m_SpellIgnoreWithNumbers = checker.GetIgnoreWordsWithNumbers();
    prefs.m_SpellIgnoreAddresses = checker.GetIgnoreInternetAndFileAddresses();
    prefs.m_SpellCapitalizeSentence = checker.GetCapitalizeSentence();
    // On FALSE the members keep the new settings although the file was not replaced.
    return prefs.Save();
}
