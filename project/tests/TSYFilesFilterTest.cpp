/*
 * Checks how CTSYFilesFilter judges a CSetupFileData entry by one property, one rule and one
 * criteria text, and how a filter is stored. The comparison tests are tables of rows that
 * CheckRows runs, each on an entry of its own. Depending on the property, values compare as
 * numbers, as text without regard to case, or as versions. The remaining tests cover the property
 * texts of an entry and the binary and XML forms.
 */
#include "project/TSYFilesFilter.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "project/OSConditionManager.h"
#include "project/SetupFileData.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SFilterRow {
    const char* pszWhat;
    int nProperty;
    int nRule;
    const char* pszCriteria;
    // Changes the new entry before it is matched; null leaves the entry with its default values.
    std::function<void(CSetupFileData&)> setUp;
    bool bPasses;
};

void CheckRows(const std::vector<SFilterRow>& rows)
{
    for (const SFilterRow& row : rows) {
        SCOPED_TRACE(row.pszWhat);
        CSetupFileData entry;
        // Calling an empty std::function throws, so rows without a setup have to skip the call.
        if (row.setUp)
            row.setUp(entry);
        const CTSYFilesFilter filter("f", row.nProperty, row.nRule, row.pszCriteria);
        EXPECT_EQ(filter.Matches(entry), row.bPasses);
    }
}

}  // namespace

TEST(TSYFilesFilterTest, ANewFilterPassesOnlyEntriesWithoutAFileName)
{
    const CTSYFilesFilter filter;
    EXPECT_EQ(filter.m_Name, "New Filter");
    // A new entry has no file name and passes; giving it one is enough to fail.
    CSetupFileData entry;
    EXPECT_TRUE(filter.Matches(entry));
    entry.m_FileName = "a.exe";
    EXPECT_FALSE(filter.Matches(entry));
}

TEST(TSYFilesFilterTest, NumbersCompareWithTheCriteriaAsANumber)
{
    // The inner lambda captures n by value because CheckRows calls it after size() has returned.
    const auto size = [](ULONGLONG n) { return [n](CSetupFileData& e) { e.m_Size = n; }; };
    // The comparison is strict, so 1048577 passes against 1048576 and 1048576 itself does not.
    // "abc" reads as 0, which a size of 1 exceeds. Patterns see the decimal text, where 1024
    // matches "10*". The install order rows use an untouched entry: "not equal to 1000" fails, so
    // its order starts at 1000.
    CheckRows({
        {"larger than 1 MiB", FILTERPROP_SIZE, FILTERRULE_GREATER_THAN, "1048576", size(1048577), true},
        {"exactly 1 MiB", FILTERPROP_SIZE, FILTERRULE_GREATER_THAN, "1048576", size(1048576), false},
        {"criteria that is no number counts as 0", FILTERPROP_SIZE, FILTERRULE_GREATER_THAN, "abc", size(1), true},
        {"zero is empty", FILTERPROP_SIZE, FILTERRULE_IS_EMPTY, "", size(0), true},
        {"pattern on the decimal text", FILTERPROP_SIZE, FILTERRULE_MATCHES_PATTERN, "10*", size(1024), true},
        {"not pattern", FILTERPROP_SIZE, FILTERRULE_DOES_NOT_MATCH_PATTERN, "10*", size(1024), false},
        {"install order at most", FILTERPROP_INSTALL_ORDER, FILTERRULE_LESS_THAN_OR_EQUAL_TO, "1000", nullptr, true},
        {"install order not equal", FILTERPROP_INSTALL_ORDER, FILTERRULE_NOT_EQUAL_TO, "1000", nullptr, false},
    });
}

