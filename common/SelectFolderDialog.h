#pragma once
// The folder picker: the user chooses or types a folder; a folder that does not exist is offered for
// creation. The dialog itself is the user interface's folder dialog.

#include "platform/mfc/String.h"

class CSelectFolderDialog {
public:
    /// The initial folder may be null.
    explicit CSelectFolderDialog(const char* pszInitialFolder = nullptr);

    /// IDOK with the chosen folder, IDCANCEL when the user cancels.
    int DoModal();
    /// The chosen folder, ending with a separator.
    const CString& GetFolder() const { return m_strResultPath; }
    void SetTitle(const CString& strTitle) { m_strTitle = strTitle; }

    /// The OK step on a chosen path: FALSE keeps the dialog open (the folder could not be created, said).
    [[nodiscard]] BOOL AcceptPath(const CString& strPath);

private:
    CString m_strInitialFolder;
    CString m_strResultPath;
    CString m_strTitle = "Select folder";
};
