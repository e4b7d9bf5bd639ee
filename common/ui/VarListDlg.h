#pragma once
// The modal list of names (session variables and constants) one of which is inserted into a text. OK
// needs a chosen name; a double click chooses and closes.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <wx/dialog.h>

class wxListBox;

class CVarListDlg : public wxDialog {
public:
    enum { ID_NAME_LIST = wxID_HIGHEST + 1 };

    explicit CVarListDlg(wxWindow* pParent, const CString& strTitle = "Insert Variable");

    /// The names offered, shown sorted.
    void SetNames(const CStringList& names);
    /// IDOK when a name was chosen, else IDCANCEL.
    int DoModal();
    /// The chosen name; empty until one was chosen.
    const CString& GetChosenName() const { return m_strChosen; }

    /// Selects the name in the list; false when it is not offered.
    bool SelectName(const CString& strName);
    wxListBox* GetNameList() const { return m_pNames; }

    bool TransferDataFromWindow() override;

private:
    void OnDoubleClick(wxCommandEvent& event);
    void OnUpdateOK(wxUpdateUIEvent& event);

    wxListBox* m_pNames = nullptr;
    CString m_strChosen;
};