TEST(TSYFilesFilterTest, TextsCompareWithoutRegardToCase)
{
    const auto name = [](const char* psz) { return [psz](CSetupFileData& e) { e.m_FileName = psz; }; };
    // Ignoring case matters for order too: by character code "B" (66) lies below "a" (97), and the
    // second row would fail. Status, flags and OS conditions are compared through their texts,
    // such as "missing", "true" and "All".
    CheckRows({
        {"equal", FILTERPROP_FILENAME, FILTERRULE_EQUAL_TO, "SETUP.EXE", name("setup.exe"), true},
        {"greater", FILTERPROP_FILENAME, FILTERRULE_GREATER_THAN, "a", name("B"), true},
        {"less or equal", FILTERPROP_FILENAME, FILTERRULE_LESS_THAN_OR_EQUAL_TO, "b", name("B"), true},
        {"pattern", FILTERPROP_FILENAME, FILTERRULE_MATCHES_PATTERN, "*.[de]x[el]", name("App.EXE"), true},
        {"not empty", FILTERPROP_FILENAME, FILTERRULE_IS_NOT_EMPTY, "", name(""), false},
        {"status", FILTERPROP_STATUS, FILTERRULE_EQUAL_TO, "missing", [](CSetupFileData& e) { e.m_Missing = TRUE; },
         true},
        {"flag", FILTERPROP_COMPRESS_FILE, FILTERRULE_EQUAL_TO, "true", nullptr, true},
        {"OS condition of a new entry", FILTERPROP_OS_CONDITION, FILTERRULE_EQUAL_TO, "All", nullptr, true},
        {"OS condition with XP", FILTERPROP_OS_CONDITION, FILTERRULE_MATCHES_PATTERN, "*XP*",
         [](CSetupFileData& e) {
             // A new entry's condition reads "All", so it is cleared before a single system is
             // added.
             OSCondition_Clear(e.m_OSCond);
             COSConditionManager().Add(e.m_OSCond, OSID_WINXP, 0x4);
         },
         true},
        {"OS condition without XP", FILTERPROP_OS_CONDITION, FILTERRULE_MATCHES_PATTERN, "*XP*",
         [](CSetupFileData& e) {
             OSCondition_Clear(e.m_OSCond);
             COSConditionManager().Add(e.m_OSCond, OSID_VISTA, 0xFFFF);
         },
         false},
    });
}

TEST(TSYFilesFilterTest, VersionsCompareNumberByNumber)
{
    // Each DWORD holds two version numbers of 16 bits, the higher one first: 0x0001000A is 1 and
    // 10, which with a zero low half gives 1.10.0.0.
    const auto version = [](DWORD dwMS, DWORD dwLS) {
        return [=](CSetupFileData& e) {
            e.m_UseTrueVer = 1;
            e.m_FileVerMS = dwMS;
            e.m_FileVerLS = dwLS;
        };
    };
    // As text, "1.10" would sort below "1.9" because '1' comes before '9'; number by number, 10 is
    // above 9. Equality needs all four parts written out. An entry without a version counts as
    // lower than "2.0".
    CheckRows({
        {"1.10 below 2.0", FILTERPROP_FILE_VERSION, FILTERRULE_LESS_THAN, "2.0", version(0x0001000A, 0), true},
        {"no version below any criteria", FILTERPROP_FILE_VERSION, FILTERRULE_LESS_THAN, "2.0", nullptr, true},
        {"1.10 above 1.9", FILTERPROP_FILE_VERSION, FILTERRULE_GREATER_THAN, "1.9", version(0x0001000A, 0), true},
        {"equal as text", FILTERPROP_FILE_VERSION, FILTERRULE_EQUAL_TO, "1.10.0.0", version(0x0001000A, 0), true},
        {"product version empty", FILTERPROP_PRODUCT_VERSION, FILTERRULE_IS_EMPTY, "", nullptr, true},
    });
}

TEST(TSYFilesFilterTest, OutOfRangePropertiesAndRulesPassNothing)
{
    // Each pair has one bad half: property -1 or 29 with rule 1, then rule -1 or 10 with property
    // 10. Writing std::pair once gives the braced list its element type.
    for (auto [nProperty, nRule] : {std::pair{-1, 1}, {29, 1}, {10, -1}, {10, 10}}) {
        SCOPED_TRACE(testing::Message() << nProperty << "/" << nRule);
        EXPECT_FALSE(CTSYFilesFilter("f", nProperty, nRule, "").Matches(CSetupFileData()));
    }
}

