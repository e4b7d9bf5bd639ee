/*
 * Checks that renames and removals of build configurations are first recorded and then replayed on
 * a document's items. Each test puts archive files or a primer file with known configuration lists
 * into the document, records changes, calls Apply and reads the lists back. Until Apply runs the
 * lists keep their old names, and Clear drops what was recorded.
 */
#include "document/BuildConfigTransactionManager.h"

#include "document/DesignDoc.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "project/PrimerFile.h"
#include "project/SetupFileData.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

class BuildConfigTransactionManagerTest : public testing::Test {
protected:
    CSetupFileData& AddFile(std::initializer_list<const char*> configs)
    {
        // The list takes the bare pointer and the test never deletes the entry; the returned
        // reference serves to read the list after Apply.
        auto* pEntry = new CSetupFileData;
        SetListItems(pEntry->m_BuildConfigs, configs);
        m_Doc.m_Parts.m_ArchiveFiles.AddTail(pEntry);
        return *pEntry;
    }

    // The order of the members matters: the folders need the tree, the document needs the folders,
    // and the reference binds to a member of the document.
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
    CDesignDoc m_Doc{m_Dirs};
    CBuildConfigTransactionManager& m_Transactions = m_Doc.m_BuildConfigTransactions;
};

}  // namespace

TEST_F(BuildConfigTransactionManagerTest, RecordsReachTheListsOnlyWhenApplied)
{
    CSetupFileData& file = AddFile({"Debug", "Release"});
    m_Transactions.RecordRename("Debug", "Test");
    EXPECT_EQ(ListItems(file.m_BuildConfigs), (std::vector<CString>{"Debug", "Release"}));
    m_Transactions.Apply(m_Doc);
    // The renamed entry is expected behind Release, not in its former first place.
    EXPECT_EQ(ListItems(file.m_BuildConfigs), (std::vector<CString>{"Release", "Test"}));
    EXPECT_EQ(m_Transactions.GetCount(), 0);
}

TEST_F(BuildConfigTransactionManagerTest, RenameChainsAndRenameThenRemoveReplayInOrder)
{
    CSetupFileData& chained = AddFile({"A"});
    CSetupFileData& removed = AddFile({"Debug"});
    CSetupFileData& all = AddFile({"All"});
    auto* pPrimer = new CPrimerFile;
    // Emptied first, so that B is the one entry whatever a new primer file starts with.
    pPrimer->m_BuildConfigs.RemoveAll();
    pPrimer->m_BuildConfigs.AddTail("B");
    m_Doc.m_Parts.m_ProjectData.m_PrimerFiles.AddTail(pPrimer);

    // A passes through B to C, while the primer file, which starts at B, is touched by the second
    // record alone. Debug becomes Old and is then removed under that new name, which works only in
    // recording order.
    m_Transactions.RecordRename("A", "B");
    m_Transactions.RecordRename("B", "C");
    m_Transactions.RecordRename("Debug", "Old");
    m_Transactions.RecordRemove("Old");
    m_Transactions.Apply(m_Doc);

    EXPECT_EQ(ListItems(chained.m_BuildConfigs), std::vector<CString>{"C"});
    EXPECT_EQ(ListItems(pPrimer->m_BuildConfigs), std::vector<CString>{"C"});
    EXPECT_TRUE(removed.m_BuildConfigs.IsEmpty());  // no build includes it any more
    EXPECT_EQ(ListItems(all.m_BuildConfigs), std::vector<CString>{"All"});
}

TEST_F(BuildConfigTransactionManagerTest, ClearedRecordsChangeNoItem)
{
    CSetupFileData& file = AddFile({"Debug"});
    m_Transactions.RecordRemove("Debug");
    m_Transactions.Clear();
    m_Transactions.Apply(m_Doc);
    EXPECT_EQ(ListItems(file.m_BuildConfigs), std::vector<CString>{"Debug"});
}
