#pragma once
// The front-end of the Publish Wizard's building page: lines go to the page's log box, warnings, errors
// and summary lines are also collected as texts for the finished page, the page's progress bar moves,
// and a cancel is the page's abort flag set.

#include "builder/SetupBuilderBase.h"

#include <wx/weakref.h>

class CHistoryEdit;
class wxGauge;

class CSetupBuilderWizard : public CSetupBuilderBase {
public:
    explicit CSetupBuilderWizard(IBuildDocument& document);

    /// The page's log box, progress bar and abort flag (none owned); each may be null.
    void SetPageControls(CHistoryEdit* pLogEdit, wxGauge* pProgress, const int* pAbortFlag);

    void OutputLine(const CString& strText) override;
    /// Each entry is the log line written before the warning, then the warning line.
    void Warning(const CString& strText, int nNumber) override;
    /// As Warning, for the errors.
    void Error(const CString& strText, int nNumber) override;
    bool IsCancelRequested() override;
    void PumpMessages() override;
    void SetProgressRange(int nSteps) override;
    void StepProgress() override;
    void OutputSummaryLine(const CString& strText) override;

    CString GetWarningsText() const { return m_strWarnings; }
    CString GetErrorsText() const { return m_strErrors; }
    CString GetSummaryText() const { return m_strSummary; }

private:
    /// The entry of one warning or error: the line before it, then its own line.
    CString MakeEntry(const CString& strLineBefore, const char* pszKind, const CString& strText, int nNumber) const;

    wxWeakRef<CHistoryEdit> m_pLogEdit;
    wxWeakRef<wxGauge> m_pProgress;
    const int* m_pAbortFlag = nullptr;
    CString m_strWarnings;
    CString m_strErrors;
    CString m_strLastLine;
    CString m_strSummary;
};
