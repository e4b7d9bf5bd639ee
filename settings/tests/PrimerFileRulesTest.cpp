#include "settings/PrimerFileRules.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/PrimerFile.h"
#include "settings/DuplicateNames.h"

#include <gtest/gtest.h>

namespace {

class PrimerFileRulesTest : public testing::Test {
protected:
    ~PrimerFileRulesTest() override { DeleteAllObjects(m_Files); }

    CPrimerFile* Add(const char* pszPath)
    {
        auto* pFile = new CPrimerFile;
        pFile->m_SourcePath = pszPath;
        m_Files.AddTail(pFile);
        return pFile;
    }
    std::vector<const CPrimerFile*> Rows() const
    {
        std::vector<const CPrimerFile*> rows;
        for (const auto* pPrimer : ObjectsOf<const CPrimerFile>(m_Files))
            rows.push_back(pPrimer);
        return rows;
    }

    CObList m_Files;
};

}  // namespace

TEST_F(PrimerFileRulesTest, TheFileNameIsTheTextAfterTheLastSeparatorOfEitherKind)
{
    struct {
        const char* pszPath;
        const char* pszName;
    } const rows[] = {
        {"/home/u/setup.ini", "setup.ini"},
        {"%SourceFolder%\\Data\\pre.dll", "pre.dll"},
        {"plain.txt", "plain.txt"},
        {"/folder/", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszPath);
        CPrimerFile file;
        file.m_SourcePath = row.pszPath;
        EXPECT_EQ(CPrimerFileRules::GetFileName(file), row.pszName);
    }
}

TEST_F(PrimerFileRulesTest, ASameNamedFileFromAnotherFolderIsFoundButNotTheOneEdited)
{
    CPrimerFile* pUpper = Add("/a/SETUP.INI");
    CPrimerFile* pOther = Add("/a/other.dll");
    EXPECT_EQ(CPrimerFileRules::FindSameName(m_Files, "/b/setup.ini", nullptr), pUpper);
    EXPECT_EQ(CPrimerFileRules::FindSameName(m_Files, "/b/setup.ini", pUpper), nullptr);
    EXPECT_EQ(CPrimerFileRules::FindSameName(m_Files, "C:\\x\\Other.DLL", pUpper), pOther);
    EXPECT_EQ(CPrimerFileRules::FindSameName(m_Files, "/b/new.dll", nullptr), nullptr);
}

TEST_F(PrimerFileRulesTest, RowsSharingAFileNameAreFoundWithTheirMessage)
{
    Add("/a/one.dll");
    Add("/a/setup.ini");
    Add("/b/two.dll");
    Add("/c/Setup.ini");
    const std::vector<CString> names = CPrimerFileRules::GetFileNames(Rows());
    EXPECT_EQ(CDuplicateNames::FindFirstGroup(names), (std::vector<int>{1, 3}));
    EXPECT_EQ(CPrimerFileRules::FormatDuplicateMessage(names[1]),
              "There is more than one file named 'setup.ini' in this list.\r\n\r\nPlease correct the selected items.");
    EXPECT_EQ(CPrimerFileRules::FormatReplaceQuestion("setup.ini"),
              "A file with the name 'setup.ini' already exists in the list of primer files.\r\n"
              "Would you like to replace the existing file?");
}

TEST_F(PrimerFileRulesTest, ANewPrimerFileIsDeletedOnExitNotUsedByUninstallAndInEveryConfiguration)
{
    const CPrimerFile file;
    EXPECT_TRUE(file.m_SourcePath.IsEmpty());
    EXPECT_EQ(file.m_DeleteOnExit, 1u);
    EXPECT_EQ(file.m_NeededByUninstall, 0u);
    ASSERT_EQ(file.m_BuildConfigs.GetCount(), 1);
    EXPECT_EQ(file.m_BuildConfigs.GetHead(), "All");
}
