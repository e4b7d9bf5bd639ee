#include "screens/LanguageListRules.h"

#include "platform/mfc/ObList.h"
#include "platform/tests/TempTree.h"
#include "project/TSYLanguageMap.h"

#include <gtest/gtest.h>

namespace {

class LanguageListRulesTest : public testing::Test {
protected:
    ~LanguageListRulesTest() override
    {
        for (CObList* pList : {&m_Known, &m_Project})
            while (!pList->IsEmpty())
                delete pList->RemoveHead();
    }
    static CTSYLanguageMap* Add(CObList& list, const char* pszName, int nPrimary, BOOL bDefault = FALSE,
                                const char* pszFile = "")
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Primary = nPrimary;
        pLanguage->m_Default = bDefault;
        pLanguage->m_MsgFile = pszFile;
        list.AddTail(pLanguage);
        return pLanguage;
    }

    CObList m_Known;
    CObList m_Project;
};

}  // namespace

TEST_F(LanguageListRulesTest, OnlyLanguagesNotInTheProjectCanBeAdded)
{
    Add(m_Known, "English", 9);
    Add(m_Known, "French", 12);
    Add(m_Known, "German", 7);
    Add(m_Project, "English", 9, TRUE);
    const auto addable = CLanguageListRules::GetAddableLanguages(m_Known, m_Project);
    ASSERT_EQ(addable.size(), 2u);
    EXPECT_EQ(addable[0]->m_Name, "French");
    EXPECT_EQ(addable[1]->m_Name, "German");
}

TEST_F(LanguageListRulesTest, TheListIsLeftOnlyWithExactlyOneDefault)
{
    EXPECT_EQ(CLanguageListRules::GetLeaveError(m_Project), CLanguageListRules::kNoLanguage);
    CTSYLanguageMap* pEnglish = Add(m_Project, "English", 9, FALSE, "english.xml");
    EXPECT_EQ(CLanguageListRules::GetLeaveError(m_Project), CLanguageListRules::kNoSingleDefault);
    CTSYLanguageMap* pGerman = Add(m_Project, "German", 7, TRUE, "german.xml");
    EXPECT_EQ(CLanguageListRules::GetLeaveError(m_Project), "");
    pEnglish->m_Default = TRUE;
    EXPECT_EQ(CLanguageListRules::GetLeaveError(m_Project), CLanguageListRules::kNoSingleDefault);
    CLanguageListRules::MakeDefault(m_Project, *pGerman);
    EXPECT_FALSE(pEnglish->m_Default);
    EXPECT_EQ(CLanguageListRules::GetLeaveError(m_Project), "");
    EXPECT_TRUE(CLanguageListRules::CanMakeDefault(*pEnglish));
    EXPECT_FALSE(CLanguageListRules::CanMakeDefault(*pGerman));  // it is the default already
    EXPECT_FALSE(CLanguageListRules::CanMakeDefault(*Add(m_Project, "French", 12)));  // no texts of its own
}

TEST_F(LanguageListRulesTest, ABrowsedMessageFileAddsItsLanguageUnlessTheProjectHasIt)
{
    CTempTree tree;
    const CString strFile = tree.Write("french.xml",
                                       "<?xml version=\"1.0\"?>\r\n<TSY70Messages>\r\n<Language>\r\n"
                                       "<Name>French</Name>\r\n<Primary>12</Primary>\r\n"
                                       "<Default>0</Default>\r\n</Language>\r\n<Messages/>\r\n"
                                       "</TSY70Messages>\r\n");
    CString strError;
    CString strCaption;
    EXPECT_FALSE(CLanguageListRules::AddFromMessageFile(tree.Path("missing.xml"), m_Project, strError, strCaption));
    EXPECT_EQ(strCaption, "Error opening language file");
    EXPECT_EQ(strError, "Failed to open the Tessaly language file: \r\n" + tree.Path("missing.xml"));
    ASSERT_TRUE(CLanguageListRules::AddFromMessageFile(strFile, m_Project, strError, strCaption));
    ASSERT_EQ(m_Project.GetCount(), 1);
    const auto* pFrench = static_cast<const CTSYLanguageMap*>(m_Project.GetHead());
    EXPECT_EQ(pFrench->m_Name, "French");
    EXPECT_EQ(pFrench->m_MsgFile, strFile);
    EXPECT_FALSE(CLanguageListRules::AddFromMessageFile(strFile, m_Project, strError, strCaption));
    EXPECT_EQ(strCaption, "Error adding language file");
    EXPECT_EQ(strError,
              "Failed to add the Tessaly language file: \r\n" + strFile +
                  "\r\n\r\nReason: Language map already in use.");
}
