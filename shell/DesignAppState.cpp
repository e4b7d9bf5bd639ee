#include "shell/DesignAppState.h"

#include <cstdio>

void CDesignAppState::WriteStdOutLine(const CString& strLine) const
{
    if (!m_bStdOut)
        return;
    std::fwrite(strLine.GetString(), 1, static_cast<size_t>(strLine.GetLength()), stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

CDesignAppState& GetDesignAppState()
{
    static CDesignAppState s_state;
    return s_state;
}
