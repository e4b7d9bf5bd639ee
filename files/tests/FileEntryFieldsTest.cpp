#include "files/FileEntryFields.h"

#include "platform/mfc/ObList.h"
#include "platform/tests/StringListTools.h"
#include "project/SetupFileData.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

class FileEntryFieldsTest : public ::testing::Test {
protected:
    FileEntryFieldsTest()
    {
        for (const char* pszID : {"Docs", "Tools", "Extras"}) {
            auto* pPackage = new CTSYPackage;
            pPackage->m_ID = pszID;
            m_Packages.AddTail(pPackage);
        }
        m_First.m_Dest = "%AppFolder%";
        m_Second.m_Dest = "%AppFolder%\\bin";
        m_Second.m_Overwrite = OVERWRITE_ALWAYS;
        m_Second.m_Backup = 1;
        m_First.m_NoRemove = m_Second.m_NoRemove = 1;
    }
    ~FileEntryFieldsTest() override
    {
        while (!m_Packages.IsEmpty())
            delete m_Packages.RemoveHead();
    }

    CFileEntryFields Fields(bool bExternal = false)
    {
        return CFileEntryFields({&m_First, &m_Second}, m_Packages, bExternal);
    }

    static size_t FlagIndex(const char* pszName)
    {
        const auto flags = CFileEntryFields::GetFlagFields();
        const auto named = [pszName](const SFileFlagField& flag) { return std::string(flag.pszName) == pszName; };
        const auto it = std::find_if(flags.begin(), flags.end(), named);
        EXPECT_NE(it, flags.end()) << pszName;
        return static_cast<size_t>(it - flags.begin());
    }

    CObList m_Packages;
    CSetupFileData m_First;
    CSetupFileData m_Second;
};

}  // namespace

TEST_F(FileEntryFieldsTest, OneEntryShowsItsOwnValuesAndWritesThemBackUnchanged)
{
    m_First.m_Protect = 1;
    SetListItems(m_First.m_Packages, {"Tools"});
    const CFileEntryFields fields({&m_First}, m_Packages, false);
    EXPECT_EQ(fields.m_Dest, CString("%AppFolder%"));
    EXPECT_EQ(fields.m_nOverwrite, OVERWRITE_IF_OLDER);
    EXPECT_EQ(fields.m_Flags[FlagIndex("Failsafe Copy")], FIELD_ON);
    EXPECT_EQ(fields.m_Flags[FlagIndex("Compress File")], FIELD_ON);
    EXPECT_EQ(fields.m_Flags[FlagIndex("Create Backup")], FIELD_OFF);
    ASSERT_EQ(fields.m_Packages.size(), 3u);
    EXPECT_EQ(fields.m_Packages[1].strID, "Tools");
    EXPECT_EQ(fields.m_Packages[1].nState, FIELD_ON);
    EXPECT_EQ(fields.m_Packages[0].nState, FIELD_OFF);

    CSetupFileData copy;
    copy.m_Dest = "elsewhere";
    fields.ApplyTo(copy);
    EXPECT_EQ(copy.m_Dest, "%AppFolder%");
    EXPECT_EQ(copy.m_Protect, 1);
    EXPECT_EQ(ListItems(copy.m_Packages), std::vector<CString>{"Tools"});
}

TEST_F(FileEntryFieldsTest, FieldsTheEntriesDisagreeOnAreMixedAndLeftAsEachEntryHasThem)
{
    const CFileEntryFields fields = Fields();
    EXPECT_FALSE(fields.m_Dest.has_value());
    EXPECT_EQ(fields.m_nOverwrite, CFileEntryFields::kMixedOverwrite);
    EXPECT_EQ(fields.m_Flags[FlagIndex("Create Backup")], FIELD_MIXED);
    EXPECT_EQ(fields.m_Flags[FlagIndex("Never Remove")], FIELD_ON);

    fields.ApplyTo(m_First);
    fields.ApplyTo(m_Second);
    EXPECT_EQ(m_First.m_Dest, "%AppFolder%");
    EXPECT_EQ(m_Second.m_Dest, "%AppFolder%\\bin");
    EXPECT_EQ(m_First.m_Overwrite, OVERWRITE_IF_OLDER);
    EXPECT_EQ(m_Second.m_Overwrite, OVERWRITE_ALWAYS);
    EXPECT_EQ(m_First.m_Backup, 0);
    EXPECT_EQ(m_Second.m_Backup, 1);
}

