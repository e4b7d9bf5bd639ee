/*
 * Turns primer file objects into cell texts and searches the rows by object or by file name. The
 * rows hold plain CObject pointers, and both the cell texts and the name search go through FileOf
 * to read them as CPrimerFile.
 */
#include "project/ui/PrimerFilesListCtrl.h"

#include "common/PathHelpers.h"
#include "common/TextFunctions.h"
#include "project/PrimerFile.h"

#include <algorithm>

namespace {

// The cast is unchecked, so the caller must pass a non-null object that really is a CPrimerFile.
const CPrimerFile& FileOf(CObject* pObject)
{
    return *static_cast<const CPrimerFile*>(pObject);
}

CString TrueFalse(DWORD nFlag)
{
    return nFlag ? "True" : "False";
}

}  // namespace

CPrimerFilesListCtrl::CPrimerFilesListCtrl(wxWindow* pParent, wxWindowID nId) : CManagerListCtrl(pParent, nId) {}

CString CPrimerFilesListCtrl::GetItemText(CObject* pObject, int, const CString& strColumnName) const
{
    const CPrimerFile& file = FileOf(pObject);
    if (strColumnName == "Filename")
        return file.m_SourcePath;
    if (strColumnName == "Build Configurations")
        return JoinStringList(file.m_BuildConfigs, ",");
    if (strColumnName == "Delete On Exit")
        return TrueFalse(file.m_DeleteOnExit);
    if (strColumnName == "Used By Uninstall")
        return TrueFalse(file.m_NeededByUninstall);
    return CString();
}

void CPrimerFilesListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}

void CPrimerFilesListCtrl::OnItemDoubleClicked(int nRow, CObject* pObject)
{
    SendEditItemToParent(nRow, pObject);
}

// Compares addresses, not contents. A negative start counts as 0, and a start past the last row
// gives -1.
int CPrimerFilesListCtrl::FindObjectRow(const CPrimerFile* pFile, int nStart) const
{
    for (int nRow = std::max(nStart, 0); nRow < GetRowCount(); ++nRow)
        if (GetObjectAt(nRow) == pFile)
            return nRow;
    return -1;
}

// Folders play no part: "setup.exe" finds a row whose source path is "C:\Files\Setup.exe".
int CPrimerFilesListCtrl::FindRowByFileName(const CString& strName, int nStart) const
{
    for (int nRow = std::max(nStart, 0); nRow < GetRowCount(); ++nRow)
        if (GetNamePart(FileOf(GetObjectAt(nRow)).m_SourcePath).CompareNoCase(strName) == 0)
            return nRow;
    return -1;
}
