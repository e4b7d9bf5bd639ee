/*
 * Checks the progress flag and the screen list of CDuringInstallingScreenData in binary and XML
 * form. The binary form is compared byte by byte up to the screens, then loaded into an object
 * that already holds other content. The XML tests cover the written text, input with parts absent
 * or unusable, and a full round trip.
 */
#include "screens/DuringInstallingScreenData.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <gtest/gtest.h>

namespace {

// Sets name and kind directly on a base object, without going through CreateScreenByType. The
// callers pass the new screen straight to a list.
CTSYScreenBase* NewScreen(const char* pszName, int nKind)
{
    auto* pScreen = new CTSYScreenBase;
    pScreen->m_Name = pszName;
    pScreen->m_ScreenKind = nKind;
    return pScreen;
}

// The index counts from zero and must be in range, which is why callers assert the count first.
const CTSYScreenBase& ScreenAt(const CDuringInstallingScreenData& data, int nIndex)
{
    return *static_cast<const CTSYScreenBase*>(data.m_Screens.GetAt(data.m_Screens.FindIndex(nIndex)));
}

}  // namespace

TEST(DuringInstallingScreenDataTest, BinaryFormOfTheFlagAndTheScreens)
{
    CDuringInstallingScreenData data;
    data.m_ShowProgress = 0;
    CExpectedBytes expected;
    // The flag takes four bytes and the screen count two. The flag is set to 0 because 1 is its
    // default and would not show that the member was stored.
    expected.U32(1).U32(0).U16(0);
    EXPECT_EQ(StoreBytes(data), expected.Bytes());

    data.m_Screens.AddTail(NewScreen("Progress", 130));
    data.m_Screens.AddTail(NewScreen("Details", 155));
    const std::vector<BYTE> bytes = StoreBytes(data);
    // Guards the ten-byte slice below; the bytes of the screens themselves are not pinned.
    ASSERT_GT(bytes.size(), 10u);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 10), CExpectedBytes().U32(1).U32(0).U16(2).Bytes());

    CDuringInstallingScreenData copy;
    // Loading must replace the list: if "Old" stayed, the count would be 3.
    copy.m_Screens.AddTail(NewScreen("Old", 100));
    ASSERT_TRUE(LoadBytes(copy, bytes));
    EXPECT_EQ(copy.m_ShowProgress, 0);
    ASSERT_EQ(copy.m_Screens.GetCount(), 2);
    EXPECT_EQ(ScreenAt(copy, 0).m_Name, "Progress");
    EXPECT_EQ(ScreenAt(copy, 1).m_ScreenKind, 155);
}

TEST(DuringInstallingScreenDataTest, ResetShowsProgressAndDeletesTheScreens)
{
    CDuringInstallingScreenData data;
    EXPECT_EQ(data.m_ShowProgress, 1);
    data.m_ShowProgress = 0;
    data.m_Screens.AddTail(NewScreen("a", 130));
    data.Reset();
    EXPECT_EQ(data.m_ShowProgress, 1);
    EXPECT_TRUE(data.m_Screens.IsEmpty());
}

TEST(DuringInstallingScreenDataTest, XmlWritesTheFlagAndEveryScreen)
{
    CDuringInstallingScreenData data;
    auto pDoc = NewRootDocument();
    ASSERT_TRUE(data.WriteXML(*pDoc));
    // An empty list still writes its Screens element, which matters on reading, where an absent
    // element and an empty one differ.
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<DuringInstScreenData>\r\n<ShowProgress>1</ShowProgress>\r\n"
              "<Screens/>\r\n</DuringInstScreenData>\r\n</Root>\r\n");
    data.m_Screens.AddTail(NewScreen("Progress", 130));
    auto pWithScreen = NewRootDocument();
    ASSERT_TRUE(data.WriteXML(*pWithScreen));
    auto pRead = Reparse(*pWithScreen, "DuringInstScreenData");
    ASSERT_TRUE(pRead->EnterElement());
    // The kind is written as the Type child of the Screen element.
    ASSERT_TRUE(pRead->FindNextChildElement("Screens/Screen/Type"));
    EXPECT_EQ(pRead->GetChildData(), "130");
}

TEST(DuringInstallingScreenDataTest, ReadingKeepsWhatTheFileLacks)
{
    CDuringInstallingScreenData data;
    data.m_ShowProgress = 0;
    data.m_Screens.AddTail(NewScreen("kept", 130));
    // An absent element counts as success and changes nothing, so a caller cannot tell from the
    // result whether data was there.
    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_TRUE(data.ReadXML(*pNone));
    EXPECT_EQ(data.m_ShowProgress, 0);
    EXPECT_EQ(data.m_Screens.GetCount(), 1);

    // Each part is taken separately: the flag is read while the list, having no Screens element,
    // keeps its screen.
    auto pFlagOnly = ParseUnderRoot("<DuringInstScreenData><ShowProgress>1</ShowProgress></DuringInstScreenData>");
    EXPECT_TRUE(data.ReadXML(*pFlagOnly));
    EXPECT_EQ(data.m_ShowProgress, 1);
    EXPECT_EQ(data.m_Screens.GetCount(), 1);

    // Screens of no kind are skipped; the list holds what the file gives.
    auto pOdd = ParseUnderRoot(
        "<DuringInstScreenData><Screens><Screen><Name>no type</Name></Screen>"
        "<Screen><Type>999</Type><Name>no kind</Name></Screen><Screen><Type>abc</Type></Screen></Screens>"
        "<ShowProgress>0</ShowProgress></DuringInstScreenData>");
    // The Screens element is present, so "kept" goes although none of the three entries yields a
    // screen. The flag is found even though it follows the screens.
    EXPECT_TRUE(data.ReadXML(*pOdd));
    EXPECT_EQ(data.m_ShowProgress, 0);
    EXPECT_TRUE(data.m_Screens.IsEmpty());
}

TEST(DuringInstallingScreenDataTest, XmlRoundTripKeepsTheScreensInOrder)
{
    CDuringInstallingScreenData data;
    data.m_ShowProgress = 0;
    // The first pair spells out its type so that the second can be a plain braced list.
    for (auto [nKind, pszName] : {std::pair{130u, "Copying"}, {155u, "Details"}}) {
        // Made by the factory, so a kind it does not know stops the test here instead of vanishing
        // on reading.
        CTSYScreenBase* pScreen = CreateScreenByType(nKind);
        ASSERT_NE(pScreen, nullptr);
        pScreen->m_Name = pszName;
        data.m_Screens.AddTail(pScreen);
    }
    CDuringInstallingScreenData copy;
    ASSERT_TRUE(XmlRoundTrip(data, copy, "DuringInstScreenData"));
    EXPECT_EQ(copy.m_ShowProgress, 0);
    ASSERT_EQ(copy.m_Screens.GetCount(), 2);
    EXPECT_EQ(ScreenAt(copy, 0).m_ScreenKind, 130);
    EXPECT_EQ(ScreenAt(copy, 0).m_Name, "Copying");
    EXPECT_EQ(ScreenAt(copy, 1).m_ScreenKind, 155);
    EXPECT_EQ(ScreenAt(copy, 1).m_Name, "Details");
}
