/*
 * Tests the table of constants that a build fills from the project's own constants, the clock, and
 * the folders of the project and the build machine. Each test sets up the sources, calls Refill
 * and looks at the resulting names or values; a changed source takes effect only with the next
 * Refill. The fixture fixes time zone, instant and folders, so the expected values do not depend
 * on the computer running the test.
 */
#include "project/BuiltInConstExpander.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/BuildMachineScope.h"
#include "project/BCVar.h"
#include "project/SessionVar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Listed in the order in which Refill adds them, since the first test compares the sequence too.
constexpr const char* kFixedNames[] = {
    "#WINDIR#",      "#SYSDIR#",       "#TSYDIR#",        "#PROGRAMFILESDIR#", "#COMMONFILESDIR#", "#PROJECTFILEDIR#",
    "#JULIANDATE#",  "#DATE#",         "#CURRENTMONTH#",  "#CURRENTMONTH2#",   "#CURRENTDAY#",     "#CURRENTYEAR#",
    "#CURRENTHOUR#", "#CURRENTHOUR2#", "#CURRENTMINUTE#", "#CURRENTSECOND#",   "#ISODATE#",        "#EUROPEANDATE#",
};

// Local time is UTC while a test runs, so instants have known calendar fields.
class BuiltInConstExpanderTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The text is copied, because setenv may invalidate the pointer that getenv returned.
        if (const char* pszTz = std::getenv("TZ"))
            m_tz = pszTz;
        setenv("TZ", "UTC", 1);
        // Makes the C library take over the changed TZ.
        tzset();
        m_sources.strProgramFolder = "/opt/tessaly";
        m_sources.strWindowsFolder = "/wine/drive_c/windows";
        m_sources.strSystemFolder = "/wine/drive_c/windows/system32";
        m_sources.tNow = Instant(2009, 7, 4, 9, 5, 7);
    }
    void TearDown() override
    {
        // An empty optional means that TZ was not set before, which differs from being set to an
        // empty text, so it is unset again.
        if (m_tz)
            setenv("TZ", m_tz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        // The list holds plain pointers and does not delete its objects itself.
        DeleteAllObjects(m_constants);
    }
    static std::time_t Instant(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
    {
        std::tm tm{};
        tm.tm_year = nYear - 1900;
        tm.tm_mon = nMonth - 1;
        tm.tm_mday = nDay;
        tm.tm_hour = nHour;
        tm.tm_min = nMinute;
        tm.tm_sec = nSecond;
        // Reads the fields as UTC whatever TZ says, which matches the local time of the fixture.
        return timegm(&tm);
    }
    void AddConstant(const char* pszName, const char* pszValue) { m_constants.AddTail(new CBCVar(pszName, pszValue)); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto* pVar : ObjectsOf<const CSessionVar>(m_table.GetList()))
            names.emplace_back(pVar->m_Name.GetString());
        return names;
    }

    std::optional<std::string> m_tz;
    CBuildMachineScope m_machine;
    SBuildConstantSources m_sources;
    CObList m_constants;
    CBuiltInConstExpander m_table;
};

}  // namespace

TEST_F(BuiltInConstExpanderTest, WithoutAConfigurationTheTableHoldsTheFixedConstantsInOrder)
{
    // An older entry that Refill has to clear away.
    m_table.SetValue("#OLD#", "gone", 10);
    m_table.Refill(nullptr, m_sources);
    EXPECT_EQ(Names(), std::vector<std::string>(std::begin(kFixedNames), std::end(kFixedNames)));
    for (const auto* pSessionVar : ObjectsOf<const CSessionVar>(m_table.GetList()))
        EXPECT_EQ(pSessionVar->m_Type, 10);
}

