/*
 * Checks CTime and CTimeSpan: calendar fields, formatting, FILETIME conversion, arithmetic and the
 * archived bytes. The fixture sets the time zone to UTC before each test and restores the earlier
 * setting afterwards, so the expected fields and seconds can be literals. The archive test covers
 * both stored forms and input that ends too early.
 */
#include "platform/mfc/Time.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// Local time is UTC here, so that calendar fields and Format are the same on every machine.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* pszTz = std::getenv("TZ");
        m_bHadTz = pszTz != nullptr;
        // The text is copied because the setenv below may invalidate the pointer from getenv.
        if (pszTz)
            m_strTz = pszTz;
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed TZ; TearDown needs the same call after restoring
        // it.
        tzset();
    }
    void TearDown() override
    {
        // An unset TZ and an empty one are different settings, and m_strTz is empty for both, so
        // the flag decides.
        if (m_bHadTz)
            setenv("TZ", m_strTz.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    bool m_bHadTz = false;
    std::string m_strTz;
};

TEST_F(TimeTest, CalendarFieldsAndFormat)
{
    const CTime time(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(time.GetTime(), 1709211909);
    EXPECT_EQ(time.GetYear(), 2024);
    EXPECT_EQ(time.GetMonth(), 2);
    EXPECT_EQ(time.GetDay(), 29);
    EXPECT_EQ(time.GetHour(), 13);
    EXPECT_EQ(time.GetMinute(), 5);
    EXPECT_EQ(time.GetSecond(), 9);
    EXPECT_EQ(time.GetDayOfWeek(), 5) << "Thursday, counting Sunday as 1";
    EXPECT_EQ(time.Format("%Y-%m-%d %H:%M:%S"), "2024-02-29 13:05:09");
    EXPECT_EQ(time.FormatGmt("%d.%m.%y"), "29.02.24");
    EXPECT_EQ(time.Format(""), "");
}

TEST_F(TimeTest, FileTimeConvertsBothWays)
{
    FILETIME ft{};
    ASSERT_TRUE(CTime(0).GetAsFileTime(ft));
    // FILETIME counts steps of 100 ns from 1601, which is 11644473600 seconds before time 0; times
    // 10000000 that gives this value.
    EXPECT_EQ((static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime, 116444736000000000ULL);
    const CTime time(1709211909);
    ASSERT_TRUE(time.GetAsFileTime(ft));
    // One step less than a full second. The low half is 3960467584 here, so the sum still fits in
    // 32 bits and needs no carry.
    ft.dwLowDateTime += 9999999;  // below a second: truncated
    EXPECT_EQ(CTime(ft), time);
    // One second before 1601 would need a negative FILETIME, so the conversion is refused.
    EXPECT_FALSE(CTime(-11644473601LL).GetAsFileTime(ft));
}

TEST_F(TimeTest, SpansAndArithmetic)
{
    const CTimeSpan span(1, 1, 1, 1);
    // 86400 + 3600 + 60 + 1 = 90061 seconds; the minutes below drop the odd second, 90061 / 60 =
    // 1501.
    EXPECT_EQ(span.GetTotalSeconds(), 90061);
    EXPECT_EQ(span.Format("%D days %H:%M:%S %%"), "1 days 01:01:01 %");
    EXPECT_EQ(span.GetTotalMinutes(), 1501);
    const CTime a(1000), b(400);
    EXPECT_EQ((a - b).GetTotalSeconds(), 600);
    EXPECT_EQ(b + CTimeSpan(600), a);
    EXPECT_LT(b, a);
    EXPECT_GE(CTime::GetCurrentTime(), CTime(1700000000));
}

TEST_F(TimeTest, ArchiveFormIsTheMarkerThenSixtyFourBitSeconds)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CTime(0x0102030405LL);
        // Closing flushes the archive's buffer into the file, whose bytes are read next.
        ar.Close();
    }
    // Both numbers are stored low byte first: the marker 0x8000000A, then the seconds in eight
    // bytes.
    EXPECT_EQ(Bytes(file.GetBuffer(), file.GetBuffer() + file.GetLength()),
              (Bytes{0x0A, 0x00, 0x00, 0x80, 0x05, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x00}));

    struct Row {
        const char* pszName;
        Bytes bytes;
        // Without the marker, the first four bytes are themselves the time, extended with their
        // sign: 10 00 00 00 gives 16, and four FF bytes give -1.
        LONGLONG nExpected;
    };
    const Row rows[] = {
        {"64-bit form", {0x0A, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
        {"32-bit form", {0x10, 0x00, 0x00, 0x00}, 16},
        {"32-bit form, sign-extended", {0xFF, 0xFF, 0xFF, 0xFF}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        CMemFile in(const_cast<BYTE*>(row.bytes.data()), static_cast<UINT>(row.bytes.size()));
        CArchive ar(&in, CArchive::load);
        CTime time;
        EXPECT_TRUE(ArchiveSafely(ar, [&](CArchive& a) { a >> time; }));
        EXPECT_EQ(time.GetTime(), row.nExpected);
    }
    // The marker announces eight bytes but only one follows, so loading must report failure.
    const Bytes cut = {0x0A, 0x00, 0x00, 0x80, 0x05};
    CMemFile in(const_cast<BYTE*>(cut.data()), static_cast<UINT>(cut.size()));
    CArchive ar(&in, CArchive::load);
    CTime time;
    EXPECT_FALSE(ArchiveSafely(ar, [&](CArchive& a) { a >> time; }));
}

}  // namespace
