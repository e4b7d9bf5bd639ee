#include "project/TSYLanguageMapManager.h"

#include "LanguageTables.h"

#include "project/TSYLanguageMap.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string LanguageXml(const char* pszName, int nPrimary, const std::vector<int>& secondary, bool bDefault = false)
{
    std::string xml = "<Language><Name>" + std::string(pszName) + "</Name><Default>" + (bDefault ? "1" : "0") +
        "</Default><Primary>" + std::to_string(nPrimary) + "</Primary><Secondary>";
    for (int n : secondary)
        xml += "<ID>" + std::to_string(n) + "</ID>";
    return xml + "</Secondary></Language>\r\n";
}

std::string MapXml(const std::string& languages)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<TSY70LanguageMap>\r\n" + languages +
        "</TSY70LanguageMap>\r\n";
}

std::string MessageFileXml(const char* pszName, int nPrimary, const std::vector<int>& secondary)
{
    return "<TSY70Messages>\r\n" + LanguageXml(pszName, nPrimary, secondary) +
        "<Messages><IDS_HEADER_TEXT>Header</IDS_HEADER_TEXT></Messages>\r\n</TSY70Messages>\r\n";
}

std::vector<CString> Names(const CTSYLanguageMapManager& manager)
{
    std::vector<CString> names;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(manager.m_Languages))
        names.push_back(pLanguage->m_Name);
    return names;
}

class TSYLanguageMapManagerTest : public ::testing::Test {
protected:
    void LoadMap(const std::string& languages)
    {
        ASSERT_TRUE(m_manager.LoadLanguageMap(m_tree.Write("Languages/language_map.xml", MapXml(languages))));
        ASSERT_TRUE(m_manager.GetErrorText().IsEmpty());
    }
    CString MsgFileOf(int nPrimary, const Ids& secondary) const
    {
        const CTSYLanguageMap* pLanguage = m_manager.FindLanguage(nPrimary, secondary);
        return pLanguage ? pLanguage->m_MsgFile : CString("<no language>");
    }

    CTempTree m_tree;
    CTSYLanguageMapManager m_manager;
};

}  // namespace

TEST_F(TSYLanguageMapManagerTest, LoadKeepsFileOrderAndSkipsEntriesWithoutNameOrPrimary)
{
    LoadMap(LanguageXml("English", 9, {1, 2}, true) + "<Language><Primary>7</Primary></Language>\r\n" +
            "<Language><Name>NoPrimary</Name></Language>\r\n" + LanguageXml("French", 12, {1}));
    EXPECT_EQ(Names(m_manager), (std::vector<CString>{"English", "French"}));
}

