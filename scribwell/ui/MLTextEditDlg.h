#pragma once
// The dialog in which a longer, multi-line text is edited: the text of a "multiline" action argument.
// Besides OK and Cancel it saves the text to a text file, loads it from one and prints it. Its size and
// place are kept in the profile under "MLTextEdit".

#include "common/ui/VLResizeDialog.h"

class wxTextCtrl;

class CMLTextEditDlg : public CVLResizeDialog {
public:
    enum { ID_TEXT = 1203 + wxID_HIGHEST, ID_SAVE, ID_LOAD, ID_PRINT };
    static constexpr const char* kTitle = "Edit Text";
    static constexpr const char* kPlacementKey = "MLTextEdit";
    static constexpr const char* kFilter = "Text files (*.txt)|*.txt|All files (*.*)|*.*||";

    explicit CMLTextEditDlg(wxWindow* pParent);

    /// IDOK or IDCANCEL.
    int DoModal();

    /// Set before showing; the edited text after OK.
    CString m_strText;

    wxTextCtrl* GetTextControl() const { return m_pText; }
    void OnSaveTextFile();
    void OnLoadTextFile();
    void OnPrintText();

private:
    void CreateControls();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    void FocusText();

    wxTextCtrl* m_pText = nullptr;
};
