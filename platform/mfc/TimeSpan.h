/*
 * Holds a signed count of seconds and derives days, hours, minutes and seconds from it on demand,
 * so arithmetic and comparison work on one number.
 */
#pragma once
// CTimeSpan: a signed length of time in seconds.

#include "platform/mfc/String.h"

#include <ctime>

class CTimeSpan {
public:
    constexpr CTimeSpan() = default;
    constexpr CTimeSpan(LONGLONG nSeconds) : m_timeSpan(nSeconds) {}
    // The days are widened to 64 bits before multiplying, so a large count does not overflow a
    // narrower type. (1, 2, 3, 4) gives ((24 + 2) * 60 + 3) * 60 + 4 = 93784.
    constexpr CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_timeSpan(((static_cast<LONGLONG>(lDays) * 24 + nHours) * 60 + nMins) * 60 + nSecs)
    {}

    constexpr LONGLONG GetDays() const { return m_timeSpan / (24 * 3600); }
    constexpr LONGLONG GetTotalHours() const { return m_timeSpan / 3600; }
    // What is left after whole days: 93784 seconds are 26 total hours, less 24, so 2. Division
    // truncates toward zero, so the parts of -90 seconds are -1 minute and -30 seconds.
    constexpr LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    constexpr LONGLONG GetTotalMinutes() const { return m_timeSpan / 60; }
    constexpr LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    constexpr LONGLONG GetTotalSeconds() const { return m_timeSpan; }
    constexpr LONG GetSeconds() const { return static_cast<LONG>(m_timeSpan - GetTotalMinutes() * 60); }
    constexpr LONGLONG GetTimeSpan() const { return m_timeSpan; }

    /// %D days, %H hours, %M minutes, %S seconds (two digits), %% a percent sign.
    CString Format(LPCTSTR pszFormat) const;

    constexpr CTimeSpan operator+(CTimeSpan span) const { return m_timeSpan + span.m_timeSpan; }
    constexpr CTimeSpan operator-(CTimeSpan span) const { return m_timeSpan - span.m_timeSpan; }
    constexpr CTimeSpan& operator+=(CTimeSpan span)
    {
        m_timeSpan += span.m_timeSpan;
        return *this;
    }
    constexpr CTimeSpan& operator-=(CTimeSpan span)
    {
        m_timeSpan -= span.m_timeSpan;
        return *this;
    }
    constexpr auto operator<=>(const CTimeSpan&) const = default;

private:
    LONGLONG m_timeSpan = 0;
};