TEST_F(TSYLanguageMapManagerTest, LoadFailuresSetTheirTextAndKeepTheOldList)
{
    LoadMap(LanguageXml("English", 9, {1}));
    const struct {
        const char* pszCase;
        CString strPath;
        const char* pszError;
    } rows[] = {
        {"missing", m_tree.Path("none.xml"), "File not found"},
        {"folder", m_tree.MakeFolder("dir"), "File not found"},
        {"malformed", m_tree.Write("bad.xml", "<TSY70LanguageMap><Language>"), "Invalid XML file"},
        {"wrong root", m_tree.Write("other.xml", "<TSY70Messages>" + LanguageXml("German", 7, {}) + "</TSY70Messages>"),
         "Invalid language map file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        EXPECT_FALSE(m_manager.LoadLanguageMap(row.strPath));
        EXPECT_EQ(m_manager.GetErrorText(), row.pszError);
        EXPECT_EQ(Names(m_manager), (std::vector<CString>{"English"}));
    }
}

TEST_F(TSYLanguageMapManagerTest, FindLanguageNeedsEveryRequestedSecondaryId)
{
    LoadMap(LanguageXml("Any English", 9, {}) + LanguageXml("English", 9, {1, 2}) + LanguageXml("German", 7, {1}));
    const struct {
        const char* pszCase;
        int nPrimary;
        Ids secondary;
        const char* pszFound;
    } rows[] = {
        {"no ids requested takes the first", 9, Ids{}, "Any English"},
        {"an entry without ids matches no variant", 9, Ids{1}, "English"},
        {"every id held", 9, Ids{2, 1}, "English"},
        {"an id not held", 9, Ids{3}, nullptr},
        {"other primary", 7, Ids{1}, "German"},
        {"unknown primary", 10, Ids{}, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        const CTSYLanguageMap* pFound = m_manager.FindLanguage(row.nPrimary, row.secondary);
        if (!row.pszFound)
            EXPECT_EQ(pFound, nullptr);
        else
            EXPECT_TRUE(pFound && pFound->m_Name == row.pszFound);
    }
}

TEST_F(TSYLanguageMapManagerTest, FindLanguageFilesBindsEachLanguageToTheLastFileReadForIt)
{
    LoadMap(LanguageXml("English", 9, {1}) + LanguageXml("German", 7, {1, 2}) + LanguageXml("French", 12, {1}));
    m_tree.Write("Languages/a_german.xml", MessageFileXml("Deutsch", 7, {1, 2, 3}));
    const CString strLast = m_tree.Write("Languages/b_german.xml", MessageFileXml("Deutsch", 7, {2, 1}));
    const CString strEnglish = m_tree.Write("Languages/english.xml", MessageFileXml("English", 9, {1}));
    m_tree.Write("Languages/notes.xml", "<Notes/>");
    m_tree.Write("Languages/sub/french.xml", MessageFileXml("French", 12, {1}));
    m_manager.FindLanguageFiles(m_tree.Path("Languages/"));
    EXPECT_EQ(MsgFileOf(7, Ids{1}), strLast);
    EXPECT_EQ(MsgFileOf(9, Ids{1}), strEnglish);
    EXPECT_EQ(MsgFileOf(12, Ids{1}), "") << "files of subfolders are not read";
}

TEST_F(TSYLanguageMapManagerTest, FindLanguageFilesNeedsTheFileToHoldEveryIdOfTheKnownLanguage)
{
    LoadMap(LanguageXml("English", 9, {1, 2}) + LanguageXml("Any German", 7, {}));
    m_tree.Write("Languages/english.xml", MessageFileXml("English", 9, {1}));
    const CString strGerman = m_tree.Write("Languages/german.xml", MessageFileXml("Deutsch (AT)", 7, {3}));
    m_manager.FindLanguageFiles(m_tree.Path("Languages"));
    EXPECT_EQ(MsgFileOf(9, Ids{1}), "");
    EXPECT_EQ(MsgFileOf(7, Ids{}), strGerman);
}

TEST_F(TSYLanguageMapManagerTest, FindLanguageFilesInAMissingFolderChangesNothing)
{
    LoadMap(LanguageXml("English", 9, {1}));
    m_manager.FindLanguageFiles(m_tree.Path("Nowhere"));
    EXPECT_EQ(MsgFileOf(9, Ids{1}), "");
}

namespace {

const CString kShippedLanguages = CString(TESSALY_SOURCE_DATA_DIR) + "/Languages";

}  // namespace

TEST(TSYLanguageMapManagerDataTest, ShippedMapBindsTheFourMessageFiles)
{
    CTSYLanguageMapManager manager;
    ASSERT_TRUE(manager.LoadLanguageMap(kShippedLanguages + "/language_map.xml")) << manager.GetErrorText().GetString();
    manager.FindLanguageFiles(kShippedLanguages);
    const struct {
        int nPrimary;
        const char* pszName;
        const char* pszFile;
    } rows[] = {
        {9, "English", "english.xml"},
        {7, "German", "german.xml"},
        {12, "French", "french.xml"},
        {10, "Spanish", "spanish.xml"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CTSYLanguageMap* pLanguage = manager.FindLanguage(row.nPrimary, Ids{1});
        ASSERT_NE(pLanguage, nullptr);
        EXPECT_EQ(pLanguage->m_Name, row.pszName);
        EXPECT_EQ(pLanguage->m_MsgFile, kShippedLanguages + "/" + row.pszFile);
        EXPECT_EQ(pLanguage->m_Default, row.nPrimary == 9);
    }
    EXPECT_NE(manager.FindLanguage(9, Ids{2}), nullptr) << "British English is an English variant";
}

TEST(TSYLanguageMapManagerDataTest, ShippedMessageFilesHoldTheSameIdsInTheirOwnLanguage)
{
    CTSYLanguageFile english;
    ASSERT_TRUE(CTSYLanguageFile::ReadFromFile(kShippedLanguages + "/english.xml", &english));
    EXPECT_EQ(english.m_Language.m_Default, TRUE);
    const struct {
        const char* pszFile;
        const char* pszBack;
    } rows[] = {
        {"english.xml", "< Back"},
        {"german.xml",
         "< Zur\xFC"
         "ck"},
        {"french.xml",
         "< Pr\xE9"
         "c\xE9"
         "dent"},
        {"spanish.xml",
         "< Atr\xE1"
         "s"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFile);
        CTSYLanguageFile table;
        ASSERT_TRUE(CTSYLanguageFile::ReadFromFile(kShippedLanguages + "/" + row.pszFile, &table));
        const auto messages = Messages(table);
        ASSERT_EQ(messages.size(), Messages(english).size());
        for (size_t i = 0; i < messages.size(); ++i) {
            EXPECT_EQ(messages[i].first, Messages(english)[i].first);
            EXPECT_FALSE(messages[i].second.IsEmpty());
        }
        EXPECT_EQ(table.FindMessage("IDS_CTRL_BUTTON_BACK")->m_Text, row.pszBack);
    }
}

TEST(TSYLanguageMapManagerDataTest, ShippedMapKnowsTheLanguagesOfEveryLocaleByTheirWindowsIds)
{
    CTSYLanguageMapManager manager;
    ASSERT_TRUE(manager.LoadLanguageMap(kShippedLanguages + "/language_map.xml")) << manager.GetErrorText().GetString();
    const struct {
        int nPrimary;
        int nSecondary;
        const char* pszName;
        bool bRTL;
    } rows[] = {
        {0x19, 1, "Russian", false},
        {0x15, 1, "Polish", false},
        {0x08, 1, "Greek", false},
        {0x11, 1, "Japanese", false},
        {0x04, 2, "Chinese (Simplified)", false},
        {0x04, 4, "Chinese (Simplified)", false},
        {0x04, 1, "Chinese (Traditional)", false},
        {0x04, 3, "Chinese (Traditional)", false},
        {0x12, 1, "Korean", false},
        {0x1a, 3, "Serbian (Cyrillic)", false},
        {0x1a, 2, "Serbian (Latin)", false},
        {0x1a, 1, "Croatian", false},
        {0x2c, 1, "Azerbaijani (Latin)", false},
        {0x1f, 1, "Turkish", false},
        {0x0d, 1, "Hebrew", true},
        {0x01, 16, "Arabic", true},
        {0x29, 1, "Persian", true},
        {0x20, 1, "Urdu", true},
        {0x25, 1, "Estonian", false},
        {0x2a, 1, "Vietnamese", false},
        {0x1e, 1, "Thai", false},
        {0x22, 1, "Ukrainian", false},
        {0x3f, 1, "Kazakh", false},
        {0x09, 16, "English (India)", false},
        {0x0a, 21, "Spanish (United States)", false},
        {0x16, 2, "Portuguese (Portugal)", false},
        {0x3b, 9, "Sami (Inari)", false},
        {0x92, 1, "Central Kurdish", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        const CTSYLanguageMap* pLanguage = manager.FindLanguage(row.nPrimary, Ids{static_cast<BYTE>(row.nSecondary)});
        ASSERT_NE(pLanguage, nullptr);
        EXPECT_EQ(pLanguage->m_Name, row.pszName);
        EXPECT_EQ(pLanguage->m_RTL != 0, row.bRTL);
    }
}

// The first match wins: a sub-language two entries claimed would make the second unreachable.
TEST(TSYLanguageMapManagerDataTest, ShippedMapGivesEachSubLanguageOneEntry)
{
    CTSYLanguageMapManager manager;
    ASSERT_TRUE(manager.LoadLanguageMap(kShippedLanguages + "/language_map.xml"));
    std::set<std::pair<int, int>> claimed;
    std::set<CString> names;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(manager.m_Languages)) {
        SCOPED_TRACE(pLanguage->m_Name.GetString());
        EXPECT_TRUE(names.insert(pLanguage->m_Name).second);
        EXPECT_GT(pLanguage->m_Secondary.GetSize(), 0);
        for (INT_PTR i = 0; i < pLanguage->m_Secondary.GetSize(); ++i)
            EXPECT_TRUE(claimed.insert({pLanguage->m_Primary, pLanguage->m_Secondary[i]}).second) << i;
    }
    EXPECT_GE(names.size(), 140u);
}
