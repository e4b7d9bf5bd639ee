/*
 * Turns an entry into cell text: the "ID" column is built from the entry's number alone, and other
 * columns go to the kind's own override.
 */
#include "screendesign/ScreenEntryKind.h"

#include "project/StaticLanguageManager.h"

CString CScreenEntryKind::GetCellText(const CObject& entry, const CString& strColumn,
                                      const CStaticLanguageManager* pLanguages) const
{
    if (strColumn == "ID")
        return GetConstantName(GetNumber(entry));
    return GetOwnCellText(entry, strColumn, pLanguages);
}

CString CScreenEntryKind::GetConstantName(int nNumber) const
{
    CString strName;
    // Numbers count from 0 and the pattern from 1, so entry 0 is formatted with 1.
    strName.Format(GetParams().pszConstantPattern, nNumber + 1);
    return strName;
}

CString CScreenEntryKind::GetText(const CStaticLanguageManager* pLanguages, const CString& strID)
{
    return pLanguages ? pLanguages->GetMessageText(strID) : CString();
}
