#pragma once
// Which Windows the program runs on, found once at construction: one flag per known system, the raw
// version numbers and a display name. Callers construct it on the stack and read the fields.

#include "platform/mfc/String.h"

struct OSVERSIONINFO;

class CVLOSVersionInfo {
public:
    /// Reads the system's version record.
    CVLOSVersionInfo();
    /// Classifies a record already read; null stands for a read that failed.
    explicit CVLOSVersionInfo(const OSVERSIONINFO* pInfo);
    virtual ~CVLOSVersionInfo() = default;

    BOOL m_bWin95 = FALSE;  // also set when the version cannot be read
    BOOL m_bWin98 = FALSE;
    BOOL m_bWinME = FALSE;
    BOOL m_bWinNT3 = FALSE;
    BOOL m_bWinNT4 = FALSE;
    BOOL m_bWin2000 = FALSE;
    BOOL m_bWinXP = FALSE;
    BOOL m_bWinServerXP64 = FALSE;
    BOOL m_bWinVista = FALSE;  // any 6.x
    DWORD m_dwPlatform = 1;
    DWORD m_dwMajorVersion = 0;
    DWORD m_dwMinorVersion = 0;
    DWORD m_dwBuild = 0;
    CString m_strName = "Unknown OS";

private:
    void Classify(const OSVERSIONINFO* pInfo);
    void ClassifyWindows9x();
    void ClassifyNT();
};