TEST_F(FileEntryFieldsTest, AFieldSetOnSeveralEntriesReachesEveryOne)
{
    CFileEntryFields fields = Fields();
    fields.m_Dest = CString("%AppFolder%\\Docs");
    fields.m_nOverwrite = OVERWRITE_NEVER;
    fields.m_Flags[FlagIndex("Create Backup")] = FIELD_ON;
    fields.m_Flags[FlagIndex("Never Remove")] = FIELD_OFF;
    for (CSetupFileData* pEntry : {&m_First, &m_Second}) {
        fields.ApplyTo(*pEntry);
        EXPECT_EQ(pEntry->m_Dest, "%AppFolder%\\Docs");
        EXPECT_EQ(pEntry->m_Overwrite, OVERWRITE_NEVER);
        EXPECT_EQ(pEntry->m_Backup, 1);
        EXPECT_EQ(pEntry->m_NoRemove, 0);
    }
}

TEST_F(FileEntryFieldsTest, PackagesAreAddedAtTheEndRemovedOrLeftByTheirStateAndUnknownIdsStay)
{
    SetListItems(m_First.m_Packages, {"Old", "Docs"});
    SetListItems(m_Second.m_Packages, {"Docs", "Tools"});
    CFileEntryFields fields = Fields();
    struct {
        const char* pszID;
        int nShown;
        int nChosen;
    } const rows[] = {
        {"Docs", FIELD_ON, FIELD_OFF},
        {"Tools", FIELD_MIXED, FIELD_MIXED},
        {"Extras", FIELD_OFF, FIELD_ON},
    };
    ASSERT_EQ(fields.m_Packages.size(), std::size(rows));
    for (size_t n = 0; n < std::size(rows); ++n) {
        SCOPED_TRACE(rows[n].pszID);
        EXPECT_EQ(fields.m_Packages[n].strID, rows[n].pszID);
        EXPECT_EQ(fields.m_Packages[n].nState, rows[n].nShown);
        fields.m_Packages[n].nState = rows[n].nChosen;
    }
    fields.ApplyTo(m_First);
    fields.ApplyTo(m_Second);
    EXPECT_EQ(ListItems(m_First.m_Packages), (std::vector<CString>{"Old", "Extras"}));
    EXPECT_EQ(ListItems(m_Second.m_Packages), (std::vector<CString>{"Tools", "Extras"}));
}

TEST_F(FileEntryFieldsTest, EachListShowsAndWritesOnlyTheFieldsItsEntriesHave)
{
    struct {
        const char* pszTrace;
        bool bExternal;
        bool bFolderReferences;
        bool bCompress;
        bool bSubfolders;
        bool bRuntime;
    } const rows[] = {
        {"archive files", false, false, true, false, false},
        {"external files", true, false, false, false, true},
        {"archive folder references", false, true, true, true, false},
        {"external folder references", true, true, false, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        CSetupFileData first;
        CSetupFileData second;
        for (CSetupFileData* pEntry : {&first, &second}) {
            pEntry->m_FldRef = row.bFolderReferences ? 1 : 0;
            pEntry->m_RTSource = "%SourceFolder%";
        }
        CFileEntryFields fields({&first, &second}, m_Packages, row.bExternal);
        const auto flags = CFileEntryFields::GetFlagFields();
        EXPECT_EQ(fields.Shows(flags[FlagIndex("Compress File")]), row.bCompress);
        EXPECT_EQ(fields.Shows(flags[FlagIndex("Include subfolders")]), row.bSubfolders);
        EXPECT_EQ(fields.m_RTSource.has_value(), row.bRuntime);
        fields.m_Flags[FlagIndex("Compress File")] = FIELD_OFF;
        fields.m_Flags[FlagIndex("Include subfolders")] = FIELD_OFF;
        fields.m_RTSource = CString("%SourceFolder%\\Data");
        fields.ApplyTo(first);
        EXPECT_EQ(first.m_Compress, row.bCompress ? 0 : 1);
        EXPECT_EQ(first.m_Recurse, row.bSubfolders ? 0 : 1);
        EXPECT_EQ(first.m_RTSource, row.bRuntime ? "%SourceFolder%\\Data" : "%SourceFolder%");
    }
}

TEST_F(FileEntryFieldsTest, AFolderReferenceAmongFilesHidesTheSubfolderFlag)
{
    m_First.m_FldRef = 1;
    m_First.m_Recurse = 0;
    CFileEntryFields fields = Fields();
    EXPECT_FALSE(fields.Shows(CFileEntryFields::GetFlagFields()[FlagIndex("Include subfolders")]));
    fields.m_Flags[FlagIndex("Include subfolders")] = FIELD_ON;
    fields.ApplyTo(m_First);
    EXPECT_EQ(m_First.m_Recurse, 0);
}
