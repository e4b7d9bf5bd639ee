#pragma once
// The properties of a scrolling text of a Custom screen: its text and the path of a file to show instead,
// in each language; Visible, Enabled, plain text or HTML, and which of the two sources it shows. The path
// and its Browse button are open for the file source, the text and its Import button for the typed text;
// the dialog stores itself before it decides.

#include "screendesign/ui/CustCtrlPropDlg.h"

class CCustCtrlScrollingTextPropDlg : public CCustCtrlPropDlg {
public:
    enum {
        ID_TEXT = 1084,
        ID_FILE_PATH = 1545,
        ID_PLAIN = 1540,
        ID_HTML = 1541,
        ID_FROM_FILE = 1543,
        ID_TYPED = 1544,
        ID_BROWSE = 1047,
        ID_IMPORT = 1009,
    };

    CCustCtrlScrollingTextPropDlg(wxWindow* pParent, CTSYCtrlBase& ctrl, CTSYScreenCustom& screen);

private:
    void ExchangeValues(bool bSave) override;
    void UpdateControls() override;
    /// The path chosen in the open-file dialog; false when the user cancelled.
    bool ChooseFile(CString& strPath);
    void OnSource(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);
    void OnImport(wxCommandEvent& event);
};
