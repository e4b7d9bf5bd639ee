#pragma once
// The modal folder chooser, through the user interface's folder dialog (which always offers file-system
// folders and an edit box, so the browse options are taken and not needed).

#include "platform/mfc/String.h"

class wxWindow;

class CShellFolderDialog {
public:
    static constexpr unsigned kDefaultBrowseFlags = 0x51;

    explicit CShellFolderDialog(const CString& strTitle = "Select Folder", const CString& strStartFolder = CString(),
                                wxWindow* pParent = nullptr, unsigned nBrowseFlags = kDefaultBrowseFlags);

    /// IDOK with the chosen folder, else IDCANCEL.
    int DoModal();
    const CString& GetFolderPath() const { return m_strFolder; }

private:
    CString m_strTitle;
    CString m_strStartFolder;
    CString m_strFolder;
};
