#include "common/VLCStringSearch.h"

void CVLCStringSearch::FindAll(const char* pszText, const char* pszFind, int nMaxCount)
{
    Scan(CString(pszText), CString(pszFind), nMaxCount);
}

void CVLCStringSearch::FindAllNoCase(const char* pszText, const char* pszFind, int nMaxCount)
{
    // Upper-casing keeps every character's byte length, so the offsets match the original text.
    CString strText(pszText);
    CString strFind(pszFind);
    Scan(strText.MakeUpper(), strFind.MakeUpper(), nMaxCount);
}

void CVLCStringSearch::Scan(const CString& strText, const CString& strFind, int nMaxCount)
{
    m_Positions.clear();
    if (strFind.IsEmpty())
        return;
    for (int nPos = strText.Find(strFind, 0); nPos >= 0; nPos = strText.Find(strFind, nPos + strFind.GetLength())) {
        m_Positions.push_back(nPos);
        if (nMaxCount > 0 && GetCount() >= nMaxCount)
            break;
    }
}
