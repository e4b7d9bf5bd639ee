#pragma once
// The build output of the writer's tests: it records every line, warning, error and created file, and
// can ask for a cancel after a number of message pumps or from a line on.

#include "builder/SetupBuildOutput.h"

#include <string>
#include <vector>

class CRecordingBuildOutput : public ISetupBuildOutput {
public:
    struct SReport {
        std::string strText;
        int nNumber;
    };

    void OutputLine(const CString& strText) override
    {
        m_lines.emplace_back(strText.GetString());
        if (!m_strCancelAtLine.empty() && m_lines.back().rfind(m_strCancelAtLine, 0) == 0)
            m_nCancelAfterPumps = m_nPumps;
    }
    void Warning(const CString& strText, int nNumber) override
    {
        m_warnings.push_back({strText.GetString(), nNumber});
        OutputLine(Numbered("Warning", nNumber, strText));
    }
    void Error(const CString& strText, int nNumber) override
    {
        m_errors.push_back({strText.GetString(), nNumber});
        OutputLine(Numbered("Error", nNumber, strText));
    }
    void ReportSegmentCreated(const CString& strFileName) override
    {
        OutputLine("> Setup segment created: " + strFileName);
        m_created.emplace_back(strFileName.GetString());
    }
    void PumpMessages() override { ++m_nPumps; }
    bool IsCancelRequested() override { return m_nCancelAfterPumps >= 0 && m_nPumps >= m_nCancelAfterPumps; }
    void StepProgress() override { ++m_nSteps; }

    /// The first error's number, 0 when there was none.
    int FirstError() const { return m_errors.empty() ? 0 : m_errors.front().nNumber; }
    bool HasLine(const std::string& strLine) const
    {
        for (const std::string& line : m_lines)
            if (line == strLine)
                return true;
        return false;
    }
    /// The lines that begin with the prefix, in order.
    std::vector<std::string> LinesStartingWith(const std::string& strPrefix) const
    {
        std::vector<std::string> found;
        for (const std::string& line : m_lines)
            if (line.compare(0, strPrefix.size(), strPrefix) == 0)
                found.push_back(line);
        return found;
    }

    std::vector<std::string> m_lines;
    std::vector<SReport> m_warnings;
    std::vector<SReport> m_errors;
    std::vector<std::string> m_created;
    int m_nPumps = 0;
    int m_nSteps = 0;
    int m_nCancelAfterPumps = -1;  // -1: never
    std::string m_strCancelAtLine;  // a cancel from the first line that begins with this on

private:
    static CString Numbered(const char* pszKind, int nNumber, const CString& strText)
    {
        CString str;
        str.Format("%s %d: %s", pszKind, nNumber, strText.GetString());
        return str;
    }
};
