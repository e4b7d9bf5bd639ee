#pragma once
// What the reporter's tests share: a busy window whose user cancels at a chosen pump, an output pane that
// keeps its lines, and a document fixture that runs a reporter and reads the page it wrote.

#include "document/tests/DesignDocFixture.h"
#include "platform/ui/OutputPane.h"
#include "platform/ui/WorkingWithCancel.h"
#include "reports/SetupReporter.h"

#include <algorithm>
#include <string>
#include <vector>

class CScriptedBusyWindow : public IWorkingWithCancel {
public:
    /// The user confirms Cancel at this pump (counting from 1); 0: never.
    explicit CScriptedBusyWindow(int nCancelAtPump = 0) : m_nCancelAtPump(nCancelAtPump) {}

    void Open(int* pnCancelFlag) override
    {
        m_pnFlag = pnCancelFlag;
        ++m_nOpens;
    }
    void SetStatusText(const CString& strText) override { m_StatusTexts.push_back(strText); }
    void PumpMessages() override
    {
        if (++m_nPumps == m_nCancelAtPump && m_pnFlag)
            *m_pnFlag = 1;
    }
    void Close() override { ++m_nCloses; }

    int m_nCancelAtPump;
    int* m_pnFlag = nullptr;
    int m_nOpens = 0;
    int m_nCloses = 0;
    int m_nPumps = 0;
    std::vector<CString> m_StatusTexts;
};

class CRecordingOutputPane : public IOutputPane {
public:
    void AppendLine(const CString& strText, bool bPump) override
    {
        m_Lines.push_back(std::string(strText.GetString()));
        m_bPumped = m_bPumped || bPump;
    }
    bool HasLine(const std::string& strLine) const
    {
        return std::find(m_Lines.begin(), m_Lines.end(), strLine) != m_Lines.end();
    }

    std::vector<std::string> m_Lines;
    bool m_bPumped = false;
};

class CReporterFixture : public CDesignDocFixture {
protected:
    /// A new project with its defaults.
    CDesignDoc& NewProject()
    {
        EXPECT_TRUE(Doc().OnNewDocument());
        return Doc();
    }

    /// Runs a reporter with the switches on (none: the header only) into "report/Report.htm"; the result.
    int Run(std::initializer_list<EReportSwitch> switches, IWorkingWithCancel* pBusy = nullptr)
    {
        CSetupReporter reporter(Doc());
        reporter.m_strReportPath = m_Tree.Path("report/Report.htm");
        for (EReportSwitch nSwitch : switches)
            reporter.m_Switches[static_cast<size_t>(nSwitch)] = 1;
        reporter.SetOutputPane(&m_Output);
        reporter.SetBusyWindow(pBusy);
        return reporter.GenerateReport();
    }

    /// The page of a run with the switches on; empty when the run failed.
    std::string Page(std::initializer_list<EReportSwitch> switches)
    {
        EXPECT_NE(Run(switches), 0);
        return m_Tree.Read("report/Report.htm");
    }

    /// The page's text from the first occurrence of strFrom up to (not including) strTo, or to the end.
    static std::string Between(const std::string& strPage, const std::string& strFrom, const std::string& strTo)
    {
        const size_t nStart = strPage.find(strFrom);
        if (nStart == std::string::npos)
            return std::string();
        const size_t nEnd = strPage.find(strTo, nStart + strFrom.size());
        return strPage.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
    }

    CRecordingOutputPane m_Output;
};
