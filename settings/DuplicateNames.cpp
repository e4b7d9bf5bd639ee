/*
 * Compares names pairwise, ignoring case, and answers with row indexes.
 */
#include "settings/DuplicateNames.h"

std::vector<int> CDuplicateNames::FindFirstGroup(const std::vector<CString>& names)
{
    const int nCount = static_cast<int>(names.size());
    // For "a", "b", "A", "B" the result is {0, 2}; the pair of "b" is reported only once the first
    // group is resolved.
    for (int i = 0; i < nCount; ++i) {
        std::vector<int> group = {i};
        for (int j = i + 1; j < nCount; ++j)
            if (names[static_cast<size_t>(j)].CompareNoCase(names[static_cast<size_t>(i)]) == 0)
                group.push_back(j);
        if (group.size() > 1)
            return group;
    }
    return {};
}

// Passing -1 as nExcept excludes no row.
int CDuplicateNames::FindOther(const std::vector<CString>& names, const CString& strName, int nExcept)
{
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        if (i != nExcept && names[static_cast<size_t>(i)].CompareNoCase(strName) == 0)
            return i;
    return -1;
}
