/*
 * Drives an edit session of the build configurations against a real document. The fixture gives
 * the document two configurations and one archive file entry that names both. Each test calls
 * Begin, changes the document's own configurations in place, and ends with Cancel or Commit. It
 * then checks the configurations, the entry's list, the rename records and the document's modified
 * and undo state.
 */
#include "builder/BuildSettingsEdit.h"

#include "document/DesignDoc.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "project/SetupFileData.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BuildSettingsEditTest : public testing::Test {
protected:
    BuildSettingsEditTest()
    {
        // The list is emptied first so that Release is the first configuration and Debug the
        // second. The test of the start configuration relies on this order.
        m_Doc.m_Parts.m_BuildConfigs.RemoveAll();
        for (const char* pszName : {"Release", "Debug"})
            m_Doc.m_Parts.m_BuildConfigs.AddConfig(pszName)->m_Vars.AddTail(new CBCVar("#V#", pszName));
        m_pFile = new CSetupFileData;
        SetListItems(m_pFile->m_BuildConfigs, {"Debug", "Release"});
        m_Doc.m_Parts.m_ArchiveFiles.AddTail(m_pFile);
        // Clears whatever the set-up left behind, so a later IsModified tells only of the edit.
        m_Doc.SetModifiedFlag(FALSE);
    }

    /// The configuration list in its binary form.
    std::vector<BYTE> ConfigBytes()
    {
        CMemFile file;
        {
            // The archive buffers its output and flushes it when it is destroyed at the end of
            // this block. Reading the length inside the block could miss the last bytes.
            CArchive ar(&file, CArchive::store);
            m_Doc.m_Parts.m_BuildConfigs.Serialize(ar);
        }
        std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
        file.SeekToBegin();
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
        return bytes;
    }

    // The order of these members matters: m_Dirs takes a folder from m_Tree, m_Doc takes m_Dirs
    // and m_Edit takes m_Doc, so each is built after the one it uses.
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
    CDesignDoc m_Doc{m_Dirs};
    // The same object that stands in the document's archive file list, so a test sees through it
    // what the edit did to the item.
    CSetupFileData* m_pFile = nullptr;
    CBuildSettingsEdit m_Edit{m_Doc};
};

}  // namespace

TEST_F(BuildSettingsEditTest, NoSheetWithoutAConfiguration)
{
    m_Doc.m_Parts.m_BuildConfigs.RemoveAll();
    EXPECT_FALSE(m_Edit.Begin());
    EXPECT_STREQ(CBuildSettingsEdit::kNoConfigsText,
                 "There are no build configurations in the current project. Your project file may be corrupt.");
}

TEST_F(BuildSettingsEditTest, TheSheetOpensOnTheLastUsedConfigurationElseTheFirst)
{
    ASSERT_TRUE(m_Edit.Begin());
    EXPECT_EQ(m_Edit.GetStartConfig()->m_Name, "Release");
    // The case differs from the configuration's name on purpose: the lookup must still find
    // "Debug".
    m_Doc.m_strCurrentBuildConfig = "DEBUG";
    EXPECT_EQ(m_Edit.GetStartConfig()->m_Name, "Debug");
    m_Doc.m_strCurrentBuildConfig = "Gone";
    EXPECT_EQ(m_Edit.GetStartConfig()->m_Name, "Release");
}

TEST_F(BuildSettingsEditTest, CancelBringsBackEveryFieldOfEveryConfigurationAndChangesNoItem)
{
    const std::vector<BYTE> before = ConfigBytes();
    m_Doc.m_BuildConfigTransactions.RecordRename("Old", "Older");  // of an earlier, cancelled sheet
    ASSERT_TRUE(m_Edit.Begin());
    // Begin has to drop the left-over record, or a later Commit would carry a foreign rename into
    // the items.
    EXPECT_EQ(m_Doc.m_BuildConfigTransactions.GetCount(), 0);

    CBuildConfig* pDebug = m_Doc.m_Parts.m_BuildConfigs.FindConfig("Debug");
    pDebug->m_Name = "Test";
    m_Doc.m_BuildConfigTransactions.RecordRename("Debug", "Test");
    CBuildConfig* pRelease = m_Doc.m_Parts.m_BuildConfigs.FindConfig("Release");
    pRelease->m_CompressionType = CCompressionType(COMPRESSION_LZMA_HIGH, 27, 273);
    pRelease->m_CustomSegSize = 1;
    pRelease->m_OutputFolder = "/elsewhere";
    // Together the changes cover a renamed, an altered and an added configuration, and Cancel must
    // undo all three.
    m_Doc.m_Parts.m_BuildConfigs.AddConfig("Added");
    ASSERT_TRUE(m_Edit.Cancel());

    EXPECT_EQ(ConfigBytes(), before);
    EXPECT_EQ(ListItems(m_pFile->m_BuildConfigs), (std::vector<CString>{"Debug", "Release"}));
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(BuildSettingsEditTest, OKCarriesTheRecordsIntoTheItemsAndIsOneUndoStep)
{
    ASSERT_TRUE(m_Edit.Begin());
    // Taken after Begin, so that the difference below counts only what Commit adds.
    const int nUndo = m_Doc.GetUndoCount();
    CBuildConfig* pDebug = m_Doc.m_Parts.m_BuildConfigs.FindConfig("Debug");
    pDebug->m_Name = "Test";
    m_Doc.m_BuildConfigTransactions.RecordRename("Debug", "Test");
    // The configuration passed here becomes the current one, under its new name.
    m_Edit.Commit(*pDebug);

    EXPECT_EQ(ListItems(m_pFile->m_BuildConfigs), (std::vector<CString>{"Release", "Test"}));
    EXPECT_EQ(m_Doc.m_BuildConfigTransactions.GetCount(), 0);
    EXPECT_EQ(m_Doc.GetUndoCount(), nUndo + 1);
    EXPECT_TRUE(m_Doc.IsModified());
    EXPECT_EQ(m_Doc.m_strCurrentBuildConfig, "Test");
}
