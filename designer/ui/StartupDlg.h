#pragma once
// The start choice shown when the design environment starts without a project: a new project, an
// existing one through the file dialog, or the last one worked on.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class wxRadioBox;

enum EStartupChoice : int {
    START_NEW_PROJECT = 0,
    START_OPEN_PROJECT = 1,
    START_LAST_PROJECT = 2,
};

class CStartupDlg : public wxDialog {
public:
    /// Offers the last project only when there is one.
    CStartupDlg(wxWindow* pParent, const CString& strLastProject);

    /// The choice after OK; Cancel keeps the new project.
    EStartupChoice GetChoice() const;

private:
    void CreateControls();

    CString m_strLastProject;
    wxRadioBox* m_pChoices = nullptr;
};
