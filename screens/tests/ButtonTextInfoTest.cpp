#include "screens/ButtonTextInfo.h"

#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

TEST(ButtonTextInfoTest, ANewEntryIsVisibleAndEnabledWithNumberZero)
{
    const CButtonTextInfo info;
    EXPECT_EQ(info.m_ID, 0);
    EXPECT_TRUE(info.m_Enabled);
    EXPECT_TRUE(info.m_Visible);
    EXPECT_TRUE(info.m_ButtonText.IsEmpty());
}

TEST(ButtonTextInfoTest, XmlWritesItsChildrenInOrderAndReadsThemBack)
{
    CButtonTextInfo info;
    info.m_ID = 3;
    info.m_ButtonText = "IDS_CTRL_BUTTON_04";
    info.m_StaticText = "IDS_CTRL_STATICTEXT_LABEL_04";
    info.m_Visible = FALSE;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(info.WriteXML(doc));
    EXPECT_EQ(std::string(doc.GetDocumentText()),
              "<Root>\r\n<ButtonText>\r\n<ID>3</ID>\r\n<ButtonText>IDS_CTRL_BUTTON_04</ButtonText>\r\n"
              "<StaticText>IDS_CTRL_STATICTEXT_LABEL_04</StaticText>\r\n<Enabled>1</Enabled>\r\n"
              "<Visible>0</Visible>\r\n</ButtonText>\r\n</Root>");
    CXMLDocument copy = Reparse(doc);
    ASSERT_TRUE(copy.FindNextChildElement("ButtonText"));
    CButtonTextInfo read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.m_ID, 3);
    EXPECT_STREQ(read.m_StaticText, "IDS_CTRL_STATICTEXT_LABEL_04");
    EXPECT_FALSE(read.m_Visible);
}

TEST(ButtonTextInfoTest, AnotherElementIsNotReadAndMissingChildrenKeepTheirValues)
{
    CXMLDocument doc("<Root><CheckBox><ID>5</ID></CheckBox><ButtonText><ID>2</ID></ButtonText></Root>");
    RewindToRoot(doc);
    ASSERT_TRUE(doc.FindNextChildElement("CheckBox"));
    CButtonTextInfo info;
    info.m_ButtonText = "kept";
    EXPECT_TRUE(info.ReadXML(doc));
    EXPECT_EQ(info.m_ID, 0);
    ASSERT_TRUE(doc.FindNextChildElement("ButtonText"));
    EXPECT_TRUE(info.ReadXML(doc));
    EXPECT_EQ(info.m_ID, 2);
    EXPECT_STREQ(info.m_ButtonText, "kept");
}

TEST(ButtonTextInfoTest, BinaryFormIsTheVersionThenTheFieldsInOrder)
{
    CButtonTextInfo info;
    info.m_ID = 1;
    info.m_ButtonText = "B";
    info.m_StaticText = "S";
    info.m_Enabled = FALSE;
    const Bytes bytes = StoreBytes([&info](CArchive& ar) { info.Serialize(ar); });
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 1, 'B', 1, 'S', 0, 0, 0, 0, 1, 0, 0, 0}));
    CButtonTextInfo read;
    ASSERT_TRUE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
    EXPECT_STREQ(read.m_ButtonText, "B");
    EXPECT_FALSE(read.m_Enabled);
    EXPECT_NE(CRuntimeClass::FromName("CButtonTextInfo"), nullptr);
}
