#include "common/VLDeleteFiles.h"

#include "RecordingControls.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class CLoggingDelete : public CVLDeleteFiles {
public:
    void Log(CString strText) override { m_lines.push_back(strText.Str()); }
    bool Logged(const std::string& line) const
    {
        return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
    }
    std::vector<std::string> m_lines;
};

// A label that runs an action when it shows a text ending in the given name.
class CActingLabel : public CRecordingLabel {
public:
    void SetText(const CString& strText) override
    {
        CRecordingLabel::SetText(strText);
        if (strText.GetLength() >= static_cast<int>(m_name.size()) &&
            strText.Right(static_cast<int>(m_name.size())) == m_name.c_str())
            m_action();
    }
    std::string m_name;
    std::function<void()> m_action;
};

std::vector<std::string> Listing(const CTempTree& tree, const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree.Native(folder))) {
        std::string name = std::filesystem::relative(entry.path(), tree.Native(folder)).string();
        names.push_back(name + (entry.is_directory() ? "/" : ""));
    }
    std::sort(names.begin(), names.end());
    return names;
}

class VLDeleteFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tree.Write("t/a.xml");
        m_tree.Write("t/B.XML");
        m_tree.Write("t/keep.txt");
        m_tree.Write("t/sub/c.xml");
        m_tree.Write("t/sub/deeper/d.xml");
        m_tree.Write("t/mixed/e.xml");
        m_tree.Write("t/mixed/stays.txt");
        m_tree.MakeFolder("t/empty");
    }
    CString P(const std::string& relative) const { return m_tree.Path(relative); }

    CTempTree m_tree;
    CLoggingDelete m_delete;
};

}  // namespace

TEST_F(VLDeleteFilesTest, BadSourcesGetCodeOneAndTheirReason)
{
    m_tree.Write("t/say \"hi\".xml");
    struct {
        CString strSource;
        const char* pszReason;
    } const rows[] = {
        {"", "Source was empty"},
        {"/ab", "Source was less than 4 characters"},
        {P("t/"), "Source ends with a slash"},
        {"C:\\t\\", "Source ends with a slash"},
        {"C:\\t\\*.xml", "Source did not have drive specifier"},
        {"t\\*.xml", "Source did not have drive specifier"},
        {P("t/say \"hi\".xml"), "Source contains invalid character"},
        {P("t/a<.xml"), "Source contains invalid character"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strSource);
        CLoggingDelete del;
        del.m_strSource = row.strSource;
        EXPECT_EQ(del.Run(FALSE), DELETE_FILES_INVALID_SOURCE);
        EXPECT_TRUE(del.Logged(row.pszReason));
        EXPECT_TRUE(del.Logged("Invalid source"));
        EXPECT_STREQ(del.m_strFailedPaths, row.strSource);
    }
    EXPECT_TRUE(m_tree.Exists("t/a.xml"));
}

TEST_F(VLDeleteFilesTest, AWildcardDeletesTheFolderFilesAndWithRecursionTheSubfoldersEmptiedByIt)
{
    struct {
        BOOL bRecurse;
        std::vector<std::string> remaining;
    } const rows[] = {
        {FALSE,
         {"empty/", "keep.txt", "mixed/", "mixed/e.xml", "mixed/stays.txt", "sub/", "sub/c.xml", "sub/deeper/",
          "sub/deeper/d.xml"}},
        {TRUE, {"keep.txt", "mixed/", "mixed/stays.txt"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bRecurse);
        CLoggingDelete del;
        del.m_strSource = P("t/*.xml");
        del.m_bRecurseSubfolders = row.bRecurse;
        EXPECT_EQ(del.Run(FALSE), DELETE_FILES_OK);
        EXPECT_EQ(Listing(m_tree, "t"), row.remaining);
        EXPECT_STREQ(del.m_strFailedPaths, "");
        EXPECT_EQ(del.m_lines.front(), "Start deleting files");
        EXPECT_EQ(del.m_lines.back(), "End deleting files");
    }
}

TEST_F(VLDeleteFilesTest, EmptiedFoldersStayWhenTheirRemovalIsOff)
{
    m_delete.m_strSource = P("t/sub/deeper/*.xml");
    m_delete.m_bRemoveEmptiedFolders = FALSE;
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
    EXPECT_TRUE(m_tree.Exists("t/sub/deeper"));
    m_delete.m_strSource = P("t/sub/*.xml");
    m_delete.m_bRemoveEmptiedFolders = TRUE;
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
    EXPECT_TRUE(m_tree.Exists("t/sub"));  // the source folder itself stays
}

TEST_F(VLDeleteFilesTest, HiddenFilesAreLeftWhenNotIncludedAndReadOnlyFilesAreDeleted)
{
    m_tree.Write("h/.hidden.xml");
    m_tree.Write("h/ro.xml");
    m_tree.Write("h/z.xml");
    chmod(m_tree.Native("h/ro.xml").c_str(), 0444);
    m_delete.m_strSource = P("h/*.xml");
    m_delete.m_bIncludeHiddenSystem = FALSE;
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
    EXPECT_EQ(Listing(m_tree, "h"), std::vector<std::string>{".hidden.xml"});
}

TEST_F(VLDeleteFilesTest, OneFileGoesAndNoMatchIsSuccess)
{
    m_delete.m_strSource = P("t/keep.txt");
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
    EXPECT_FALSE(m_tree.Exists("t/keep.txt"));
    m_delete.m_strSource = P("t/*.none");
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
}

TEST_F(VLDeleteFilesTest, AFileGoneBeforeItsTurnStopsTheRunAsAFailure)
{
    CActingLabel label;
    label.m_name = "a.xml";
    label.m_action = [&] { std::filesystem::remove(m_tree.Native("t/B.XML")); };
    m_delete.m_strSource = P("t/*.xml");
    m_delete.m_pLabel = &label;
    m_delete.m_bContinueOnError = TRUE;
    m_tree.Write("t/c.xml");
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_FAILED);
    EXPECT_TRUE(m_delete.Logged("Delete failed"));
    EXPECT_TRUE(m_delete.Logged("Failed to delete one or more files"));
    EXPECT_STREQ(m_delete.m_strFailedPaths, P("t/B.XML"));
    EXPECT_TRUE(m_tree.Exists("t/c.xml"));  // stopped
    EXPECT_STREQ(label.m_texts.back(), "Error");
}

