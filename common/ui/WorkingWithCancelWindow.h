#pragma once
// The busy window that headless work runs under, as the busy dialog: opened as a child of the given
// window, centred over it, and destroyed when closed.

#include "platform/ui/WorkingWithCancel.h"

class CWorkingWithCancelDlg;
class wxWindow;

class CWorkingWithCancelWindow : public IWorkingWithCancel {
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 150;

    explicit CWorkingWithCancelWindow(wxWindow* pParent);
    ~CWorkingWithCancelWindow() override;
    CWorkingWithCancelWindow(const CWorkingWithCancelWindow&) = delete;
    CWorkingWithCancelWindow& operator=(const CWorkingWithCancelWindow&) = delete;

    void Open(int* pnCancelFlag) override;
    void SetStatusText(const CString& strText) override;
    void PumpMessages() override;
    void Close() override;

    /// The open dialog, or null.
    CWorkingWithCancelDlg* GetDialog() const { return m_pDlg; }

private:
    wxWindow* m_pParent;
    CWorkingWithCancelDlg* m_pDlg = nullptr;
};
