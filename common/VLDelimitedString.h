#pragma once
// The one tokenizer: splits a text at every occurrence of a delimiter string into an ordered token list,
// optionally dropping empty tokens and trimming each. A derived class can watch the split: it is asked
// before each token whether to stop, and told each token before it is stored.

#include "platform/mfc/StringList.h"

class CVLDelimitedString {
public:
    /// Stores the settings (null pointers taken as empty) and splits at once only when pszText is given.
    explicit CVLDelimitedString(const char* pszText = nullptr, const char* pszDelimiter = nullptr,
                                BOOL bKeepEmpty = TRUE, BOOL bTrim = FALSE, const char* pszTrimChars = nullptr);
    CVLDelimitedString(const CVLDelimitedString&) = delete;
    CVLDelimitedString& operator=(const CVLDelimitedString&) = delete;
    virtual ~CVLDelimitedString() = default;

    /// Replaces all five settings (null pointers taken as empty) and splits.
    void SetString(const char* pszText, const char* pszDelimiter, BOOL bKeepEmpty = TRUE, BOOL bTrim = FALSE,
                   const char* pszTrimChars = nullptr);
    /// Splits the stored text into the token list. An empty delimiter makes the whole text the one token.
    void Parse();

    int GetCount() const { return static_cast<int>(m_Tokens.GetCount()); }
    /// The token, or an empty string when the index is out of range. Stepping through the indexes in
    /// order costs one step each.
    CString GetAt(int nIndex) const;
    const CStringList& GetTokens() const { return m_Tokens; }

    /// Index of the first token equal to the text (exactly, or without regard to case); -1 when none.
    int Find(const char* pszText, BOOL bMatchCase) const;
    /// The first token at or after posStart (null: the first token) that equals the text, or with bPartial
    /// contains it; null when none.
    POSITION FindToken(const char* pszText, BOOL bPartial, BOOL bMatchCase, POSITION posStart = nullptr) const;
    /// Appends every matching token (rules of FindToken) to the list, emptied first with bClearFirst;
    /// returns the number appended.
    int FindAllTokens(CStringList& found, const char* pszText, BOOL bPartial, BOOL bMatchCase, BOOL bClearFirst) const;
    /// Removes the trim characters (white space when none are set) from both ends.
    void TrimToken(CString& strToken) const;

protected:
    /// Asked before each token; TRUE stops the split (the tokens so far stay).
    virtual BOOL IsStopRequested() { return FALSE; }
    /// Told each token before it is stored.
    virtual void OnToken(CString strToken) { (void)strToken; }

private:
    void AddToken(const CString& strToken);
    bool Matches(const CString& strToken, const CString& strText, const CString& strUpperText, BOOL bPartial,
                 BOOL bMatchCase) const;

    CString m_strText;
    CString m_strDelimiter;
    CString m_strTrimChars;
    CStringList m_Tokens;
    BOOL m_bKeepEmpty;
    BOOL m_bTrim;
    // Where GetAt last was, so a walk through the indexes does not restart at the head each time.
    mutable int m_nCursorIndex = -1;
    mutable POSITION m_posCursor = nullptr;
};