TEST_F(BuiltInConstExpanderTest, DateAndTimeConstantsOfOneInstant)
{
    m_table.Refill(nullptr, m_sources);
    // One-digit parts show the padding: the hour is 9 in one constant and 09 in the other. Day 4
    // and month 7 differ so that 07/04/09 and 04/07/09 tell month first from day first.
    struct {
        const char* pszName;
        const char* pszValue;
    } const rows[] = {
        {"#CURRENTHOUR#", "9"},         {"#CURRENTHOUR2#", "09"},  {"#CURRENTMINUTE#", "05"},
        {"#CURRENTSECOND#", "07"},      {"#CURRENTMONTH#", "7"},   {"#CURRENTMONTH2#", "07"},
        {"#CURRENTDAY#", "4"},          {"#CURRENTYEAR#", "2009"}, {"#ISODATE#", "2009-07-04"},
        {"#EUROPEANDATE#", "04/07/09"}, {"#DATE#", "07/04/09"},    {"#JULIANDATE#", "2455017"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(m_table.GetValue(row.pszName), row.pszValue);
    }
    m_sources.tNow = Instant(2010, 12, 25, 23, 59, 30);
    m_table.Refill(nullptr, m_sources);
    EXPECT_EQ(m_table.GetValue("#ISODATE#"), "2010-12-25");
    EXPECT_EQ(m_table.GetValue("#CURRENTHOUR#"), "23");
    EXPECT_EQ(m_table.GetValue("#CURRENTMINUTE#"), "59");
}

TEST_F(BuiltInConstExpanderTest, AnInstantThatCannotBeConvertedGivesZeroParts)
{
    // With a 64-bit time_t the year of this instant does not fit into the int of a tm, so the
    // conversion fails. The numeric parts become zero with their usual padding, giving 0-00-00,
    // while the date text is empty.
    m_sources.tNow = std::numeric_limits<std::time_t>::max();
    m_table.Refill(nullptr, m_sources);
    EXPECT_EQ(m_table.GetValue("#DATE#"), "");
    EXPECT_EQ(m_table.GetValue("#CURRENTYEAR#"), "0");
    EXPECT_EQ(m_table.GetValue("#CURRENTMONTH2#"), "00");
    EXPECT_EQ(m_table.GetValue("#CURRENTHOUR#"), "0");
    EXPECT_EQ(m_table.GetValue("#ISODATE#"), "0-00-00");
}

TEST_F(BuiltInConstExpanderTest, JulianDayNumbers)
{
    // The arguments are month, day, year. From January 1 to March 1, 2000 it is 31 + 29 = 60 days,
    // 2451545 to 2451605, so the leap day is counted.
    EXPECT_EQ(ComputeJulianDayNumber(1, 1, 2000), 2451545);
    EXPECT_EQ(ComputeJulianDayNumber(3, 1, 2000), 2451605);
    EXPECT_EQ(ComputeJulianDayNumber(2, 28, 2000), 2451603);
    EXPECT_EQ(GetTodayJulianDayNumber(Instant(2000, 2, 29, 12, 0, 0)), 2451604);
}

TEST_F(BuiltInConstExpanderTest, DesignTimeConstantsComeFirstAndFixedNamesTakeTheFixedValue)
{
    // Refers to a constant that is filled in after it, which works because the stored value keeps
    // the reference.
    AddConstant("#OUTDIR#", "#PROJECTFILEDIR#\\Output");
    AddConstant("#DATE#", "mine");
    // A name starting with #ASC, in any case, has its number turned into a character: 13 gives a
    // carriage return. Of 321 only the low byte counts, 321 - 256 = 65, which is "A". Text that is
    // no number and the code 0 give an empty value.
    AddConstant("#asc_CR#", "13");
    AddConstant("#ASCA#", "321");
    AddConstant("#AscBad#", "abc");
    AddConstant("#ASCZERO#", "0");
    m_sources.strProjectPath = "C:\\Work\\Setup\\project.ty8";
    m_table.Refill(&m_constants, m_sources);
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 23u);  // six of its own, eighteen fixed, one name shared
    // The shared name keeps the place it had among the project's constants, although its value is
    // the fixed one.
    EXPECT_EQ(names[1], "#DATE#");
    EXPECT_EQ(m_table.GetValue("#DATE#"), "07/04/09");
    EXPECT_EQ(m_table.GetValue("#asc_CR#"), "\r");
    EXPECT_EQ(m_table.GetValue("#ASCA#"), "A");
    EXPECT_EQ(m_table.GetValue("#AscBad#"), "");
    EXPECT_EQ(m_table.GetValue("#ASCZERO#"), "");
    // Values are resolved at expansion, in later passes.
    EXPECT_EQ(m_table.ExpandVariables("#OUTDIR#"), "C:\\Work\\Setup\\Output");
}

TEST_F(BuiltInConstExpanderTest, FoldersOfTheBuildMachineAndTheProject)
{
    // A path without a folder part falls back to C:\, and both kinds of slash are accepted as
    // separators.
    struct {
        const char* pszProject;
        const char* pszFolder;
    } const projects[] = {
        {"", "C:\\"},
        {"project.ty8", "C:\\"},
        {"C:\\Work\\Setup\\project.ty8", "C:\\Work\\Setup"},
        {"/home/ann/setups/app.ty8", "/home/ann/setups"},
    };
    for (const auto& row : projects) {
        SCOPED_TRACE(row.pszProject);
        m_sources.strProjectPath = row.pszProject;
        m_table.Refill(nullptr, m_sources);
        EXPECT_EQ(m_table.GetValue("#PROJECTFILEDIR#"), row.pszFolder);
    }
    EXPECT_EQ(m_table.GetValue("#WINDIR#"), "/wine/drive_c/windows");
    EXPECT_EQ(m_table.GetValue("#SYSDIR#"), "/wine/drive_c/windows/system32");
    EXPECT_EQ(m_table.GetValue("#TSYDIR#"), "/opt/tessaly");

    // No prefix and no registry: the fall-backs.
    CSessionVariableManager projectVars;
    // The common files folder falls back to this variable, while the program files folder becomes
    // C:\Program Files.
    projectVars.SetValue("%WindowsFolder%", "C:\\Windows", 0);
    m_sources.pProjectVars = &projectVars;
    m_table.Refill(nullptr, m_sources);
    EXPECT_EQ(m_table.GetValue("#PROGRAMFILESDIR#"), "C:\\Program Files");
    EXPECT_EQ(m_table.GetValue("#COMMONFILESDIR#"), "C:\\Windows");

    // The key opens but holds no values: empty texts.
    m_machine.Registry().AddKey(REG_ROOT_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion");
    m_table.Refill(nullptr, m_sources);
    // A key that opens is enough to rule out the fall-backs, even when its values are missing.
    EXPECT_EQ(m_table.GetValue("#PROGRAMFILESDIR#"), "");
    EXPECT_EQ(m_table.GetValue("#COMMONFILESDIR#"), "");

    // The prefix's folders come first.
    const CString strDrive = m_machine.MakeDrive();
    // The registry key from the step before still exists, so this shows the order of precedence:
    // prefix, then registry, then fall-backs.
    m_table.Refill(nullptr, m_sources);
    EXPECT_EQ(m_table.GetValue("#PROGRAMFILESDIR#"), strDrive + "/Program Files");
    EXPECT_EQ(m_table.GetValue("#COMMONFILESDIR#"), strDrive + "/Program Files/Common Files");
}
