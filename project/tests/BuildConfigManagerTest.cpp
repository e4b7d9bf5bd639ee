/*
 * Tests the manager that owns a project's build configurations, and its rules for membership
 * lists, the string lists that say which configurations something belongs to. The fixture fills a
 * manager with three configurations; the first tests change, copy, store and reload that set, and
 * the later ones only use it to judge or edit separate lists. Those list rules depend on the
 * manager's current names, since "All" and a list naming every configuration mean the same.
 */
#include "project/BuildConfigManager.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/tests/StringListTools.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/BuildConfigList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Flattens the configurations to their names in list order, so one comparison checks count, order
// and spelling.
Names ConfigNames(const CBuildConfigManager& manager)
{
    Names names;
    for (const auto* pConfig : ObjectsOf<const CBuildConfig>(manager.GetConfigs()))
        names.push_back(pConfig->m_Name.Str());
    return names;
}

// A project with the configurations A, B and C.
class BuildConfigManagerTest : public testing::Test {
protected:
    // Added in this order, which is also the order in which "All" is later written out as single
    // names.
    BuildConfigManagerTest()
    {
        for (const char* pszName : {"A", "B", "C"})
            m_manager.AddConfig(pszName);
    }

    CBuildConfigManager m_manager;
};

// One membership-list rule applied to a list: the name, the list before and after.
struct SListRow {
    // Used for the add, remove and drop tests, which share the shape of one name applied to one
    // list.
    const char* pszName;
    Names before;
    Names after;
};

}  // namespace

// The lookup by name disregards case, unlike the membership lists further down, where "a" does not
// match "A".
TEST_F(BuildConfigManagerTest, FindConfigIgnoresCase)
{
    ASSERT_NE(m_manager.FindConfig("b"), nullptr);
    EXPECT_STREQ(m_manager.FindConfig("b")->m_Name, "B");
    EXPECT_EQ(m_manager.FindConfig("D"), nullptr);
    EXPECT_EQ(m_manager.GetFirst(), m_manager.FindConfig("A"));
    EXPECT_EQ(m_manager.GetCount(), 3);
}

TEST_F(BuildConfigManagerTest, AddConfigCopiesTheSourceUnderTheNewName)
{
    CBuildConfig* pSource = m_manager.FindConfig("B");
    pSource->m_Filename = "b-setup.exe";
    pSource->m_PreBuildWait = 1;
    // Larger than 32 bits can hold (the limit is 4294967295), so a copy that narrowed the size
    // would show.
    pSource->m_CustomSegSize = 4700000000ull;
    pSource->m_CompressionType = CCompressionType(COMPRESSION_LZMA_HIGH, 27, 273);
    pSource->m_Vars.AddTail(new CBCVar("#X#", "1"));
    pSource->m_Vars.AddTail(new CBCVar("#Y#", "2"));

    CBuildConfig* pCopy = m_manager.AddConfig("B Copy", pSource);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(ConfigNames(m_manager), (Names{"A", "B", "C", "B Copy"}));
    EXPECT_STREQ(pCopy->m_Filename, "b-setup.exe");
    EXPECT_EQ(pCopy->m_PreBuildWait, 1);
    EXPECT_EQ(pCopy->m_CustomSegSize, 4700000000ull);
    EXPECT_TRUE(pCopy->m_CompressionType == CCompressionType(COMPRESSION_LZMA_HIGH, 27, 273));
    ASSERT_EQ(pCopy->m_Vars.GetCount(), 2);
    EXPECT_STREQ(static_cast<const CBCVar*>(pCopy->m_Vars.GetHead())->m_Name, "#X#");
    EXPECT_STREQ(static_cast<const CBCVar*>(pCopy->m_Vars.GetTail())->m_Name, "#Y#");
    // The copy needs constants of its own: with shared pointers, a change or deletion in one
    // configuration would reach into the other.
    EXPECT_NE(pCopy->m_Vars.GetHead(), pSource->m_Vars.GetHead());
    EXPECT_STREQ(pSource->m_Name, "B");
}

TEST_F(BuildConfigManagerTest, RemoveConfigDeletesOnlyAConfigurationOfTheList)
{
    EXPECT_TRUE(m_manager.RemoveConfig(m_manager.FindConfig("B")));
    EXPECT_EQ(ConfigNames(m_manager), (Names{"A", "C"}));
    // Lives on the stack and was never added. RemoveConfig must refuse it, as deleting it would be
    // an error.
    CBuildConfig stranger;
    EXPECT_FALSE(m_manager.RemoveConfig(&stranger));
    EXPECT_FALSE(m_manager.RemoveConfig(nullptr));
    EXPECT_EQ(m_manager.GetCount(), 2);
}

