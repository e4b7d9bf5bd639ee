#pragma once
// Asks for the kind and the name of a new screen. The kinds are listed by their names, sorted, the first
// selected; the Custom kind is not offered. OK refuses a name another screen of the stage has (with
// regard to case); an empty name is accepted.

#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <wx/dialog.h>

class wxChoice;
class wxTextCtrl;

class CCreateScreenDialog : public wxDialog {
public:
    enum { IDD = 187, ID_KIND_LIST = 1046, ID_NAME_EDIT = 1277 };
    static constexpr const char* kNameTaken = "That screen name already exists.  Choose a unique name";

    explicit CCreateScreenDialog(wxWindow* pParent);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxChoice* GetKindList() const { return m_pKinds; }
    wxTextCtrl* GetNameEdit() const { return m_pNameEdit; }

    CString m_strName;
    CStringList m_TakenNames;
    int m_nKind = 0;  // the chosen kind after OK

private:
    void CreateControls();

    wxChoice* m_pKinds = nullptr;
    wxTextCtrl* m_pNameEdit = nullptr;
};