TEST_F(VLDeleteFilesTest, ContinueOnErrorGoesOnAfterAFailedDeletion)
{
    m_tree.Write("t/c.xml");
    CActingLabel label;
    label.m_name = "a.xml";
    label.m_action = [&] {  // a folder takes the place of the next file: it cannot be deleted as a file
        std::filesystem::remove(m_tree.Native("t/B.XML"));
        std::filesystem::create_directory(m_tree.Native("t/B.XML"));
    };
    m_delete.m_strSource = P("t/*.xml");
    m_delete.m_pLabel = &label;
    m_delete.m_bContinueOnError = TRUE;
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_FAILED);
    EXPECT_STREQ(m_delete.m_strFailedPaths, P("t/B.XML"));
    EXPECT_FALSE(m_tree.Exists("t/c.xml"));
}

TEST_F(VLDeleteFilesTest, ACancelStopsBeforeTheNextFile)
{
    int nCancel = 0;
    CRecordingProgressBar progress;
    progress.m_onPos = [&](int nPos) {
        if (nPos > 0)
            nCancel = 1;
    };
    m_delete.m_strSource = P("t/*.xml");
    m_delete.m_pnCancel = &nCancel;
    m_delete.m_pProgressBar = &progress;
    EXPECT_EQ(m_delete.Run(TRUE), DELETE_FILES_FAILED);
    EXPECT_TRUE(m_tree.Exists("t/a.xml"));
    EXPECT_TRUE(m_tree.Exists("t/B.XML"));
}

TEST_F(VLDeleteFilesTest, ProgressAndLabelFollowTheRun)
{
    CRecordingProgressBar progress;
    CRecordingLabel label;
    m_delete.m_strSource = P("t/*.xml");
    m_delete.m_pProgressBar = &progress;
    m_delete.m_pLabel = &label;
    m_delete.m_nLabelPathLength = 12;
    EXPECT_EQ(m_delete.Run(TRUE), DELETE_FILES_OK);
    EXPECT_EQ(progress.m_positions, (std::vector<int>{0, 50, 100, 100}));
    ASSERT_EQ(label.m_texts.size(), 3u);
    EXPECT_STREQ(label.m_texts[0], "/.../a.xml");
    EXPECT_STREQ(label.m_texts[2], "Done");
}

TEST_F(VLDeleteFilesTest, TheTrashReceivesFilesWhenAsked)
{
    m_tree.MakeFolder("data");
    setenv("XDG_DATA_HOME", m_tree.Native("data").c_str(), 1);
    m_tree.Write("t/caf\xC3\xA9 -x.xml", "keep me");
    m_delete.m_strSource = P("t/caf\xE9 -x.xml");
    m_delete.m_bToRecycleBin = TRUE;
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_OK);
    unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(m_tree.Exists("t/caf\xC3\xA9 -x.xml"));
    EXPECT_EQ(m_tree.Read("data/Trash/files/caf\xC3\xA9 -x.xml"), "keep me");
}

TEST_F(VLDeleteFilesTest, AFolderWithoutWritePermissionFails)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: folder permissions do not stop deletions";
    chmod(m_tree.Native("t/sub").c_str(), 0555);
    m_delete.m_strSource = P("t/sub/*.xml");
    EXPECT_EQ(m_delete.Run(FALSE), DELETE_FILES_FAILED);
    EXPECT_TRUE(m_tree.Exists("t/sub/c.xml"));
    chmod(m_tree.Native("t/sub").c_str(), 0755);
}
