#pragma once
// A busy dialog for the importer tests: records the status texts, counts the pumps and presses Cancel at
// a chosen pump.

#include "platform/ui/WorkingWithCancel.h"

#include <vector>

class CRecordingBusyDialog : public IWorkingWithCancel {
public:
    void Open(int* pnCancelFlag) override { m_pnCancel = pnCancelFlag; }
    void Close() override {}
    void SetStatusText(const CString& strText) override { m_Statuses.push_back(strText); }
    void PumpMessages() override
    {
        if (++m_nPumps == m_nCancelAtPump && m_pnCancel)
            *m_pnCancel = 1;
    }

    std::vector<CString> m_Statuses;
    int m_nPumps = 0;
    int m_nCancelAtPump = 0;  // 0: never
    int* m_pnCancel = nullptr;
};