TEST_F(BuildConfigManagerTest, XmlRoundTripKeepsTheOrder)
{
    m_manager.FindConfig("C")->m_Vars.AddTail(new CBCVar("#V#", "3"));
    CBuildConfigManager read;
    // An entry that the document lacks; it has to be gone after reading, which shows that reading
    // replaces instead of appending.
    read.AddConfig("Old");
    ASSERT_TRUE(XmlRoundTrip(m_manager, read, "BuildConfigurations"));
    EXPECT_EQ(ConfigNames(read), (Names{"A", "B", "C"}));
    EXPECT_EQ(read.FindConfig("C")->m_Vars.GetCount(), 1);
}

TEST_F(BuildConfigManagerTest, ReadingAProjectWithoutTheSectionKeepsTheList)
{
    // The section is looked for before the list is emptied: FALSE here means the old
    // configurations are still there.
    auto pDoc = ParseUnderRoot("<ProjectData/>");
    EXPECT_FALSE(m_manager.ReadXML(*pDoc));
    EXPECT_EQ(ConfigNames(m_manager), (Names{"A", "B", "C"}));
}

TEST_F(BuildConfigManagerTest, ReadingReplacesTheListByTheConfigurationsRead)
{
    // The unknown Note element between the two items is passed over and does not end the reading.
    // X carries no file name and so keeps the one its constructor set, "setup.exe".
    auto pDoc = ParseUnderRoot("<BuildConfigurations><BuildConfig><Name>X</Name></BuildConfig><Note/>"
                               "<BuildConfig><Name>Y</Name><Filename>y.exe</Filename></BuildConfig>"
                               "</BuildConfigurations>");
    ASSERT_TRUE(m_manager.ReadXML(*pDoc));
    EXPECT_EQ(ConfigNames(m_manager), (Names{"X", "Y"}));
    EXPECT_STREQ(m_manager.FindConfig("X")->m_Filename, "setup.exe");
    EXPECT_STREQ(m_manager.FindConfig("Y")->m_Filename, "y.exe");
}

TEST_F(BuildConfigManagerTest, BinaryFormNamesEachClassOnce)
{
    CBuildConfigManager one;
    one.AddConfig("A");
    one.AddConfig("B")->m_Vars.AddTail(new CBCVar("#V#", "v"));
    const std::vector<BYTE> bytes = StoreBytes(one);
    // Covers the stream up to the first configuration's name. The 16-bit 2 equals the number of
    // configurations added above, and the class name comes before the first object's own data.
    CExpectedBytes head;
    head.U32(1).U16(2).NewClass(1, "CBuildConfig").U32(1).Str("A");
    ASSERT_GE(bytes.size(), head.Bytes().size());
    // Just the leading bytes are compared; the layout of a whole configuration is checked in the
    // tests of CBuildConfig.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(head.Bytes().size())), head.Bytes());
    const std::string strBytes(bytes.begin(), bytes.end());
    // Offset 30 lies beyond the start of the first class name, so a hit from there on would mean
    // that the name was stored again.
    EXPECT_EQ(strBytes.find("CBuildConfig", 30), std::string::npos);  // the second one refers back to it
    EXPECT_NE(strBytes.find("CBCVar"), std::string::npos);

    CBuildConfigManager loaded;
    loaded.AddConfig("Old");
    ASSERT_TRUE(LoadBytes(loaded, bytes));
    EXPECT_EQ(ConfigNames(loaded), (Names{"A", "B"}));
    EXPECT_EQ(loaded.FindConfig("B")->m_Vars.GetCount(), 1);
}

TEST_F(BuildConfigManagerTest, IsListAllConfigs)
{
    // A list covers everything when its first entry is exactly "All" or when it names each
    // configuration, in whatever order. "All" in second place does not count, nor does "all" or
    // the right names in the wrong case.
    struct {
        Names list;
        bool bAll;
    } const rows[] = {
        {{}, false},      {{"All"}, true},         {{"All", "A"}, true}, {{"A", "All"}, false},
        {{"all"}, false}, {{"C", "A", "B"}, true}, {{"A", "B"}, false},  {{"a", "b", "c"}, false},
    };
    for (const auto& row : rows) {
        CStringList list;
        SetListItems(list, row.list);
        EXPECT_EQ(m_manager.IsListAllConfigs(list), row.bAll) << testing::PrintToString(row.list);
    }
    // With no configurations there is none that the list could lack, so a list with an unrelated
    // name still counts as complete.
    CBuildConfigManager none;
    CStringList list;
    SetListItems(list, {"Anything"});
    EXPECT_TRUE(none.IsListAllConfigs(list));
}

TEST_F(BuildConfigManagerTest, IsConfigInList)
{
    // Asking for "All" asks whether the list covers everything, so A, B, C answers yes without
    // holding that entry. Other names need an exact match or a list that stands for all.
    struct {
        const char* pszName;
        Names list;
        bool bIn;
    } const rows[] = {
        {"A", {}, false},        {"A", {"All"}, true},   {"A", {"A"}, true},
        {"A", {"B", "A"}, true}, {"a", {"A"}, false},    {"B", {"A"}, false},
        {"All", {"A"}, false},   {"all", {"A"}, false},  {"All", {"A", "B", "C"}, true},
        {"All", {}, false},      {"all", {"all"}, true},  // a name like any other
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CStringList list;
        SetListItems(list, row.list);
        EXPECT_EQ(m_manager.IsConfigInList(row.pszName, list), row.bIn) << testing::PrintToString(row.list);
    }
}

