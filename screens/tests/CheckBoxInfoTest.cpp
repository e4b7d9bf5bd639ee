#include "screens/CheckBoxInfo.h"

#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

TEST(CheckBoxInfoTest, ANewEntryIsVisibleEnabledAndClear)
{
    const CCheckBoxInfo info;
    EXPECT_EQ(info.m_ID, 0);
    EXPECT_TRUE(info.m_Enabled);
    EXPECT_TRUE(info.m_Visible);
    EXPECT_EQ(info.m_Checked, 0);
}

TEST(CheckBoxInfoTest, XmlWritesItsChildrenInOrderAndReadsThemBack)
{
    CCheckBoxInfo info;
    info.m_ID = 7;
    info.m_LocCaption = "IDS_CTRL_CHECK_BOX_08";
    info.m_Variable = "check08";
    info.m_Checked = 1;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(info.WriteXML(doc));
    EXPECT_EQ(std::string(doc.GetDocumentText()),
              "<Root>\r\n<CheckBox>\r\n<ID>7</ID>\r\n<LocCaption>IDS_CTRL_CHECK_BOX_08</LocCaption>\r\n"
              "<Variable>check08</Variable>\r\n<Enabled>1</Enabled>\r\n<Visible>1</Visible>\r\n"
              "<Checked>1</Checked>\r\n</CheckBox>\r\n</Root>");
    CXMLDocument copy = Reparse(doc);
    ASSERT_TRUE(copy.FindNextChildElement("CheckBox"));
    CCheckBoxInfo read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.m_ID, 7);
    EXPECT_STREQ(read.m_Variable, "check08");
    EXPECT_EQ(read.m_Checked, 1);

    CXMLDocument other("<Root><ButtonText><ID>2</ID></ButtonText></Root>");
    RewindToRoot(other);
    ASSERT_TRUE(other.FindNextChildElement("ButtonText"));
    EXPECT_TRUE(read.ReadXML(other));
    EXPECT_EQ(read.m_ID, 7);  // not its element: nothing read
}

TEST(CheckBoxInfoTest, BinaryFormIsTheVersionThenTheFieldsInOrder)
{
    CCheckBoxInfo info;
    info.m_ID = 2;
    info.m_LocCaption = "L";
    info.m_Variable = "V";
    info.m_Checked = 1;
    const Bytes bytes = StoreBytes([&info](CArchive& ar) { info.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 1, 'L', 1, 'V', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    CCheckBoxInfo read;
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_STREQ(read.m_LocCaption, "L");
    EXPECT_EQ(read.m_Checked, 1);
    EXPECT_NE(CRuntimeClass::FromName("CCheckBoxInfo"), nullptr);
}
