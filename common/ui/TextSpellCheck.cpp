/*
 * SetUp prepares a checker, which CheckField then uses to search a field's text and ask about each
 * word found. The checker counts in bytes of code-page text while the field counts in characters,
 * so each range is converted before it is selected or replaced.
 */
#include "common/ui/TextSpellCheck.h"

#include "common/SpellChecker.h"
#include "common/ui/SpellCheckDlg.h"
#include "platform/ui/wx/WxText.h"
#include "shell/Preferences.h"
#include "shell/SpellCheckerSetUp.h"

#include <wx/textctrl.h>

namespace {

// A byte offset of the code-page text as a position of the control's text.
long ControlPosition(const CString& strText, int nOffset)
{
    // Measures the converted text before the offset. Where a two-byte character and a space
    // precede a word, byte offset 3 becomes position 2.
    return static_cast<long>(ToWx(strText.Left(nOffset)).length());
}

}  // namespace

bool CTextSpellCheck::SetUp(CSpellChecker& checker, const CPreferences* pPrefs, const CDirectoryManager& dirs)
{
    if (!CSpellCheckerSetUp::OpenMainDictionaries(checker, pPrefs, dirs, false))
        return false;
    const CString strUser = CSpellCheckerSetUp::StartOwnCustomDictionary(dirs);
    // The results are dropped on purpose: a listed dictionary that does not open does not make the
    // set-up fail. The author's own list is made active after these are opened.
    if (pPrefs)
        for (POSITION pos = pPrefs->m_SpellCustomDictionaries.GetHeadPosition(); pos;)
            (void)checker.OpenCustomDictionary(pPrefs->m_SpellCustomDictionaries.GetNext(pos));
    (void)checker.SetActiveCustomDictionaryPath(strUser);
    if (pPrefs)
        CSpellCheckerSetUp::ApplyOptions(checker, *pPrefs);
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
            // The text is read again so that later offsets match the changed field. The search
            // resumes behind the replacement, which is not checked itself: a word at offset 4
            // replaced by 5 bytes continues at 9.
            strText = FromWx(field.GetValue());
            nPos = found.nOffset + strNew.GetLength();
            continue;
        }
        // Any other answer, such as wxID_CANCEL, stops the check; replacements already made stay
        // in the field.
        if (nAnswer != CSpellCheckDlg::ID_IGNORE && nAnswer != CSpellCheckDlg::ID_ADD_WORD)
            return false;
        if (nAnswer == CSpellCheckDlg::ID_ADD_WORD)
            (void)checker.AddWord(found.strWord);
        nPos = found.nOffset + found.nLength;
    }
    return true;
}