TEST(TSYFilesFilterTest, PropertyTextsOfAnEntry)
{
    CSetupFileData entry;
    entry.m_UseOrigAttr = 0;
    // These are the read-only and hidden attribute bits, which show as R and H below. They count
    // while m_UseOrigAttr is 0; once it is 1 the text is "Use Original" whatever the bits are.
    entry.m_Attr = 0x1 | 0x2;
    entry.m_SCDesc = "App";
    entry.m_SCStartProgs = 1;
    entry.m_SCDesk = 1;
    entry.m_Overwrite = 2;
    entry.m_Packages.AddTail("Core");
    entry.m_Packages.AddTail("Docs");
    entry.m_TmModify = CTime(2009, 7, 4, 12, 0, 0);
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_INSTALL_ATTRIBUTES), "R_H_");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_SHORTCUT), "App (Start Menu > Programs, Desktop)");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_OVERWRITE), "Always overwrite existing file");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_PACKAGE), "Core,Docs");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_BUILD_CONFIGURATIONS), "All");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_DATE), "2009-07-04");
    entry.m_UseOrigAttr = 1;
    // No text belongs to mode 9, so the property text is empty.
    entry.m_Overwrite = 9;
    // The description "App" is still set, but without a place to put the shortcut the whole text
    // is empty.
    entry.m_SCStartProgs = entry.m_SCDesk = 0;
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_INSTALL_ATTRIBUTES), "Use Original");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_OVERWRITE), "");
    EXPECT_EQ(GetFilterPropertyText(entry, FILTERPROP_SHORTCUT), "");
    EXPECT_STREQ(GetFilterPropertyName(FILTERPROP_SUPRESS_IN_USE_NOTICE), "Supress In-Use Notice");
    // The count is one past the last rule. EXPECT_STREQ tells a null pointer from "", so the
    // function has to return an empty string here.
    EXPECT_STREQ(GetFilterRuleName(FILTERRULE_COUNT), "");
}

TEST(TSYFilesFilterTest, BinaryAndXmlForms)
{
    CTSYFilesFilter filter("Big <files>", FILTERPROP_SIZE, FILTERRULE_GREATER_THAN, "1048576");
    // The layout is a 32-bit 1, the name, property 26, rule 2 and the criteria. Comparing with
    // bytes built by hand catches a change made to storing and loading alike, which a round trip
    // would miss.
    CExpectedBytes expected;
    expected.U32(1).Str("Big <files>").U32(26).U32(2).Str("1048576");
    EXPECT_EQ(StoreBytes(filter), expected.Bytes());
    CTSYFilesFilter copy;
    ASSERT_TRUE(LoadBytes(copy, expected.Bytes()));
    EXPECT_EQ(copy.m_Name, "Big <files>");
    EXPECT_EQ(copy.m_Rule, 2);

    // Property and rule are written as numbers, so renumbering the FILTERPROP_ or FILTERRULE_
    // constants would change the meaning of filters already saved. Markup characters in the name
    // are escaped.
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(filter.WriteXML(*pDoc));
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<Filter>\r\n<Name>Big &lt;files&gt;</Name>\r\n<Property>26</Property>\r\n"
              "<Rule>2</Rule>\r\n<Criteria>1048576</Criteria>\r\n</Filter>\r\n</Root>\r\n");
    CTSYFilesFilter read;
    ASSERT_TRUE(XmlRoundTrip(filter, read, "Filter"));
    EXPECT_EQ(read.m_Name, filter.m_Name);
    EXPECT_EQ(read.m_Property, filter.m_Property);
    EXPECT_EQ(read.m_Criteria, filter.m_Criteria);

    // A missing Name leaves the default name in place, and a Rule that is no number ends as 0;
    // neither makes the read fail. Only the absent Filter element further down does.
    auto pPartial = ParseUnderRoot("<Filter><Rule>x</Rule></Filter>");
    CTSYFilesFilter partial;
    ASSERT_TRUE(partial.ReadXML(*pPartial));
    EXPECT_EQ(partial.m_Name, "New Filter");
    EXPECT_EQ(partial.m_Rule, 0);
    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(partial.ReadXML(*pNone));
}
