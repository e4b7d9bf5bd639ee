#pragma once
// The modeless busy dialog of long operations: a status text and a Cancel button. While it is shown the
// other windows of the program take no input, so pumping messages only lets the user reach Cancel.
// Cancel asks first; Yes writes 1 into the owner's cancel flag, which the operation polls.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

#include <memory>

class wxButton;
class wxStaticText;
class wxWindowDisabler;

class CWorkingWithCancelDlg : public wxDialog {
public:
    enum { ID_STATUS_TEXT = wxID_HIGHEST + 1 };

    explicit CWorkingWithCancelDlg(wxWindow* pParent);
    ~CWorkingWithCancelDlg() override;

    /// The flag Cancel sets to 1 (none by default).
    void SetCancelFlag(int* pnCancel) { m_pnCancel = pnCancel; }
    void ShowCancelButton(bool bShow);
    /// Shows the text and pumps messages so it is painted.
    void SetStatusText(const CString& strText);
    CString GetStatusText() const;
    /// Lets pending messages through (input reaches only this dialog).
    void PumpMessages();
    void ResizeTo(int nWidth, int nHeight);
    /// Whether the user confirmed Cancel.
    bool IsCancelled() const { return m_bCancelled; }

    bool Show(bool bShow = true) override;

private:
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void ConfirmCancel();

    wxStaticText* m_pStatus = nullptr;
    wxButton* m_pCancel = nullptr;
    int* m_pnCancel = nullptr;
    bool m_bCancelled = false;
    std::unique_ptr<wxWindowDisabler> m_pDisabler;
};
