#pragma once
// Carries the texts of copied screen items (buttons, check boxes, combo boxes, edit fields, radio buttons)
// through the clipboard in every language of the screen, and gives them to the pasted items under their new
// numbers. The clipboard XML holds, after the item elements, one "Languages" element with one
// "TSY70Messages" per message table of the source screen, in the screen's table order.

#include "platform/mfc/String.h"

class CObList;
class CStaticLanguageManager;
class CStringList;
class CTSYScreenBase;
class CXMLDocument;

class CTSYMessageDuplicator {
public:
    CTSYMessageDuplicator() = default;
    virtual ~CTSYMessageDuplicator() = default;

    /// Appends "Languages" with every table (CTSYLanguageFile) of the list to the current element and
    /// returns to it; false when something could not be written.
    BOOL WriteLanguagesXML(CXMLDocument& doc, const CObList& tables) const;
    /// Appends a new table to the list for every "TSY70Messages" of the current element's first
    /// "Languages" child (tables that do not read are dropped) and returns to the current element; false
    /// when there is no "Languages".
    BOOL ReadLanguagesXML(CXMLDocument& doc, CObList& tables) const;
    /// For each table of the screen: the texts that the pasted tables hold, in that table's language (else
    /// in their default language), for every pattern formatted with each source number + 1, go into the
    /// screen's table under the pattern formatted with the target number + 1 (zero-based numbers; patterns
    /// such as "IDS_CTRL_BUTTON_%02d"). A text the pasted tables lack arrives as its source id. The screen's
    /// current table is the same afterwards. A null screen, or null numbers, change nothing.
    void DuplicateMessages(CXMLDocument& doc, CTSYScreenBase* pScreen, int nCount, const int* pSourceNumbers,
                           const int* pTargetNumbers, const CStringList& patterns) const;
    /// The same for the tables that the accessor is bound to.
    void DuplicateMessages(CXMLDocument& doc, CStaticLanguageManager& target, int nCount, const int* pSourceNumbers,
                           const int* pTargetNumbers, const CStringList& patterns) const;
};
