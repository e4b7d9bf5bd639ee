#pragma once
// The project's action plug-ins as the plug-ins page shows them: an installed plug-in is checked when the
// project's list names its path relative to the plug-ins folder (exact text); saving rebuilds the list from
// the checked plug-ins, so a name that no installed plug-in has is dropped.

#include "platform/mfc/StringList.h"

#include <vector>

class CPluginSelection {
public:
    /// The project's list names the plug-in.
    static bool IsUsed(const CStringList& projectPlugins, const CString& strRelativePath);
    /// The list becomes the relative paths of the checked plug-ins, in the order given.
    static void Rebuild(CStringList& projectPlugins, const std::vector<CString>& checkedRelativePaths);
    /// The list differs from the one before: another count, or an entry the one before lacks.
    static bool HasChanged(const CStringList& before, const CStringList& after);
};
