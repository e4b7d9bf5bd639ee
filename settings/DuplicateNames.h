#pragma once
// The name checks of the list pages whose entries must have names of their own: which later rows repeat
// an earlier row's name, and which other entry already has a name, both without regard to case.

#include "platform/mfc/String.h"

#include <vector>

class CDuplicateNames {
public:
    /// The first row whose name a later row repeats, then every later row with that name; empty when
    /// every name is used once.
    static std::vector<int> FindFirstGroup(const std::vector<CString>& names);
    /// The first index other than nExcept whose name equals the name; -1 when there is none.
    static int FindOther(const std::vector<CString>& names, const CString& strName, int nExcept);
};
