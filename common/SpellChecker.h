#pragma once
// The spell checking of the editing controls, over Hunspell: one object per spell-checking control holds
// the open main dictionaries (Hunspell ".dic" files with their ".aff" beside them), the custom
// dictionaries (plain word lists, one word a line in the code page) and the checking options. Texts and
// words are code-page bytes; positions are byte offsets into the text checked, whatever its length.

#include "platform/mfc/String.h"

#include <memory>
#include <vector>

enum ESpellCheckerResult : int {
    SPELL_OK = 0,
    SPELL_FILE_NOT_FOUND = 301,  // the dictionary file does not exist
    SPELL_INVALID_DICTIONARY = 302,  // the file is not a dictionary of the expected kind
    SPELL_NO_DICTIONARY_AT_INDEX = 304,
    SPELL_NOT_OPEN = 305,  // the path names no open dictionary
    SPELL_ALREADY_OPEN = 306,
    SPELL_NO_ACTIVE_CUSTOM = 307,  // no custom dictionary receives added words
    SPELL_WRITE_FAILED = 308,
    SPELL_INVALID_WORD = 309,  // empty, or holds a blank or a line break
};

/// A word the dictionaries do not know, as it stands in the text.
struct SMisspelling {
    int nOffset = 0;  // bytes from the start of the text
    int nLength = 0;  // bytes
    CString strWord;
};

class CSpellChecker {
public:
    CSpellChecker();
    ~CSpellChecker();
    CSpellChecker(const CSpellChecker&) = delete;
    CSpellChecker& operator=(const CSpellChecker&) = delete;

    /// The system's American English dictionary, the one to open when the user's list opens none.
    static CString GetDefaultDictionaryPath();

    /// Opens a main dictionary by its ".dic" (or ".aff") path; both files must exist.
    [[nodiscard]] int OpenDictionary(const CString& strPath);
    [[nodiscard]] int CloseDictionary(const CString& strPath);
    int GetDictionaryCount() const;
    /// 1-based; SPELL_NO_DICTIONARY_AT_INDEX leaves strPath as it was.
    [[nodiscard]] int GetDictionaryPath(int nIndex, CString& strPath) const;

    /// Opens a word list; its words count as correct from then on.
    [[nodiscard]] int OpenCustomDictionary(const CString& strPath);
    [[nodiscard]] int CloseCustomDictionary(const CString& strPath);
    int GetCustomDictionaryCount() const;
    [[nodiscard]] int GetCustomDictionaryPath(int nIndex, CString& strPath) const;
    /// The word list that AddWord writes to. It need not exist yet: the first added word creates it (its
    /// folder must exist) and opens it; an existing file that is not open yet is opened.
    [[nodiscard]] int SetActiveCustomDictionaryPath(const CString& strPath);
    const CString& GetActiveCustomDictionaryPath() const { return m_strActiveCustom; }
    /// Adds the word to the active custom dictionary and saves that file at once (written beside it and
    /// renamed into place). A word listed already is not added twice.
    [[nodiscard]] int AddWord(const CString& strWord);

    /// Whether a word (no blanks) is known to an open dictionary, or left alone by the options.
    bool IsWordCorrect(const CString& strWord) const;
    /// The first misspelling that begins at or after nStart; false when there is none.
    bool FindNextMisspelling(const CString& strText, int nStart, SMisspelling& found) const;
    /// Every misspelling of the text in order.
    std::vector<SMisspelling> FindMisspellings(const CString& strText) const;
    /// Replacements offered for a word, best first, each once; custom words are left out when
    /// SuggestFromMainDictionariesOnly is on.
    std::vector<CString> GetSuggestions(const CString& strWord) const;

    // Options that change what the checking reports.
    void SetIgnoreWordsInUppercase(bool b) { m_bIgnoreUppercase = b; }
    bool GetIgnoreWordsInUppercase() const { return m_bIgnoreUppercase; }
    void SetIgnoreWordsWithNumbers(bool b) { m_bIgnoreWithNumbers = b; }
    bool GetIgnoreWordsWithNumbers() const { return m_bIgnoreWithNumbers; }
    void SetIgnoreInternetAndFileAddresses(bool b) { m_bIgnoreAddresses = b; }
    bool GetIgnoreInternetAndFileAddresses() const { return m_bIgnoreAddresses; }
    void SetSuggestFromMainDictionariesOnly(bool b) { m_bMainOnly = b; }
    bool GetSuggestFromMainDictionariesOnly() const { return m_bMainOnly; }

    // Preferences the controls act on themselves (checking as one types, the automatic corrections and
    // the suggestion list); the checker keeps them so the preferences read back what was set.
    void SetCheckSpellingAsYouType(bool b) { m_bAsYouType = b; }
    bool GetCheckSpellingAsYouType() const { return m_bAsYouType; }
    void SetAlwaysSuggest(bool b) { m_bAlwaysSuggest = b; }
    bool GetAlwaysSuggest() const { return m_bAlwaysSuggest; }
    void SetCorrectTwoInitCaps(bool b) { m_bTwoInitCaps = b; }
    bool GetCorrectTwoInitCaps() const { return m_bTwoInitCaps; }
    void SetCapitalizeSentence(bool b) { m_bCapitalizeSentence = b; }
    bool GetCapitalizeSentence() const { return m_bCapitalizeSentence; }

private:
    class CMainDictionary;
    struct SCustomDictionary {
        CString strPath;
        std::vector<CString> words;
    };

    bool ScanForMisspelling(const CString& strText, int nPos, SMisspelling& found) const;
    bool IsIgnored(const CString& strWord) const;
    bool IsCustomWord(const CString& strWord) const;
    SCustomDictionary* FindCustom(const CString& strPath);
    void TeachWord(const CString& strWord);
    void ForgetWord(const CString& strWord);

    std::vector<std::unique_ptr<CMainDictionary>> m_mainDictionaries;
    std::vector<SCustomDictionary> m_customDictionaries;
    CString m_strActiveCustom;
    bool m_bIgnoreUppercase = true;
    bool m_bIgnoreWithNumbers = true;
    bool m_bIgnoreAddresses = true;
    bool m_bMainOnly = false;
    bool m_bAsYouType = true;
    bool m_bAlwaysSuggest = true;
    bool m_bTwoInitCaps = true;
    bool m_bCapitalizeSentence = true;
};
