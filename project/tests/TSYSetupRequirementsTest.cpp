/*
 * Pins down the XML text and the byte layout of a setup requirements record, and what reading does
 * with incomplete input. The tests compare whole documents or whole byte strings, so a change in
 * field order, width or initial value makes them fail.
 */
#include "project/TSYSetupRequirements.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"

#include <gtest/gtest.h>

TEST(TSYSetupRequirementsTest, DefaultRecordWritesTenWordsAndItsMinimums)
{
    CTSYSetupRequirements requirements;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(requirements.WriteXML(*pDoc));
    std::string strExpected = "<Root>\r\n<SetupRequirements>\r\n<OSCond>\r\n<OS>32768</OS>\r\n";
    // The condition has ten words: 32768 (0x8000) first, then nine of 65535 (0xFFFF).
    for (int i = 0; i < 9; ++i)
        strExpected += "<OS>65535</OS>\r\n";
    strExpected += "</OSCond>\r\n<ScreenWidth>0</ScreenWidth>\r\n<ScreenHeight>0</ScreenHeight>\r\n"
                   "<ColorDepth>0</ColorDepth>\r\n<RAM>0</RAM>\r\n<AdminReq>1</AdminReq>\r\n<Action>0</Action>\r\n"
                   "</SetupRequirements>\r\n</Root>\r\n";
    EXPECT_EQ(pDoc->GetDocumentText(), strExpected.c_str());
}

// Gives the fields distinct values so that two swapped fields would show. The layout is a leading
// 1, the word count 10, ten 16-bit words and six 32-bit values, 50 bytes in all.
TEST(TSYSetupRequirementsTest, BinaryFormIsTheRuntimeLayout)
{
    CTSYSetupRequirements requirements;
    requirements.m_ScreenWidth = 800;
    requirements.m_ScreenHeight = 600;
    requirements.m_ColorDepth = 16;
    requirements.m_RAM = 256;
    requirements.m_AdminReq = 0;
    requirements.m_Action = REQUIREMENT_STOP;
    requirements.m_OSCond[3] = 0x0012;
    CExpectedBytes expected;
    expected.U32(1).U16(10).U16(0x8000).U16(0xFFFF).U16(0xFFFF).U16(0x0012);
    // Four words are written above, ending with index 3, so six unchanged ones complete the ten.
    for (int i = 0; i < 6; ++i)
        expected.U16(0xFFFF);
    expected.U32(800).U32(600).U32(16).U32(256).U32(0).U32(1);
    EXPECT_EQ(StoreBytes(requirements), expected.Bytes());

    CTSYSetupRequirements copy;
    ASSERT_TRUE(BinaryCopy(requirements, copy));
    EXPECT_EQ(StoreBytes(copy), expected.Bytes());
}

TEST(TSYSetupRequirementsTest, XmlRoundTripAndMissingChildrenKeepValues)
{
    CTSYSetupRequirements source;
    source.m_RAM = 1024;
    source.m_Action = REQUIREMENT_STOP;
    source.m_OSCond[9] = 0;
    CTSYSetupRequirements read;
    ASSERT_TRUE(XmlRoundTrip(source, read, "SetupRequirements"));
    EXPECT_EQ(StoreBytes(read), StoreBytes(source));

    auto pDoc = ParseUnderRoot("<SetupRequirements><RAM>abc</RAM></SetupRequirements>");
    CTSYSetupRequirements partial;
    // The initial value is 1, so a 0 after the read shows that a missing element leaves the field
    // alone and does not reset it.
    partial.m_AdminReq = 0;
    ASSERT_TRUE(partial.ReadXML(*pDoc));
    EXPECT_EQ(partial.m_RAM, 0);
    EXPECT_EQ(partial.m_AdminReq, 0);
    EXPECT_EQ(partial.m_OSCond[0], 0x8000);

    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(partial.ReadXML(*pNone));
}

TEST(TSYSetupRequirementsTest, ShortStoredConditionIsWidenedOnLoad)
{
    CTSYSetupRequirements source;
    source.m_OSCond.SetSize(2);
    source.m_OSCond[0] = 0;
    CTSYSetupRequirements copy;
    ASSERT_TRUE(BinaryCopy(source, copy));
    ASSERT_EQ(copy.m_OSCond.GetSize(), 10);
    // A new record holds 0xFFFF in this word, so the 0 must come from the load, which fills the
    // eight words that were not stored with zeros.
    EXPECT_EQ(copy.m_OSCond[9], 0);
}
