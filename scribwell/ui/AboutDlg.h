#pragma once
// The About box: the program's name and its version line.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
public:
    static constexpr const char* kVersionFormat = "Version: %s";

    CAboutDlg(wxWindow* pParent, const CString& strVersionLine);

    const CString& GetVersionLine() const { return m_strVersion; }

private:
    CString m_strVersion;
};
