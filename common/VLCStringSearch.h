#pragma once
// Literal search of a text: the byte offsets of every non-overlapping occurrence of a search text.

#include "platform/mfc/String.h"

#include <vector>

class CVLCStringSearch {
public:
    virtual ~CVLCStringSearch() = default;

    /// Records the offsets of the occurrences of pszFind in pszText, leftmost first, each search resuming
    /// after the whole match; nMaxCount 0 = no limit. An empty search text records nothing.
    void FindAll(const char* pszText, const char* pszFind, int nMaxCount = 0);
    /// The same, both texts upper-cased by the code page first (offsets stay valid for pszText).
    void FindAllNoCase(const char* pszText, const char* pszFind, int nMaxCount = 0);

    int GetCount() const { return static_cast<int>(m_Positions.size()); }
    int GetAt(int nIndex) const { return m_Positions[static_cast<size_t>(nIndex)]; }
    const std::vector<int>& GetPositions() const { return m_Positions; }

private:
    void Scan(const CString& strText, const CString& strFind, int nMaxCount);

    std::vector<int> m_Positions;  // ascending
};
