#include "common/SelectFolderDialog.h"

#include "common/PathFunctions.h"
#include "common/PathHelpers.h"
#include "platform/ui/UserInterface.h"

CSelectFolderDialog::CSelectFolderDialog(const char* pszInitialFolder)
    : m_strInitialFolder(pszInitialFolder ? pszInitialFolder : "")
{}

int CSelectFolderDialog::DoModal()
{
    CString strStart = m_strInitialFolder;
    for (;;) {
        CString strChosen;
        if (!GetUserInterface().FolderDialog(m_strTitle, strStart, strChosen))
            return IDCANCEL;
        if (AcceptPath(strChosen))
            return IDOK;
        strStart = strChosen;
    }
}

BOOL CSelectFolderDialog::AcceptPath(const CString& strPath)
{
    const CString strFolder = TrimTrailingSeparators(strPath.IsEmpty() ? m_strInitialFolder : strPath);
    if (!IsExistingFolder(strFolder)) {
        const int nAnswer =
            GetUserInterface().MessageBox(strFolder + "\n\nThis path does not exist. Do you want to create it?",
                                          m_strTitle, MB_YESNO | MB_ICONQUESTION);
        if (nAnswer == IDYES && (!CreateFolderPath(strFolder.GetString()) || !IsExistingFolder(strFolder))) {
            GetUserInterface().MessageBox("Could not create folder:\n" + strFolder, m_strTitle, MB_OK | MB_ICONERROR);
            return FALSE;
        }
    }
    m_strResultPath = EndsWithPathSeparator(strFolder) ? strFolder : strFolder + kPathSeparator;
    return TRUE;
}
