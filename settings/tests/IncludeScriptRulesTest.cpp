#include "settings/IncludeScriptRules.h"

#include "platform/mfc/ObjectsOf.h"
#include "project/GlobalIncludeFileList.h"
#include "project/GlobalIncludeLuaFile.h"
#include "settings/DuplicateNames.h"

#include <gtest/gtest.h>

namespace {

class IncludeScriptRulesTest : public testing::Test {
protected:
    CGlobalIncludeLuaFile* Add(const char* pszName, bool bRequired = false)
    {
        auto* pEntry = new CGlobalIncludeLuaFile;
        pEntry->m_Filename = pszName;
        pEntry->m_VLReq = bRequired ? 1 : 0;
        m_List.AddTail(pEntry);
        return pEntry;
    }
    std::vector<const CGlobalIncludeLuaFile*> Rows() const
    {
        std::vector<const CGlobalIncludeLuaFile*> rows;
        for (const auto* pInclude : ObjectsOf<const CGlobalIncludeLuaFile>(m_List))
            rows.push_back(pInclude);
        return rows;
    }

    CGlobalIncludeFileList m_List;
};

}  // namespace

TEST_F(IncludeScriptRulesTest, TheRequiredIncludeAsksBeforeItGoesUnlessItsNameIsListedTwice)
{
    CGlobalIncludeLuaFile* pRequired = Add("#TSYDIR#\\Includes\\Scripts\\_TSY70_Global_Functions.lua", true);
    CGlobalIncludeLuaFile* pMine = Add("/src/mine.lua");
    using CRows = std::vector<const CGlobalIncludeLuaFile*>;
    EXPECT_EQ(CIncludeScriptRules::GetRemovalsToConfirm({pRequired, pMine}, Rows()), CRows{pRequired});
    EXPECT_TRUE(CIncludeScriptRules::GetRemovalsToConfirm({pMine}, Rows()).empty());

    CGlobalIncludeLuaFile* pCopy = Add("#tsydir#\\includes\\scripts\\_tsy70_global_functions.LUA", true);
    EXPECT_TRUE(CIncludeScriptRules::GetRemovalsToConfirm({pRequired}, Rows()).empty());
    EXPECT_TRUE(CIncludeScriptRules::GetRemovalsToConfirm({pRequired, pCopy}, Rows()).empty());
    EXPECT_EQ(CIncludeScriptRules::FormatRemoveQuestion("a.lua"),
              "The file 'a.lua'\r\nis an automatically included file which should usually not be removed from your "
              "project.\r\nRemoving this file may cause your setup to not function properly.\r\n\r\n"
              "Are you sure that you want to remove it from your project?");
}

TEST_F(IncludeScriptRulesTest, AnEntryOfTheSameNameInAnyCaseIsFoundButNotTheOneEdited)
{
    CGlobalIncludeLuaFile* pFirst = Add("/src/A.lua");
    CGlobalIncludeLuaFile* pSecond = Add("/src/b.lua");
    EXPECT_EQ(CIncludeScriptRules::FindSameName(m_List, "/SRC/a.LUA", nullptr), pFirst);
    EXPECT_EQ(CIncludeScriptRules::FindSameName(m_List, "/src/a.lua", pFirst), nullptr);
    EXPECT_EQ(CIncludeScriptRules::FindSameName(m_List, "/src/B.lua", pFirst), pSecond);
    EXPECT_EQ(CIncludeScriptRules::FormatReplaceQuestion("/src/a.lua"),
              "The file '/src/a.lua'\r\nalready exists in the list of script files.\r\n\r\n"
              "Would you like to replace the existing file?");
}

TEST_F(IncludeScriptRulesTest, PastedCopiesAreDuplicatesWithTheirMessage)
{
    Add("/src/a.lua");
    Add("/src/b.lua");
    Add("/src/a.lua");
    Add("/src/b.lua");
    const std::vector<CString> names = CIncludeScriptRules::GetFileNames(Rows());
    EXPECT_EQ(CDuplicateNames::FindFirstGroup(names), (std::vector<int>{0, 2}));
    EXPECT_EQ(CIncludeScriptRules::FormatDuplicateMessage(names[0]),
              "The file '/src/a.lua'\r\nappears more than once in the list.\r\n\r\nPlease correct the selected items.");
}
