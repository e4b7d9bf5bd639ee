#include "screens/InputMask.h"

#include <cctype>

namespace {

bool IsMaskChar(char ch)
{
    return ch == '#' || ch == '?' || ch == 'A' || ch == '&' || ch == '>' || ch == '<';
}

bool IsLetter(char ch)
{
    // Bytes above 127 are letters of the code page for this purpose.
    return std::isalpha(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) > 127;
}

}  // namespace

CInputMask::CInputMask(const CString& strMask, char chPrompt) : m_chPrompt(chPrompt)
{
    for (int i = 0; i < strMask.GetLength(); ++i) {
        SPosition position;
        if (strMask[i] == '\\' && i + 1 < strMask.GetLength())
            position.chLiteral = strMask[++i];
        else if (IsMaskChar(strMask[i]))
            position.chMask = strMask[i];
        else
            position.chLiteral = strMask[i];
        m_Positions.push_back(position);
    }
}

char CInputMask::Accept(const SPosition& position, char ch)
{
    const auto uch = static_cast<unsigned char>(ch);
    switch (position.chMask) {
    case '#':
        return std::isdigit(uch) ? ch : 0;
    case '?':
        return IsLetter(ch) ? ch : 0;
    case 'A':
        return IsLetter(ch) || std::isdigit(uch) ? ch : 0;
    case '&':
        return uch >= 32 ? ch : 0;
    case '>':
        return IsLetter(ch) ? static_cast<char>(std::toupper(uch)) : 0;
    case '<':
        return IsLetter(ch) ? static_cast<char>(std::tolower(uch)) : 0;
    default:
        return 0;
    }
}

CString CInputMask::Blank() const
{
    CString strShown;
    for (const SPosition& position : m_Positions)
        strShown += position.chMask ? m_chPrompt : position.chLiteral;
    return strShown;
}

CString CInputMask::Format(const CString& strInput) const
{
    CString strShown = Blank();
    int nPos = 0;
    for (int i = 0; i < strInput.GetLength() && nPos < GetLength(); ++i) {
        const char ch = strInput[i];
        if (!m_Positions[nPos].chMask && m_Positions[nPos].chLiteral == ch) {
            ++nPos;
            continue;
        }
        (void)TypeChar(strShown, nPos, ch);
    }
    return strShown;
}

CString CInputMask::GetInputData(const CString& strShown) const
{
    CString strData;
    for (int i = 0; i < GetLength() && i < strShown.GetLength(); ++i)
        if (m_Positions[i].chMask && strShown[i] != m_chPrompt)
            strData += strShown[i];
    return strData;
}

int CInputMask::NextEditable(int nPos) const
{
    while (nPos < GetLength() && !m_Positions[nPos].chMask)
        ++nPos;
    return nPos;
}

int CInputMask::PreviousEditable(int nPos) const
{
    for (--nPos; nPos >= 0; --nPos)
        if (m_Positions[nPos].chMask)
            return nPos;
    return -1;
}

bool CInputMask::TypeChar(CString& strShown, int& nCaret, char ch) const
{
    const int nPos = NextEditable(nCaret < 0 ? 0 : nCaret);
    if (nPos >= GetLength() || nPos >= strShown.GetLength())
        return false;
    const char chShown = Accept(m_Positions[nPos], ch);
    if (!chShown)
        return false;
    strShown.SetAt(nPos, chShown);
    nCaret = NextEditable(nPos + 1);
    return true;
}

bool CInputMask::DeleteBefore(CString& strShown, int& nCaret) const
{
    const int nPos = PreviousEditable(nCaret);
    if (nPos < 0 || nPos >= strShown.GetLength())
        return false;
    strShown.SetAt(nPos, m_chPrompt);
    nCaret = nPos;
    return true;
}

bool CInputMask::DeleteAt(CString& strShown, int nCaret) const
{
    const int nPos = NextEditable(nCaret < 0 ? 0 : nCaret);
    if (nPos >= GetLength() || nPos >= strShown.GetLength())
        return false;
    strShown.SetAt(nPos, m_chPrompt);
    return true;
}
