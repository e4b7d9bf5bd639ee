#include "project/OSConditionManager.h"

#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A condition of the given words (the array class cannot be copied).
struct CCond : OSCondition {
    CCond() = default;
    CCond(std::initializer_list<WORD> words)
    {
        for (WORD w : words)
            Add(w);
    }
};

CCond Cleared()
{
    return CCond{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

std::vector<std::string> Lines(const COSConditionManager& manager, const OSCondition& cond)
{
    CStringList lines;
    const int nCount = manager.Describe(cond, lines);
    std::vector<std::string> result = ListStrings(lines);
    EXPECT_EQ(nCount, static_cast<int>(result.size()));
    return result;
}

}  // namespace

TEST(OSConditionManagerTest, NewConditionCoversEverySystem)
{
    COSConditionManager manager;
    OSCondition cond;
    manager.Add(cond, OSID_NOTHING, 0);
    ASSERT_EQ(cond.GetSize(), kOSConditionWords);
    EXPECT_EQ(cond[0], 0x8000);
    for (INT_PTR i = 1; i < cond.GetSize(); ++i)
        EXPECT_EQ(cond[i], 0xFFFF);
    EXPECT_EQ(Lines(manager, cond), std::vector<std::string>{"All"});
    EXPECT_EQ(Lines(manager, Cleared()), std::vector<std::string>{"None"});
}

TEST(OSConditionManagerTest, AddingSetsTheNamedBitsAndTheirLaterReleases)
{
    struct Row {
        const char* pszWhat;
        std::vector<std::pair<int, WORD>> adds;
        INT_PTR nWord;
        WORD nExpected;
        std::vector<std::string> lines;
    } const rows[] = {
        {"95a", {{OSID_WIN95, 1}}, 1, 0x0009, {"Windows 95a"}},
        {"98 first release", {{OSID_WIN98, 1}}, 1, 0x00D0, {"Windows 98"}},
        {"98 outside its group", {{OSID_WIN98, 0x0100}}, 1, 0x0000, {"None"}},
        {"98 whole", {{OSID_WIN98, 0xFFFF}}, 1, 0x00F0, {"Windows 98"}},
        {"NT4 SP6", {{OSID_WINNT4, 0x40}}, 2, 0xFFC0, {"Windows NT4 SP6"}},
        {"NT4 SP5 and SP6", {{OSID_WINNT4, 0x40}, {OSID_WINNT4, 0x20}}, 2, 0xFFE0, {"Windows NT4 SP5 (or newer)"}},
        {"2000 SP4", {{OSID_WIN2000, 0x10}}, 3, 0x0010, {"Windows 2000 SP4"}},
        {"2000 SP5", {{OSID_WIN2000, 0x20}}, 3, 0xFFE0, {"Windows 2000 SP5 (or newer)"}},
        {"XP no SP and SP2",
         {{OSID_WINXP, 0x1}, {OSID_WINXP, 0x4}},
         4,
         0x0005,
         {"Windows XP (No SP)", "Windows XP SP2"}},
        {"Windows 7 whole", {{OSID_WIN7, 0xFFFF}}, 8, 0xFFFF, {"Windows 7"}},
        {"future with Vista", {{OSID_FUTURE | OSID_VISTA, 1}}, 6, 0x0001, {"Windows Vista (No SP)", "Any Future OS"}},
    };
    COSConditionManager manager;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CCond cond = Cleared();
        for (const auto& [nOS, nMask] : row.adds)
            manager.Add(cond, nOS, nMask);
        EXPECT_EQ(cond[row.nWord], row.nExpected);
        EXPECT_EQ(Lines(manager, cond), row.lines);
    }
}

TEST(OSConditionManagerTest, RemovingMirrorsAdding)
{
    COSConditionManager manager;
    OSCondition cond;
    OSCondition_SetSize(cond, kOSConditionWords);
    manager.Remove(cond, OSID_WIN95, 1);  // a and everything after it
    EXPECT_EQ(cond[1], 0xFFF6);
    manager.Remove(cond, OSID_WIN2000, 0x10);  // SP4 alone: the or-newer bits stay
    EXPECT_EQ(cond[3], 0xFFEF);
    manager.Remove(cond, OSID_WINXP, 0x8000);  // touches the or-newer bits: all of them go
    EXPECT_EQ(cond[4], 0x00EF);
    manager.Remove(cond, OSID_FUTURE, 0);
    EXPECT_EQ(cond[0], 0);
    manager.Remove(cond, OSID_ANY, 0);
    EXPECT_TRUE(OSCondition_IsNone(cond));
    manager.Add(cond, OSID_ALL, 0);
    EXPECT_TRUE(OSCondition_IsAll(cond));
    manager.Add(cond, OSID_NONE, 0);
    EXPECT_TRUE(OSCondition_IsNone(cond));
}

