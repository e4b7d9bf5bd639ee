/*
 * Gives the cell texts of the include script rows and finds or counts rows by entry or by file
 * name. EntryOf turns a row's object into its entry for the cell texts and the name searches.
 */
#include "project/ui/ScriptFilesListCtrl.h"

#include "common/TextFunctions.h"
#include "project/GlobalIncludeLuaFile.h"

#include <algorithm>

namespace {

// Unchecked cast: the callers here dereference the result at once, so the object must be a
// non-null CGlobalIncludeLuaFile.
const CGlobalIncludeLuaFile* EntryOf(CObject* pObject)
{
    return static_cast<const CGlobalIncludeLuaFile*>(pObject);
}

}  // namespace

CScriptFilesListCtrl::CScriptFilesListCtrl(wxWindow* pParent, wxWindowID nId) : CManagerListCtrl(pParent, nId) {}

CString CScriptFilesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    const CGlobalIncludeLuaFile& entry = *EntryOf(pObject);
    if (strColumnName == "Filename")
        return entry.m_Filename;
    if (strColumnName == "Build Configurations")
        return JoinStringList(entry.m_BuildConfigs, ",");
    return CString();
}

void CScriptFilesListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}

void CScriptFilesListCtrl::OnItemDoubleClicked(int nRow, CObject* pObject)
{
    SendEditItemToParent(nRow, pObject);
}

// Matches the entry's address, so two entries with equal file names stay distinct.
int CScriptFilesListCtrl::FindItemByData(const CGlobalIncludeLuaFile* pEntry, int nStart) const
{
    for (int nRow = std::max(nStart, 0); nRow < GetRowCount(); ++nRow)
        if (GetObjectAt(nRow) == pEntry)
            return nRow;
    return -1;
}

// Compares the whole stored m_Filename, including any folder in it.
int CScriptFilesListCtrl::FindItemByFilename(const CString& strName, int nStart) const
{
    for (int nRow = std::max(nStart, 0); nRow < GetRowCount(); ++nRow)
        if (EntryOf(GetObjectAt(nRow))->m_Filename.CompareNoCase(strName) == 0)
            return nRow;
    return -1;
}

// With rows "a.lua", "b.lua" and "A.LUA", counting "a.lua" gives 2 from start 0 and 1 from start
// 1.
int CScriptFilesListCtrl::CountItemsWithFilename(const CString& strName, int nStart) const
{
    int nCount = 0;
    for (int nRow = std::max(nStart, 0); nRow < GetRowCount(); ++nRow)
        if (EntryOf(GetObjectAt(nRow))->m_Filename.CompareNoCase(strName) == 0)
            ++nCount;
    return nCount;
}
