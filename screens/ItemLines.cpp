#include "screens/ItemLines.h"

#include <algorithm>

std::vector<CString> SplitItemLines(const CString& strText)
{
    std::vector<CString> items;
    if (strText.IsEmpty())
        return items;
    int nStart = 0;
    for (int nBreak = strText.Find("\r\n"); nBreak >= 0; nBreak = strText.Find("\r\n", nStart)) {
        items.push_back(strText.Mid(nStart, nBreak - nStart));
        nStart = nBreak + 2;
    }
    items.push_back(strText.Mid(nStart));
    return items;
}

void SortItemsByBytes(std::vector<CString>& items)
{
    std::stable_sort(items.begin(), items.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
}