TEST(OSConditionManagerTest, TestsOfIdsAndMasks)
{
    COSConditionManager manager;
    const CCond allButFuture = CCond{0, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const CCond futureOnly{0x8000, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const CCond xpSp2{0, 0, 0, 0, 0x0004, 0, 0, 0, 0, 0};
    struct {
        const char* pszWhat;
        const OSCondition& cond;
        int nOS;
        WORD nMask;
        bool bContains;
        bool bIntersects;
    } const rows[] = {
        {"all without future", allButFuture, OSID_ALL, 0, true, true},
        {"future only is not none", futureOnly, OSID_NONE, 0, false, false},
        {"future only is any", futureOnly, OSID_ANY, 0, true, true},
        {"future bit", futureOnly, OSID_FUTURE, 0, true, true},
        {"nothing", allButFuture, OSID_NOTHING, 0xFFFF, false, false},
        {"XP SP2 and SP3", xpSp2, OSID_WINXP, 0x000C, false, true},
        {"XP SP2", xpSp2, OSID_WINXP, 0x0004, true, true},
        {"98 refused mask", allButFuture, OSID_WIN98, 0x0100, false, false},
        {"98 first bit", allButFuture, OSID_WIN98, 1, true, true},
        {"NT3 or newer", allButFuture, OSID_WINNT3, 0x8000, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        EXPECT_EQ(manager.Contains(row.cond, row.nOS, row.nMask), row.bContains);
        EXPECT_EQ(manager.Intersects(row.cond, row.nOS, row.nMask), row.bIntersects);
    }
    EXPECT_FALSE(OSCondition_IsNone(futureOnly));
    EXPECT_TRUE(manager.ContainsWhole(allButFuture, OSID_WIN7));
    EXPECT_FALSE(manager.Contains(CCond{0x8000}, OSID_WIN7, 1));  // the word lies beyond the array
    EXPECT_TRUE(OSCondition_Excludes(xpSp2, OSID_VISTA));
    EXPECT_FALSE(OSCondition_Excludes(xpSp2, OSID_WINXP));
    EXPECT_FALSE(OSCondition_Excludes(futureOnly, OSID_VISTA));
}

TEST(OSConditionManagerTest, TextsOutsideTheTableAreEmptyAndIgnored)
{
    COSConditionManager manager;
    EXPECT_EQ(manager.GetText(OSID_WIN2008R2), "Windows Server 2008 R2");
    EXPECT_EQ(manager.GetText(23), "");
    EXPECT_EQ(manager.GetText(-1), "");
    manager.SetText(23, "x");
    manager.SetText(OSTEXT_SERVICE_PACK, " Service Pack %d %s");
    CCond cond = Cleared();
    manager.Add(cond, OSID_WIN2000, 0x2);
    EXPECT_EQ(Lines(manager, cond), std::vector<std::string>{"Windows 2000 Service Pack 1 %s"});
    manager.SetText(OSTEXT_ANY_FUTURE, "");
    cond[0] = 0x8000;
    EXPECT_EQ(Lines(manager, cond), std::vector<std::string>{"Windows 2000 Service Pack 1 %s"});
}

TEST(OSConditionManagerTest, RunningSystemClassification)
{
    struct {
        SOSVersionFacts facts;
        int nOS;
        WORD nMask;
    } const rows[] = {
        {{1, 4, 0, 950, 0, 0}, OSID_WIN95, 0x1},     {{1, 4, 0, 1212, 0, 0}, OSID_WIN95, 0x4},
        {{1, 4, 10, 2222, 0, 0}, OSID_WIN98, 0x20},  {{1, 4, 90, 3000, 0, 0}, OSID_WINME, 1},
        {{1, 4, 95, 0, 0, 0}, OSID_FUTURE, 0},       {{1, 3, 0, 0, 0, 0}, 0, 0},
        {{2, 4, 0, 1381, 6, 1}, OSID_WINNT4, 0x40},  {{2, 4, 0, 1381, 7, 1}, OSID_WINNT4, 0xFF80},
        {{2, 5, 0, 2195, 4, 1}, OSID_WIN2000, 0x10}, {{2, 5, 0, 2195, 5, 1}, OSID_WIN2000, 0xFFE0},
        {{2, 5, 1, 2600, 3, 1}, OSID_WINXP, 0x8},    {{2, 5, 1, 2600, 4, 1}, OSID_WINXP, 0xFF10},
        {{2, 5, 2, 3790, 2, 1}, OSID_WINXP, 0x4},    {{2, 5, 2, 3790, 3, 3}, OSID_WIN2003, 0xFFF8},
        {{2, 6, 0, 6002, 2, 1}, OSID_VISTA, 0xFFFC}, {{2, 6, 0, 6002, 1, 3}, OSID_WIN2008, 0xFFF2},
        {{2, 6, 1, 7601, 0, 1}, OSID_WIN7, 0x1},     {{2, 6, 1, 7601, 1, 2}, OSID_WIN2008R2, 0xFFF2},
        {{2, 10, 0, 19045, 0, 1}, OSID_FUTURE, 0},   {{0, 3, 1, 0, 0, 0}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.facts.dwPlatformId << " " << row.facts.dwMajorVersion << "."
                                        << row.facts.dwMinorVersion << " SP" << row.facts.wServicePackMajor);
        int nOS = -1;
        WORD nMask = 0xABCD;
        ClassifyOSVersion(row.facts, nOS, nMask);
        EXPECT_EQ(nOS, row.nOS);
        EXPECT_EQ(nMask, row.nMask);
    }
    EXPECT_EQ(ClassifyPlainOSVersion(2, 5, 2, 3790), OSID_WIN2003);
    EXPECT_EQ(ClassifyPlainOSVersion(2, 6, 1, 7601), OSID_FUTURE);
    // The platform presents a current NT: newer than every system the condition knows.
    EXPECT_EQ(GetCurrentOSId(), OSID_FUTURE);
    int nOS = 0;
    WORD nMask = 1;
    EXPECT_TRUE(GetCurrentOSIdAndServicePack(nOS, nMask));
    EXPECT_EQ(nOS, OSID_FUTURE);
    EXPECT_EQ(GetCurrentOSServicePackMask(), 0);
}