TEST_F(BuildConfigManagerTest, AddingEveryConfigurationGivesAll)
{
    CStringList list;
    m_manager.AddConfigToList("A", list);
    m_manager.AddConfigToList("B", list);
    EXPECT_EQ(ListStrings(list), (Names{"A", "B"}));
    // The third name completes the set, and the list collapses to the single entry "All".
    m_manager.AddConfigToList("C", list);
    EXPECT_EQ(ListStrings(list), Names{"All"});
}

TEST_F(BuildConfigManagerTest, AddConfigToList)
{
    // When adding, "all" in any case is taken as "All" and replaces the single names. A name
    // already covered changes nothing, and D is appended although the manager has no such
    // configuration.
    const SListRow rows[] = {
        {"A", {}, {"A"}},     {"A", {"A"}, {"A"}},     {"all", {"A"}, {"All"}},
        {"ALL", {}, {"All"}}, {"B", {"All"}, {"All"}}, {"D", {"A"}, {"A", "D"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CStringList list;
        SetListItems(list, row.before);
        m_manager.AddConfigToList(row.pszName, list);
        EXPECT_EQ(ListStrings(list), row.after);
    }
}

TEST_F(BuildConfigManagerTest, RemoveConfigFromList)
{
    // Before a name is taken out, a list that starts with "All" is replaced by the manager's
    // names: "All" without B becomes A, C. Only the first match goes, so B, A, B leaves A, B.
    // Removing exactly "All" empties the list, while "all" still triggers the replacement but then
    // matches nothing.
    const SListRow rows[] = {
        {"B", {"All"}, {"A", "C"}},
        {"B", {"All", "B"}, {"A", "C"}},
        {"All", {"All"}, {}},
        {"All", {"A", "B"}, {}},
        {"B", {}, {}},
        {"B", {"B", "A", "B"}, {"A", "B"}},
        {"b", {"B"}, {"B"}},
        {"all", {"All"}, {"A", "B", "C"}},  // not the name "All"
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CStringList list;
        SetListItems(list, row.before);
        m_manager.RemoveConfigFromList(row.pszName, list);
        EXPECT_EQ(ListStrings(list), row.after);
    }
}

TEST_F(BuildConfigManagerTest, DropConfigFromList)
{
    // Differs from removing in that "All" is not written out as names: dropping B from "All"
    // leaves "All". Again just the first of several equal entries goes.
    const SListRow rows[] = {
        {"B", {"All"}, {"All"}},
        {"All", {"All"}, {}},
        {"All", {"A"}, {}},
        {"B", {}, {}},
        {"B", {"A", "B", "B"}, {"A", "B"}},
        {"D", {"A"}, {"A"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CStringList list;
        SetListItems(list, row.before);
        m_manager.DropConfigFromList(row.pszName, list);
        EXPECT_EQ(ListStrings(list), row.after);
    }
}

TEST_F(BuildConfigManagerTest, RemoveConfigsFromListRemovesEachInOrder)
{
    CStringList list;
    SetListItems(list, {"All"});
    CStringList names;
    SetListItems(names, {"A", "C"});
    // Taking out A first turns "All" into B, C; taking out C then leaves B.
    m_manager.RemoveConfigsFromList(names, list);
    EXPECT_EQ(ListStrings(list), Names{"B"});
}

TEST_F(BuildConfigManagerTest, MergeConfigList)
{
    // Source names missing from the target are appended in source order, and completing the set
    // gives "All": B and C merged into A. A lone "all" counts as "All" in either case, but in the
    // last row it stands behind another name and is appended as it is.
    struct {
        Names source;
        Names target;
        Names merged;
    } const rows[] = {
        {{}, {"A"}, {"A"}},
        {{}, {}, {}},
        {{"all"}, {"B"}, {"All"}},
        {{"All"}, {}, {"All"}},
        {{"A"}, {"All"}, {"All"}},
        {{"B", "A"}, {"A"}, {"A", "B"}},
        {{"B", "C"}, {"A"}, {"All"}},
        {{"D"}, {"A"}, {"A", "D"}},
        {{"A", "all"}, {"B"}, {"B", "A", "all"}},
    };
    for (const auto& row : rows) {
        // Shows source and target with a failure, since the rows have no names of their own.
        SCOPED_TRACE(testing::PrintToString(row.source) + " into " + testing::PrintToString(row.target));
        CStringList source;
        CStringList target;
        SetListItems(source, row.source);
        SetListItems(target, row.target);
        m_manager.MergeConfigList(source, target);
        EXPECT_EQ(ListStrings(target), row.merged);
    }
}
