/*
 * Sends a line, converted to the locale's encoding, to standard output when that is switched on,
 * and holds the one state object callers share.
 */
#include "shell/DesignAppState.h"

#include "platform/base/LocaleCodePage.h"

#include <cstdio>

void CDesignAppState::WriteStdOutLine(const CString& strLine) const
{
    if (!m_bStdOut)
        return;
    const std::string strText = CLocaleCodePage::ToLocaleText(strLine.Str()) + "\r\n";
    std::fwrite(strText.data(), 1, strText.size(), stdout);
    std::fflush(stdout);
}

CDesignAppState& GetDesignAppState()
{
    static CDesignAppState s_state;
    return s_state;
}
