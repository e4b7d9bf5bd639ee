/*
 * Pins the defaults of a style, its choice of control area offsets by banner style, and its XML
 * and binary forms. One helper builds a style that differs from the defaults and another compares
 * two styles; the reset and round-trip tests combine them. XML is parsed again from its text
 * before it is read into a fresh style. Key order and leading bytes have tests of their own, since
 * a round trip still passes when writer and reader change together.
 */
#include "screens/StyleData.h"

#include "screens/tests/TestForms.h"

#include "platform/win32/SysColor.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// Changes members from each group: colours, images, flags, fonts, offsets and text position. A
// field left at its default would pass a round trip even if it were never read, which is why the
// separators, on by default, are switched off here.
CStyleData MakeChangedStyle()
{
    CStyleData style;
    style.m_CstClrs = TRUE;
    style.m_TBBG = RGB(1, 2, 3);
    style.m_C3DSHDK = RGB(200, 100, 50);
    style.m_CTEXT = RGB(9, 8, 7);
    style.m_TBIMG = "top.png";
    style.m_SBIMG = "side.bmp";
    style.m_BDIMG = "C:\\Images\\body.jpg";
    style.m_BDFILL = TRUE;
    style.m_HDSEP = FALSE;
    style.m_FTSEP = FALSE;
    style.m_CstFnts = TRUE;
    style.m_Fonts[STYLE_FONT_CONTROLS].m_FaceName = "Tahoma";
    style.m_Fonts[STYLE_FONT_BODY_HEADING].m_Height = -30;
    // All four values differ from the side banner default of 15, 15, 15, 10.
    style.m_CAOff[STYLE_OFFSETS_SIDE_BANNER] = CStyleControlAreaOffsets(10, 5, 10, 0);
    style.m_TBTXTX = 33;
    // A negative position shows that the sign survives both forms.
    style.m_TBTXTY = -4;
    return style;
}

// Uses EXPECT throughout, so one run reports all differences among the compared fields. A new
// field is covered once it has a line here and a value other than its default in MakeChangedStyle.
void ExpectSameStyle(const CStyleData& a, const CStyleData& b)
{
    EXPECT_EQ(a.m_CstClrs, b.m_CstClrs);
    EXPECT_EQ(a.m_TBBG, b.m_TBBG);
    EXPECT_EQ(a.m_BDYBG, b.m_BDYBG);
    EXPECT_EQ(a.m_C3DSHDK, b.m_C3DSHDK);
    EXPECT_EQ(a.m_CTEXT, b.m_CTEXT);
    EXPECT_EQ(a.m_CPRGRS, b.m_CPRGRS);
    EXPECT_STREQ(a.m_TBIMG, b.m_TBIMG);
    EXPECT_STREQ(a.m_SBIMG, b.m_SBIMG);
    EXPECT_STREQ(a.m_BDIMG, b.m_BDIMG);
    EXPECT_EQ(a.m_BDFILL, b.m_BDFILL);
    EXPECT_EQ(a.m_HDSEP, b.m_HDSEP);
    EXPECT_EQ(a.m_FTSEP, b.m_FTSEP);
    EXPECT_EQ(a.m_CstFnts, b.m_CstFnts);
    for (int i = 0; i < STYLE_FONT_COUNT; ++i)
        EXPECT_TRUE(a.m_Fonts[i] == b.m_Fonts[i]) << "font " << i;
    for (int i = 0; i < STYLE_OFFSETS_COUNT; ++i)
        EXPECT_TRUE(a.m_CAOff[i] == b.m_CAOff[i]) << "offsets " << i;
    EXPECT_EQ(a.m_TBTXTX, b.m_TBTXTX);
    EXPECT_EQ(a.m_TBTXTY, b.m_TBTXTY);
}

}  // namespace

