/*
 * Turns the builder's output into log lines, progress steps and collected texts. Lines pass
 * through OutputLine, which also remembers the last one, and warnings and errors join that
 * remembered line to their own text. The log box and the bar are weak references that read as null
 * once the window is gone.
 */
#include "builder/ui/SetupBuilderWizard.h"

#include "common/ui/HistoryEdit.h"

#include <wx/app.h>
#include <wx/gauge.h>

#include <algorithm>

namespace {

// The progress bar's upper bound is a 16-bit value.
constexpr int kMaxProgressSteps = 0xFFFF;

}  // namespace

CSetupBuilderWizard::CSetupBuilderWizard(IBuildDocument& document) : CSetupBuilderBase(document) {}

void CSetupBuilderWizard::SetPageControls(CHistoryEdit* pLogEdit, wxGauge* pProgress, const int* pAbortFlag)
{
    m_pLogEdit = pLogEdit;
    m_pProgress = pProgress;
    m_pAbortFlag = pAbortFlag;
}

void CSetupBuilderWizard::OutputLine(const CString& strText)
{
    if (!m_pLogEdit)
        return;
    m_pLogEdit->AppendLine(strText, true);
    m_strLastLine = strText;
}

CString CSetupBuilderWizard::MakeEntry(const CString& strLineBefore, const char* pszKind, const CString& strText,
                                       int nNumber) const
{
    CString strEntry;
    // After the line "a.txt", warning 12 "Missing" gives "a.txt\r\nWarning 12: Missing\r\n".
    strEntry.Format("%s\r\n%s %d: %s\r\n", strLineBefore.GetString(), pszKind, nNumber, strText.GetString());
    return strEntry;
}

void CSetupBuilderWizard::Warning(const CString& strText, int nNumber)
{
    // Copied first, because a line written by the base class through OutputLine would replace
    // m_strLastLine.
    const CString strLineBefore = m_strLastLine;
    CSetupBuilderBase::Warning(strText, nNumber);
    m_strWarnings += MakeEntry(strLineBefore, "Warning", strText, nNumber);
}

void CSetupBuilderWizard::Error(const CString& strText, int nNumber)
{
    const CString strLineBefore = m_strLastLine;
    CSetupBuilderBase::Error(strText, nNumber);
    m_strErrors += MakeEntry(strLineBefore, "Error", strText, nNumber);
}

bool CSetupBuilderWizard::IsCancelRequested()
{
    // Read through the pointer at each call, so the page's flag must outlive the build; without a
    // flag nothing cancels.
    return m_pAbortFlag && *m_pAbortFlag != 0;
}

// As the Output pane's front-end: what waits is dispatched, a quit stays for the main loop.
void CSetupBuilderWizard::PumpMessages()
{
    if (wxTheApp)
        wxTheApp->Yield(true);
}

void CSetupBuilderWizard::SetProgressRange(int nSteps)
{
    if (!m_pProgress)
        return;
    // A range of 70000 becomes 65535, and StepProgress then leaves the full bar alone for the
    // remaining steps.
    m_pProgress->SetRange(std::clamp(nSteps, 0, kMaxProgressSteps));
    m_pProgress->SetValue(0);
}

void CSetupBuilderWizard::StepProgress()
{
    if (m_pProgress && m_pProgress->GetValue() < m_pProgress->GetRange())
        m_pProgress->SetValue(m_pProgress->GetValue() + 1);
}

void CSetupBuilderWizard::OutputSummaryLine(const CString& strText)
{
    CSetupBuilderBase::OutputSummaryLine(strText);
    m_strSummary += strText + "\r\n";
}
