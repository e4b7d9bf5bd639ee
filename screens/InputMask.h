#pragma once
// The input mask of an edit field, used as the screen stores it ("IDS_CTRL_EDIT_MASK_%.2d"). Each mask
// character is one position of the shown text:
//   #  a digit, 0 to 9
//   ?  a letter
//   A  a letter or a digit
//   &  any printable character
//   >  a letter, shown upper-cased
//   <  a letter, shown lower-cased
//   \  the mask character after it stands for itself
// Every other character is a literal: shown as it is, never typed over. Empty positions show the prompt
// character. The caret moves over literals; a character that its position does not take is refused.

#include "platform/mfc/String.h"

#include <vector>

class CInputMask {
public:
    CInputMask(const CString& strMask, char chPrompt);

    bool IsEmpty() const { return m_Positions.empty(); }
    int GetLength() const { return static_cast<int>(m_Positions.size()); }

    /// The shown text of the input: its characters fill the positions in order, a character equal to
    /// the literal at its place is taken as that literal, one its position refuses is dropped.
    CString Format(const CString& strInput) const;
    /// The typed characters of a shown text, prompts and literals left out.
    CString GetInputData(const CString& strShown) const;

    /// The first position at or after nPos that takes input; GetLength() when none.
    int NextEditable(int nPos) const;
    /// The last position before nPos that takes input; -1 when none.
    int PreviousEditable(int nPos) const;
    /// Types the character at the first input position at or after the caret and moves the caret past
    /// it; false (nothing changed) when there is no such position or it refuses the character.
    bool TypeChar(CString& strShown, int& nCaret, char ch) const;
    /// Backspace: the input position before the caret shows the prompt again and takes the caret; false
    /// when there is none.
    bool DeleteBefore(CString& strShown, int& nCaret) const;
    /// Delete: the input position at or after the caret shows the prompt again; false when there is none.
    bool DeleteAt(CString& strShown, int nCaret) const;

private:
    struct SPosition {
        char chMask = 0;  // the mask character; 0 for a literal
        char chLiteral = 0;
    };

    /// The character as the position shows it, or 0 when the position refuses it.
    static char Accept(const SPosition& position, char ch);
    CString Blank() const;

    std::vector<SPosition> m_Positions;
    char m_chPrompt;
};
