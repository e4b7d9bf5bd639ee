/*
 * Converts a time held as seconds since 1970 to and from calendar fields, FILETIME ticks, text and
 * archive data. The field getters and Format break the value down afresh on each call through
 * GetLocalTm, FormatGmt through GetGmtTm, and both kinds of text come from FormatTm. The two
 * archive operators share a marker that tells the 64-bit form from the 32-bit one.
 */
#include "platform/mfc/Time.h"

#include "platform/mfc/Archive.h"

#include <vector>

namespace {

constexpr DWORD kTime64Marker = 0x8000000A;
constexpr LONGLONG kSecondsFrom1601To1970 = 11644473600LL;
constexpr LONGLONG kFileTimeTicksPerSecond = 10000000LL;

CString FormatTm(LPCTSTR pszFormat, const struct tm& tm)
{
    if (!pszFormat || !*pszFormat)
        return CString();
    // strftime gives 0 both for an empty result and for a buffer too small: try larger ones.
    for (size_t nSize = 256; nSize <= 65536; nSize *= 4) {
        std::vector<char> buffer(nSize);
        size_t n = std::strftime(buffer.data(), buffer.size(), pszFormat, &tm);
        if (n > 0)
            return CString(buffer.data(), static_cast<int>(n));
    }
    return CString();
}

}  // namespace

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm tm {};
    // struct tm counts years from 1900 and months from 0: March 2024 is stored as 124 and 2.
    // mktime reads the fields as local time, carries overflow on (January 32 is February 1), and
    // decides on daylight saving itself when nDST is negative.
    tm.tm_year = nYear - 1900;
    tm.tm_mon = nMonth - 1;
    tm.tm_mday = nDay;
    tm.tm_hour = nHour;
    tm.tm_min = nMin;
    tm.tm_sec = nSec;
    tm.tm_isdst = nDST;
    m_time = static_cast<LONGLONG>(std::mktime(&tm));
}

CTime::CTime(const FILETIME& fileTime)
{
    ULONGLONG nTicks = (static_cast<ULONGLONG>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    // Drops the fraction of a second. 116444736000000000 ticks make 11644473600 seconds, which is
    // time 0.
    m_time = static_cast<LONGLONG>(nTicks / kFileTimeTicksPerSecond) - kSecondsFrom1601To1970;
}

CTime CTime::GetCurrentTime()
{
    return CTime(static_cast<LONGLONG>(std::time(nullptr)));
}

bool CTime::GetAsFileTime(FILETIME& fileTime) const
{
    // A FILETIME starts in 1601 and has no negative values.
    if (m_time < -kSecondsFrom1601To1970)
        return false;
    ULONGLONG nTicks = static_cast<ULONGLONG>(m_time + kSecondsFrom1601To1970) * kFileTimeTicksPerSecond;
    fileTime.dwLowDateTime = static_cast<DWORD>(nTicks & 0xFFFFFFFF);
    fileTime.dwHighDateTime = static_cast<DWORD>(nTicks >> 32);
    return true;
}

bool CTime::GetLocalTm(struct tm* ptm) const
{
    time_t t = static_cast<time_t>(m_time);
    struct tm tm {};
    // The conversion fills a local first, so a failure leaves *ptm untouched.
    if (!ptm || !localtime_r(&t, &tm))
        return false;
    *ptm = tm;
    return true;
}

bool CTime::GetGmtTm(struct tm* ptm) const
{
    time_t t = static_cast<time_t>(m_time);
    struct tm tm {};
    if (!ptm || !gmtime_r(&t, &tm))
        return false;
    *ptm = tm;
    return true;
}

int CTime::LocalField(int tm::*pField) const
{
    struct tm tm {};
    // A time that cannot be converted gives 0, so GetYear then returns 1900 and GetMonth 1.
    return GetLocalTm(&tm) ? tm.*pField : 0;
}

int CTime::GetYear() const
{
    return LocalField(&tm::tm_year) + 1900;
}
int CTime::GetMonth() const
{
    return LocalField(&tm::tm_mon) + 1;
}
int CTime::GetDay() const
{
    return LocalField(&tm::tm_mday);
}
int CTime::GetHour() const
{
    return LocalField(&tm::tm_hour);
}
int CTime::GetMinute() const
{
    return LocalField(&tm::tm_min);
}
int CTime::GetSecond() const
{
    return LocalField(&tm::tm_sec);
}
int CTime::GetDayOfWeek() const
{
    // tm_wday has Sunday as 0; here Sunday is 1 and Saturday 7.
    return LocalField(&tm::tm_wday) + 1;
}

CString CTime::Format(LPCTSTR pszFormat) const
{
    struct tm tm {};
    return GetLocalTm(&tm) ? FormatTm(pszFormat, tm) : CString();
}

CString CTime::FormatGmt(LPCTSTR pszFormat) const
{
    struct tm tm {};
    return GetGmtTm(&tm) ? FormatTm(pszFormat, tm) : CString();
}

CArchive& operator<<(CArchive& ar, CTime time)
{
    return ar << kTime64Marker << time.GetTime();
}

CArchive& operator>>(CArchive& ar, CTime& rtime)
{
    DWORD dwFirst;
    ar >> dwFirst;
    if (dwFirst != kTime64Marker) {  // the 32-bit form: the value is the time
        // The cast through LONG keeps the sign: 0xFFFFFFFF is -1, one second before 1970.
        rtime = CTime(static_cast<LONGLONG>(static_cast<LONG>(dwFirst)));
        return ar;
    }
    LONGLONG nTime;
    ar >> nTime;
    rtime = CTime(nTime);
    return ar;
}
