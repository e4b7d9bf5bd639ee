/*
 * Exercises the search for entries whose files are gone and their relocation into another folder.
 * The tests fill the document's two lists by hand, take the vector FindMissingFiles returns and
 * pass it to LocateInFolder. That call returns how many entries it resolved, rewrites their paths
 * in place and takes them out of the vector, so count, vector and entry are checked together.
 * Message boxes end up in m_UI, where a test can read them.
 */
#include "files/MissingFilesLocator.h"

#include "document/tests/DesignDocFixture.h"

#include <string>
#include <vector>

namespace {

class MissingFilesLocatorTest : public CDesignDocFixture {
protected:
    void SetUp() override { ASSERT_TRUE(Doc().OnNewDocument()); }

    // Splits the path at its last slash: "old/one.txt" gives the source "old/" and the name
    // "one.txt". The reference returned is to the very entry in the list, so a test can watch it
    // being rewritten.
    CSetupFileData& AddEntry(CObList& list, const CString& strPath, bool bFolderReference = false)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FullName = strPath;
        pEntry->m_FileName = bFolderReference ? CString("*.*") : GetName(strPath);
        pEntry->m_Source = strPath.Left(strPath.ReverseFind('/') + 1);
        pEntry->m_FldRef = bFolderReference;
        list.AddTail(pEntry);
        return *pEntry;
    }
    static CString GetName(const CString& strPath) { return strPath.Mid(strPath.ReverseFind('/') + 1); }
    static std::vector<std::string> Names(const std::vector<CSetupFileData*>& entries)
    {
        std::vector<std::string> names;
        for (const CSetupFileData* pEntry : entries)
            names.push_back(pEntry->m_FileName.Str());
        return names;
    }
};

}  // namespace

TEST_F(MissingFilesLocatorTest, FindsTheEntriesOfBothListsWhoseFilesAreGone)
{
    AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Write("here/present.txt"));
    AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Path("old/one.txt"));
    AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Path("gone"), true);  // a folder reference is not a file
    AddEntry(Doc().m_Parts.m_ExternalFiles, m_Tree.Path("old/two.txt"));
    EXPECT_EQ(Names(CMissingFilesLocator::FindMissingFiles(Doc())), (std::vector<std::string>{"one.txt", "two.txt"}));
}

TEST_F(MissingFilesLocatorTest, LocatingOneFileResolvesEveryMissingEntryOfThatFolder)
{
    CSetupFileData& one = AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Path("old/one.txt"));
    AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Path("old/two.txt"));
    AddEntry(Doc().m_Parts.m_ExternalFiles, m_Tree.Path("old/three.txt"));
    m_Tree.Write("new/one.txt", "12345");
    m_Tree.Write("new/two.txt");
    std::vector<CSetupFileData*> missing = CMissingFilesLocator::FindMissingFiles(Doc());

    // A folder with none of the files resolves nothing and leaves the vector at its three entries.
    EXPECT_EQ(CMissingFilesLocator::LocateInFolder(Doc(), missing, m_Tree.Path("elsewhere")), 0);
    EXPECT_EQ(missing.size(), 3u);
    // Only one.txt and two.txt were written to "new", so two are resolved across the one call and
    // three.txt stays missing.
    EXPECT_EQ(CMissingFilesLocator::LocateInFolder(Doc(), missing, m_Tree.Path("new")), 2);
    EXPECT_EQ(Names(missing), (std::vector<std::string>{"three.txt"}));
    EXPECT_EQ(one.m_FullName, m_Tree.Path("new/one.txt"));
    EXPECT_EQ(one.m_Source, m_Tree.Path("new") + "/");
    EXPECT_EQ(one.m_Size, 5u);  // the file information is read again
    EXPECT_TRUE(m_UI.Boxes().empty());
    // A fresh search agrees with the shortened vector, because the new paths were stored in the
    // document's own entries.
    EXPECT_TRUE(CMissingFilesLocator::FindMissingFiles(Doc()).size() == 1);
}

TEST_F(MissingFilesLocatorTest, AFileWhoseInformationCannotBeReadIsSaidAndStillLocated)
{
    // The re-read expands the build constants of the path, so a file named after one is not found there.
    CSetupFileData& entry = AddEntry(Doc().m_Parts.m_ArchiveFiles, m_Tree.Path("old/#WINDIR#.txt"));
    m_Tree.Write("new/#WINDIR#.txt");
    std::vector<CSetupFileData*> missing = CMissingFilesLocator::FindMissingFiles(Doc());
    ASSERT_EQ(missing.size(), 1u);
    // The failed re-read costs one notice but does not undo the relocation: the entry counts as
    // located and leaves the vector.
    EXPECT_EQ(CMissingFilesLocator::LocateInFolder(Doc(), missing, m_Tree.Path("new")), 1);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(entry.m_FullName, m_Tree.Path("new/#WINDIR#.txt"));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("Could not update file vitals"));
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CString("Notice"));
}
