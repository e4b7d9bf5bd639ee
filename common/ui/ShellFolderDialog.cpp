/*
 * Runs the user interface's folder dialog and keeps the chosen path; a cancelled or empty choice
 * leaves the path of an earlier run in place.
 */
#include "common/ui/ShellFolderDialog.h"

#include "platform/ui/UserInterface.h"

CShellFolderDialog::CShellFolderDialog(const CString& strTitle, const CString& strStartFolder, wxWindow*, unsigned)
    : m_strTitle(strTitle),
      m_strStartFolder(strStartFolder)
{}

int CShellFolderDialog::DoModal()
{
    CString strFolder;
    if (!GetUserInterface().FolderDialog(m_strTitle, m_strStartFolder, strFolder) || strFolder.IsEmpty())
        return IDCANCEL;
    m_strFolder = strFolder;
    return IDOK;
}
