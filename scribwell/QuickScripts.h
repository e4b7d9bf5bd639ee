#pragma once
// The quick scripts: the code templates as the items of the quick-scripts menu, numbered by list position
// from 20000, and their insertion into a script.

#include "platform/mfc/String.h"

#include <vector>

class CCodeTemplate;
class CObList;
class IEditorBuffer;

struct SQuickScriptItem {
    int nId = 0;
    CString strCaption;
};

class CQuickScripts {
public:
    static constexpr int kFirstId = 20000;
    static constexpr int kLastItemId = 20499;  // the menu has room for 500 templates; more are not listed
    static constexpr int kLastCommandId = 20500;

    static bool IsItemId(int nId) { return nId >= kFirstId && nId <= kLastItemId; }
    static bool IsCommandId(int nId) { return nId >= kFirstId && nId <= kLastCommandId; }

    /// Gives each listed template (CCodeTemplate) its item id, as each rebuild of the menu does, and
    /// returns the items in list order.
    static std::vector<SQuickScriptItem> NumberItems(CObList& templates);
    /// The template's text at column 0 of the selection's start line (a wrap template's bottom after the
    /// selection's last line), with the caret left at that line's start.
    static void Insert(const CCodeTemplate& quickScript, IEditorBuffer& buffer);
};
