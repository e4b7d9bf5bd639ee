/*
 * Checks that category texts sit under IDs built from a tree and a category number, on a screen
 * with two language tables. For a category that has no texts yet, both tables receive a numbered
 * name and an empty description. Exchange hands the texts to the caller when its flag is false and
 * stores the caller's texts in the current table when it is true. The German table from SetUp
 * shows what reaches a table that is not current.
 */
#include "screendesign/ScreenCategoryTexts.h"

#include "screens/tests/ScreenFixture.h"

#include <gtest/gtest.h>

namespace {

class ScreenCategoryTextsTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        // The base runs first, so the German table is appended behind what it set up.
        ScreenFixture::SetUp();
        m_pGerman = MakeTable(7, FALSE);
        m_Screen.GetLanguageFiles().AddTail(m_pGerman);
    }
    CTSYLanguageFile* m_pGerman = nullptr;  // owned by the screen
};

}  // namespace

TEST_F(ScreenCategoryTextsTest, ANewCategoryStartsWithItsNumberedNameAndEveryTableGetsBothTexts)
{
    // Numbers count from 0 and IDs from 1, so number 11 gives 012. Tree 2 adds the part 02, tree
    // -99 adds none.
    struct {
        int nTree;
        int nNumber;
        const char* pszName;
        const char* pszNameID;
        const char* pszDescriptionID;
    } const rows[] = {
        {2, 0, "Category001", "IDS_CTRL_CATEGORY_NAME_02_001", "IDS_CTRL_CATEGORY_DESCRIPTION_02_001"},
        {-99, 11, "Category012", "IDS_CTRL_CATEGORY_NAME_012", "IDS_CTRL_CATEGORY_DESCRIPTION_012"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszNameID);
        CScreenCategoryTexts texts(m_Screen, row.nTree, row.nNumber);
        EXPECT_EQ(texts.GetNameID(), row.pszNameID);
        // Filled beforehand to show that Exchange overwrites both strings, the description even
        // with an empty text.
        CString strName = "typed", strDescription = "typed";
        texts.Exchange(false, strName, strDescription);
        EXPECT_EQ(strName, row.pszName);
        EXPECT_EQ(strDescription, "");
        for (const CTSYLanguageFile* pTable : {m_pTable, m_pGerman}) {
            EXPECT_EQ(TableText(*pTable, row.pszNameID), row.pszName);
            EXPECT_EQ(TableText(*pTable, row.pszDescriptionID), "");
        }
    }
}

TEST_F(ScreenCategoryTextsTest, AnExistingCategoryIsReadAndWrittenInTheCurrentTableOnly)
{
    SetText("IDS_CTRL_CATEGORY_NAME_02_003", "Tools");
    SetText("IDS_CTRL_CATEGORY_DESCRIPTION_02_003", "Handy things");
    CScreenCategoryTexts texts(m_Screen, 2, 2);
    CString strName, strDescription;
    texts.Exchange(false, strName, strDescription);
    EXPECT_EQ(strName, "Tools");
    EXPECT_EQ(strDescription, "Handy things");
    strName = "Utilities";
    texts.Exchange(true, strName, strDescription);
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_NAME_02_003"), "Utilities");
    EXPECT_EQ(Text("IDS_CTRL_CATEGORY_DESCRIPTION_02_003"), "Handy things");
    // The category already had texts in the current table, so the other table was not given any.
    EXPECT_EQ(TableText(*m_pGerman, "IDS_CTRL_CATEGORY_NAME_02_003"), "<missing>");
}
