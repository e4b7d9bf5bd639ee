#include "project/SessionVariableManager.h"

#include "project/SessionVar.h"

#include <gtest/gtest.h>

TEST(SessionVariableManagerTest, ExpansionFollowsValuesInEitherListOrder)
{
    for (bool bAFirst : {true, false}) {
        SCOPED_TRACE(bAFirst);
        CSessionVariableManager vars;
        if (bAFirst)
            vars.SetValue("%A%", "x%B%", 10);
        vars.SetValue("%B%", "y", 10);
        if (!bAFirst)
            vars.SetValue("%A%", "x%B%", 10);
        bool bSettled = false;
        EXPECT_EQ(vars.ExpandVariables("[%A%]", &bSettled), "[xy]");
        EXPECT_TRUE(bSettled);
        EXPECT_EQ(vars.ExpandVariables("%APPFOLDER%"), "%APPFOLDER%");
        EXPECT_EQ(vars.ExpandVariables(""), "");
    }
}

TEST(SessionVariableManagerTest, SelfReferringValuesStopAtTheBound)
{
    CSessionVariableManager vars;
    vars.SetValue("%A%", "%A%%A%", 10);
    bool bSettled = true;
    const CString strResult = vars.ExpandVariables("%A%", &bSettled);
    EXPECT_FALSE(bSettled);
    EXPECT_LE(strResult.GetLength(), CSessionVariableManager::kMaxExpandedLength);

    CSessionVariableManager growing;
    growing.SetValue("%A%", "x%B%", 10);
    growing.SetValue("%B%", "y%A%", 10);
    EXPECT_EQ(growing.ExpandVariables("%A%", &bSettled).Left(4), "xyxy");
    EXPECT_FALSE(bSettled);

    // A pass that brings the text back to what it was ends the expansion.
    CSessionVariableManager cycle;
    cycle.SetValue("%A%", "%B%", 10);
    cycle.SetValue("%B%", "%A%", 10);
    EXPECT_EQ(cycle.ExpandVariables("%A%", &bSettled), "%A%");
    EXPECT_TRUE(bSettled);

    CSessionVariableManager same;
    same.SetValue("%A%", "%A%", 10);
    EXPECT_EQ(same.ExpandVariables("%A%", &bSettled), "%A%");
    EXPECT_TRUE(bSettled);
}

TEST(SessionVariableManagerTest, SetValueKeepsTypeAndPlace)
{
    CSessionVariableManager vars;
    vars.SetValue("%A%", "1", 1);
    vars.SetValue("%B%", "2", 10);
    vars.SetValue("%A%", "3", 10);
    ASSERT_EQ(vars.GetList().GetCount(), 2);
    const CSessionVar* pA = vars.Find("%A%");
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->m_Value, "3");
    EXPECT_EQ(pA->m_Type, 1);
    EXPECT_EQ(vars.GetList().GetHead(), pA);
    EXPECT_EQ(vars.Find("%a%"), nullptr);
}
