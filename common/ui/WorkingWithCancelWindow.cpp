/*
 * Owns at most one busy dialog: Open makes it or reuses the one shown, and the other calls do
 * nothing while there is none.
 */
#include "common/ui/WorkingWithCancelWindow.h"

#include "common/ui/WorkingWithCancelDlg.h"

CWorkingWithCancelWindow::CWorkingWithCancelWindow(wxWindow* pParent) : m_pParent(pParent) {}

CWorkingWithCancelWindow::~CWorkingWithCancelWindow()
{
    Close();
}

void CWorkingWithCancelWindow::Open(int* pnCancelFlag)
{
    if (!m_pDlg)
        m_pDlg = new CWorkingWithCancelDlg(m_pParent);
    m_pDlg->SetCancelFlag(pnCancelFlag);
    m_pDlg->ResizeTo(kWidth, kHeight);
    m_pDlg->CentreOnParent();
    m_pDlg->Show();
}

void CWorkingWithCancelWindow::SetStatusText(const CString& strText)
{
    if (m_pDlg)
        m_pDlg->SetStatusText(strText);
}

void CWorkingWithCancelWindow::PumpMessages()
{
    if (m_pDlg)
        m_pDlg->PumpMessages();
}

void CWorkingWithCancelWindow::Close()
{
    if (!m_pDlg)
        return;
    // Hiding gives the other windows their input back now; Destroy() deletes a top-level window
    // later, so the pointer is dropped here.
    m_pDlg->Hide();
    m_pDlg->Destroy();
    m_pDlg = nullptr;
}
