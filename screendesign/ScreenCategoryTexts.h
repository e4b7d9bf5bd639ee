#pragma once
// The name and description of one package category in the screen's current language table, as the
// category dialog exchanges them: a text the table lacks starts as its default ("Category001" for category
// 0, an empty description), which every table of the screen that lacks the message then gets.

#include "platform/mfc/String.h"

class CTSYScreenBase;

class CScreenCategoryTexts {
public:
    /// The tree number: -99 for a Select Packages screen, else the item number of a Custom screen's
    /// package-tree control.
    CScreenCategoryTexts(CTSYScreenBase& screen, int nTree, int nNumber);

    const CString& GetNameID() const { return m_strNameID; }
    /// Saving writes the texts into the current table; loading reads them. Either way a missing message
    /// gives its default to the text and to every table that lacks it.
    void Exchange(bool bSave, CString& strName, CString& strDescription);

private:
    void ExchangeOne(bool bSave, const CString& strID, const CString& strDefault, CString& strText);

    CTSYScreenBase& m_Screen;
    CString m_strNameID;
    CString m_strDescriptionID;
    CString m_strDefaultName;
};
