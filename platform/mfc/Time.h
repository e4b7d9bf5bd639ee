#pragma once
// CTime: a moment as seconds since 1970-01-01 00:00 UTC. The calendar accessors and Format work in local
// time, FormatGmt and GetGmtTm in UTC.
// Archive form: DWORD 0x8000000A, then the seconds as a signed 64-bit value. Loading takes a first DWORD other
// than the marker as the time itself (32-bit form), sign-extended.

#include "platform/mfc/String.h"
#include "platform/mfc/TimeSpan.h"

#include <ctime>

class CArchive;

class CTime {
public:
    constexpr CTime() = default;
    constexpr CTime(LONGLONG time) : m_time(time) {}
    /// Local time; nDST < 0 lets the C library decide whether daylight saving applies.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    /// A FILETIME in UTC, truncated to whole seconds.
    explicit CTime(const FILETIME& fileTime);

    static CTime GetCurrentTime();

    constexpr LONGLONG GetTime() const { return m_time; }
    /// False when the time lies before 1601.
    [[nodiscard]] bool GetAsFileTime(FILETIME& fileTime) const;
    /// False (and *ptm untouched) when the C library cannot convert the time.
    [[nodiscard]] bool GetLocalTm(struct tm* ptm) const;
    [[nodiscard]] bool GetGmtTm(struct tm* ptm) const;

    int GetYear() const;
    int GetMonth() const;  // 1-12
    int GetDay() const;  // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    /// strftime formatting of the local time.
    CString Format(LPCTSTR pszFormat) const;
    CString FormatGmt(LPCTSTR pszFormat) const;

    constexpr CTimeSpan operator-(CTime time) const { return m_time - time.m_time; }
    constexpr CTime operator+(CTimeSpan span) const { return m_time + span.GetTimeSpan(); }
    constexpr CTime operator-(CTimeSpan span) const { return m_time - span.GetTimeSpan(); }
    constexpr CTime& operator+=(CTimeSpan span)
    {
        m_time += span.GetTimeSpan();
        return *this;
    }
    constexpr CTime& operator-=(CTimeSpan span)
    {
        m_time -= span.GetTimeSpan();
        return *this;
    }
    constexpr auto operator<=>(const CTime&) const = default;

private:
    int LocalField(int tm::*pField) const;

    LONGLONG m_time = 0;
};

CArchive& operator<<(CArchive& ar, CTime time);
CArchive& operator>>(CArchive& ar, CTime& rtime);
