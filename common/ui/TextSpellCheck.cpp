#include "common/ui/TextSpellCheck.h"

#include "common/PathHelpers.h"
#include "common/SpellChecker.h"
#include "common/ui/SpellCheckDlg.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/FileSystem.h"
#include "shell/DirectoryManager.h"
#include "shell/Preferences.h"

#include <wx/textctrl.h>

#include <filesystem>
#include <system_error>

namespace {

// A byte offset of the code-page text as a position of the control's text.
long ControlPosition(const CString& strText, int nOffset)
{
    return static_cast<long>(ToWx(strText.Left(nOffset)).length());
}

void ApplyOptions(CSpellChecker& checker, const CPreferences& prefs)
{
    checker.SetAlwaysSuggest(prefs.m_SpellAlwaysSuggest != 0);
    checker.SetSuggestFromMainDictionariesOnly(prefs.m_SpellSuggestFromMainOnly != 0);
    checker.SetIgnoreWordsInUppercase(prefs.m_SpellIgnoreUppercase != 0);
    checker.SetIgnoreWordsWithNumbers(prefs.m_SpellIgnoreWithNumbers != 0);
    checker.SetIgnoreInternetAndFileAddresses(prefs.m_SpellIgnoreAddresses != 0);
    checker.SetCapitalizeSentence(prefs.m_SpellCapitalizeSentence != 0);
}

}  // namespace

bool CTextSpellCheck::SetUp(CSpellChecker& checker, const CPreferences* pPrefs, const CDirectoryManager& dirs)
{
    if (pPrefs)
        for (POSITION pos = pPrefs->m_SpellDictionaries.GetHeadPosition(); pos;) {
            const CString& strPath = pPrefs->m_SpellDictionaries.GetNext(pos);
            (void)checker.OpenDictionary(IsNativeAbsolutePath(strPath) ? strPath
                                                                       : FindPathNoCase(dirs.GetProgramFolder(), strPath));
        }
    if (checker.GetDictionaryCount() == 0 && checker.OpenDictionary(CSpellChecker::GetDefaultDictionaryPath()) != SPELL_OK)
        return false;
    const CString strUser = dirs.GetAppFile(APP_FILE_USER_DICTIONARY);
    const CString strDefault = dirs.GetAppFile(APP_FILE_DEFAULT_DICTIONARY);
    if (!IsExistingPath(strUser) && IsExistingPath(strDefault)) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(GetFolderPart(strUser).GetString()), ec);
        std::filesystem::copy_file(strDefault.GetString(), strUser.GetString(), ec);
    }
    if (pPrefs)
        for (POSITION pos = pPrefs->m_SpellCustomDictionaries.GetHeadPosition(); pos;)
            (void)checker.OpenCustomDictionary(pPrefs->m_SpellCustomDictionaries.GetNext(pos));
    (void)checker.SetActiveCustomDictionaryPath(strUser);
    if (pPrefs)
        ApplyOptions(checker, *pPrefs);
    return true;
}

bool CTextSpellCheck::CheckField(wxTextCtrl& field, CSpellChecker& checker)
{
    CString strText = FromWx(field.GetValue());
    SMisspelling found;
    for (int nPos = 0; checker.FindNextMisspelling(strText, nPos, found);) {
        const long nFrom = ControlPosition(strText, found.nOffset);
        const long nTo = ControlPosition(strText, found.nOffset + found.nLength);
        field.SetSelection(nFrom, nTo);
        CSpellCheckDlg dlg(&field, found.strWord, checker.GetSuggestions(found.strWord));
        const int nAnswer = dlg.ShowModal();
        if (nAnswer == CSpellCheckDlg::ID_CHANGE) {
            const CString strNew = dlg.GetReplacement();
            field.Replace(nFrom, nTo, ToWx(strNew));
            strText = FromWx(field.GetValue());
            nPos = found.nOffset + strNew.GetLength();
            continue;
        }
        if (nAnswer != CSpellCheckDlg::ID_IGNORE && nAnswer != CSpellCheckDlg::ID_ADD_WORD)
            return false;
        if (nAnswer == CSpellCheckDlg::ID_ADD_WORD)
            (void)checker.AddWord(found.strWord);
        nPos = found.nOffset + found.nLength;
    }
    return true;
}
