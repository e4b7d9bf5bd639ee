#include "screens/ScreenCtrlMsg.h"

#include <gtest/gtest.h>

TEST(ScreenCtrlMsgTest, NewMessageIsUnhandledWithoutDetails)
{
    CScreenCtrlMsg msg(121, CTRLMSG_CLICK);
    EXPECT_EQ(msg.m_nCtrlID, 121);
    EXPECT_EQ(msg.m_nMsgID, 110);
    EXPECT_FALSE(msg.m_bHandled);
    EXPECT_TRUE(msg.GetDetails().empty());
    EXPECT_STREQ(msg.FormatLuaPreamble(), "local e_CtrlID=121; local e_MsgID=110;local e_Details=nil;");
}

TEST(ScreenCtrlMsgTest, DetailsAreAddedAtTheFrontAndQuotedOnlyAsText)
{
    CScreenCtrlMsg msg(1400, CTRLMSG_CLICK);
    msg.AddNumberDetail("Index", 0);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "Text", "a \\\"b\\\"");
    msg.AddBooleanDetail("Selected", true);
    msg.AddBooleanDetail("Checked", false);

    ASSERT_EQ(msg.GetDetails().size(), 4u);
    EXPECT_STREQ(msg.GetDetails().front().m_strName, "Checked");
    EXPECT_STREQ(msg.FormatLuaPreamble(),
                 "local e_CtrlID=1400; local e_MsgID=110;local e_Details={Checked = false;Selected = true;"
                 "Text = \"a \\\"b\\\"\";Index = 0;};");
}

TEST(ScreenCtrlMsgTest, DetailIsEmptyAtConstruction)
{
    const CScreenCtrlMsgDetail detail;
    EXPECT_EQ(detail.m_nKind, CTRLMSG_VALUE_TEXT);
    EXPECT_TRUE(detail.m_strName.IsEmpty());
    EXPECT_TRUE(detail.m_strValue.IsEmpty());
}