TEST(StyleDataTest, DefaultsAreSystemColoursDefaultFontsSeparatorsOnAndTextAt10)
{
    const CStyleData style;
    EXPECT_FALSE(style.m_CstClrs);
    EXPECT_FALSE(style.m_CstFnts);
    EXPECT_EQ(style.m_TBBG, RGB(255, 255, 255));
    // The expected colours are asked from the system while the test runs, so they follow the
    // machine's colour scheme; the white banner background above is a fixed value.
    EXPECT_EQ(style.m_TBTXT, GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(style.m_BDYBG, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(style.m_BDYTXT, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(style.m_CBG, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(style.m_C3DHLT, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(style.m_C3DLIT, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(style.m_C3DSHDK, GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(style.m_CDISTXT, GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(style.m_CPRGRS, GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_TRUE(style.m_TBIMG.IsEmpty() && style.m_SBIMG.IsEmpty() && style.m_BDIMG.IsEmpty());
    EXPECT_FALSE(style.m_BDFILL);
    EXPECT_TRUE(style.m_HDSEP);
    EXPECT_TRUE(style.m_FTSEP);
    EXPECT_EQ(style.m_TBTXTX, 10);
    EXPECT_EQ(style.m_TBTXTY, 10);
    // In Windows font terms a weight of 700 is bold and 400 normal, and a negative height asks for
    // a character height instead of a cell height.
    struct {
        int nSlot;
        int nHeight;
        int nWeight;
    } const fonts[] = {
        {STYLE_FONT_BANNER_HEADING, -13, 700}, {STYLE_FONT_BANNER_SUBHEADING, -13, 700},
        {STYLE_FONT_BODY_HEADING, -24, 700},   {STYLE_FONT_BODY_TEXT, -13, 400},
        {STYLE_FONT_CONTROLS, -13, 400},
    };
    for (const auto& row : fonts) {
        SCOPED_TRACE(row.nSlot);
        EXPECT_EQ(style.m_Fonts[row.nSlot].m_Height, row.nHeight);
        EXPECT_EQ(style.m_Fonts[row.nSlot].m_Weight, row.nWeight);
        EXPECT_STREQ(style.m_Fonts[row.nSlot].m_FaceName, "Arial");
    }
    // The argument is a banner style number, not an index into m_CAOff: 2 picks the top banner
    // set, 1 the side banner set and 0 the set for no banner.
    EXPECT_TRUE(style.GetControlAreaOffsets(2) == CStyleControlAreaOffsets(20, 15, 20, 10));
    EXPECT_TRUE(style.GetControlAreaOffsets(1) == CStyleControlAreaOffsets(15, 15, 15, 10));
    EXPECT_TRUE(style.GetControlAreaOffsets(0) == CStyleControlAreaOffsets(20, 15, 20, 10));
}

TEST(StyleDataTest, SetDefaultsUndoesEveryChange)
{
    CStyleData style = MakeChangedStyle();
    style.SetDefaults();
    ExpectSameStyle(style, CStyleData());
}

TEST(StyleDataTest, OffsetSetsFollowTheBannerStyle)
{
    CStyleData style;
    // Each set gets its own number, so m_Left alone tells which set was returned.
    style.m_CAOff[STYLE_OFFSETS_TOP_BANNER] = CStyleControlAreaOffsets(1, 1, 1, 1);
    style.m_CAOff[STYLE_OFFSETS_SIDE_BANNER] = CStyleControlAreaOffsets(2, 2, 2, 2);
    style.m_CAOff[STYLE_OFFSETS_NO_BANNER] = CStyleControlAreaOffsets(3, 3, 3, 3);
    EXPECT_EQ(style.GetControlAreaOffsets(2).m_Left, 1);
    EXPECT_EQ(style.GetControlAreaOffsets(1).m_Left, 2);
    EXPECT_EQ(style.GetControlAreaOffsets(0).m_Left, 3);
    // A number that is no banner style falls back to the top banner set.
    EXPECT_EQ(style.GetControlAreaOffsets(7).m_Left, 1);
}

TEST(StyleDataTest, XmlRoundTripKeepsEveryField)
{
    const CStyleData source = MakeChangedStyle();
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(source.WriteXML(doc));
    CXMLDocument copy = Reparse(doc);
    CStyleData target;
    ASSERT_TRUE(target.ReadXML(copy));
    ExpectSameStyle(source, target);
}

TEST(StyleDataTest, XmlReadsAsTheCurrentElementAndKeepsMissingFields)
{
    CXMLDocument doc("<StyleData><CstClrs>1</CstClrs><TBTXTX>7</TBTXTX></StyleData>");
    // The reader works on the current element, so the document has to stand on StyleData before
    // the call.
    ASSERT_TRUE(doc.FindNextElement("StyleData"));
    CStyleData style;
    ASSERT_TRUE(style.ReadXML(doc));
    EXPECT_TRUE(style.m_CstClrs);
    EXPECT_EQ(style.m_TBTXTX, 7);
    // TBTXTY is not in the XML, so the constructor's 10 must remain, while TBTXTX changes from 10
    // to 7.
    EXPECT_EQ(style.m_TBTXTY, 10);
    EXPECT_EQ(style.m_BDYBG, GetSysColor(COLOR_BTNFACE));

    CXMLDocument none = MakeRootDocument();
    EXPECT_FALSE(style.ReadXML(none));
}

TEST(StyleDataTest, XmlHoldsTheKeysInTheirOrder)
{
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(CStyleData().WriteXML(doc));
    const CString strText = doc.GetDocumentText();
    // Some keys leave out the closing bracket, so they match whether or not the element carries
    // attributes.
    const char* keys[] = {"<CstClrs>", "<TBBG",     "<BDYBG",  "<C3DSHDK",   "<TBIMG",  "<BDFILL>", "<HDSEP>",
                          "<FTSEP>",   "<CstFnts>", "<Fonts>", "<FontData>", "<CAOff>", "<TBTXTX>", "<TBTXTY>"};
    // A key that is not found gives -1, which is never greater than the last position, so a
    // missing key fails in the same way as a misplaced one.
    int nLast = -1;
    for (const char* pszKey : keys) {
        SCOPED_TRACE(pszKey);
        const int nAt = strText.Find(pszKey);
        EXPECT_GT(nAt, nLast);
        nLast = nAt;
    }
}

TEST(StyleDataTest, BinaryRoundTripKeepsEveryField)
{
    CStyleData source = MakeChangedStyle();
    CStyleData target;
    ASSERT_TRUE(ArchiveRoundTrip(source, target));
    ExpectSameStyle(source, target);
}

TEST(StyleDataTest, BinaryFormStartsWithTheVersionTheFlagAndTheColours)
{
    CStyleData style;
    style.m_CstClrs = TRUE;
    style.m_TBBG = RGB(0x11, 0x22, 0x33);
    const Bytes bytes = StoreBytes([&style](CArchive& ar) { style.Serialize(ar); });
    // Has to stop the test on a short form, because the iterator arithmetic below would run past
    // the end.
    ASSERT_GE(bytes.size(), 12u);
    const Bytes head(bytes.begin(), bytes.begin() + 12);
    // Integers are stored low byte first: version 1, then the flag as 1, then the colour.
    // RGB(0x11, 0x22, 0x33) is 0x00332211, which gives the bytes 11 22 33 00.
    EXPECT_EQ(head, (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0x11, 0x22, 0x33, 0}));
    // Truncated forms fail at the reader instead of leaving a half style.
    const Bytes cut(bytes.begin(), bytes.end() - 1);
    CStyleData target;
    EXPECT_FALSE(LoadBytes(cut, [&target](CArchive& ar) { target.Serialize(ar); }));
}

TEST(StyleControlAreaOffsetsTest, BinaryFormIsFourIntegersAndXmlRoundTrips)
{
    CStyleControlAreaOffsets offsets(10, 5, 10, 0);
    // Left, top, right and bottom take four bytes each, 16 in all, with no version in front.
    EXPECT_EQ(StoreBytes([&offsets](CArchive& ar) { offsets.Serialize(ar); }),
              (Bytes{10, 0, 0, 0, 5, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0}));
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(offsets.WriteXML(doc));
    EXPECT_GE(doc.GetDocumentText().Find("<CAOff>\r\n<Left>10</Left>\r\n<Top>5</Top>\r\n<Right>10</Right>\r\n"
                                         "<Bottom>0</Bottom>\r\n</CAOff>"),
              0)
        << static_cast<const char*>(doc.GetDocumentText());
    CXMLDocument copy = Reparse(doc);
    // Moves to the CAOff element first, since the offsets are read from the current element too.
    ASSERT_TRUE(copy.FindNextChildElement("CAOff"));
    CStyleControlAreaOffsets read;
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_TRUE(read == offsets);
}

// The flags are written as the numbers they hold: a reader that squeezed them to 0 or 1 changed the others.
TEST(StyleDataTest, EveryFlagReadsBackAsTheNumberItWasWrittenAs)
{
    // Pointers to members let one loop set and check each flag under its XML name.
    const struct {
        const char* pszName;
        BOOL CStyleData::*pMember;
    } kFlags[] = {
        {"CstClrs", &CStyleData::m_CstClrs}, {"BDFILL", &CStyleData::m_BDFILL},   {"HDSEP", &CStyleData::m_HDSEP},
        {"FTSEP", &CStyleData::m_FTSEP},     {"CstFnts", &CStyleData::m_CstFnts},
    };
    for (const auto& flag : kFlags) {
        // BOOL is an int, so 2, -1 and both limits are possible values; they show that the number
        // itself is kept and not just whether it is zero.
        for (const BOOL bValue : {0, 1, 2, -1, INT_MAX, INT_MIN}) {
            SCOPED_TRACE(std::string(flag.pszName) + " = " + std::to_string(bValue));
            CStyleData source;
            // The dot binds tighter than the member pointer operator, so flag.pMember is taken
            // first and then applied to source.
            source.*flag.pMember = bValue;
            CXMLDocument doc = MakeRootDocument();
            ASSERT_TRUE(source.WriteXML(doc));
            CXMLDocument copy = Reparse(doc);
            CStyleData target;
            ASSERT_TRUE(target.ReadXML(copy));
            EXPECT_EQ(target.*flag.pMember, bValue);
        }
    }
}
