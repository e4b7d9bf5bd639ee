/*
 * Pins how a CVLFont is stored as XML and in an archive, turned into a LOGFONT and back, and
 * changed through the font dialog. SampleFont differs from a new description in each stored field,
 * so a round trip that forgets one is noticed. The angle is the exception: neither stored form
 * carries it, and the tests give writer and reader different angles to show this. Screen
 * resolution and dialog come from the services set with SetFontServices. That setting is global,
 * so a test that installs its own local object must set null again before the object goes out of
 * scope.
 */
#include "common/VLFont.h"

#include "common/FontServices.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The height of -16 stands for 12 points at 96 pixels per inch; in a LOGFONT a negative height
// measures the characters without the internal leading.
constexpr const char* kDefaultFontXml =
    "<Style>\r\n<FontData>\r\n<FontName>Arial</FontName>\r\n<CharacterSet>0</CharacterSet>\r\n"
    "<Height>-16</Height>\r\n<Weight>400</Weight>\r\n<Italic>0</Italic>\r\n<Underline>0</Underline>\r\n"
    "<StrikeOut>0</StrikeOut>\r\n<AntiAlias>1</AntiAlias>\r\n</FontData>\r\n</Style>\r\n";

// A document whose current element is "Style", ready for a record writer.
CXMLDocument StyleDocument(const char* pszText = "<Style/>\r\n")
{
    CXMLDocument doc(pszText);
    EXPECT_TRUE(doc.FindNextElement("Style"));
    return doc;
}

CVLFont SampleFont()
{
    CVLFont font;
    font.m_Height = -37;
    font.m_Weight = 700;
    font.m_Italic = 1;
    font.m_Underline = 1;
    font.m_StrikeOut = 1;
    font.m_CharSet = 238;
    // The angle brackets and the ampersand have to be escaped in the XML and come back unchanged.
    font.m_FaceName = "Times <New> & Roman";
    font.m_AntiAlias = 0;
    return font;
}

std::vector<BYTE> Stored(const CObject& ob)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    // The cast is needed because one Serialize method both loads and stores and so cannot be
    // const. The archive is still open when the bytes are copied below, so they must have reached
    // the file by the time SerializeSafely returns.
    EXPECT_TRUE(SerializeSafely(const_cast<CObject&>(ob), ar));
    return std::vector<BYTE>(file.GetBuffer(), file.GetBuffer() + file.GetLength());
}

// The bytes are taken by value because CMemFile works directly on the caller's buffer, which must
// be writable and must outlive the file.
bool Load(CObject& ob, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return SerializeSafely(ob, ar);
}

// Answers the font dialog as a user would.
class CScriptedFontServices : public IFontServices {
public:
    bool ChooseFont(SFontDialogRequest& request) override
    {
        // The request is kept before the answer is decided, so a test can see what the dialog was
        // given even when it is cancelled.
        m_Shown = request;
        if (!m_bPressOK)
            return false;
        request.logFont = m_Chosen;
        request.nAntiAliasCheck = m_nChosenCheck;
        return true;
    }
    // Differs from the headless 96, so a result shows which of the two resolutions was used.
    int GetScreenPixelsPerInch() override { return 120; }

    bool m_bPressOK = true;
    LOGFONT m_Chosen{};
    int m_nChosenCheck = BST_UNCHECKED;
    SFontDialogRequest m_Shown;
};

}  // namespace

TEST(VLFontTest, ANewDescriptionWritesTheDefaultFontData)
{
    CXMLDocument doc = StyleDocument();
    ASSERT_TRUE(CVLFont().WriteXML(doc));
    EXPECT_EQ(doc.GetDocumentText(), kDefaultFontXml);
    // Writing leaves the caller's element current and the child cursor on the new FontData, so
    // more children can follow.
    EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "Style");
    EXPECT_EQ(doc.GetChildName(), "FontData");
}

TEST(VLFontTest, XmlRoundTripRestoresEveryStoredField)
{
    CXMLDocument doc = StyleDocument();
    CVLFont written = SampleFont();
    written.m_Angle = 900;
    ASSERT_TRUE(written.WriteXML(doc));
    CXMLDocument reread = StyleDocument(doc.GetDocumentText());
    CVLFont read;
    read.m_Angle = 450;
    ASSERT_TRUE(read.ReadXML(reread));
    written.m_Angle = 450;  // the angle is not stored: the reader's stays
    EXPECT_TRUE(read == written);
    EXPECT_EQ(read.m_FaceName, "Times <New> & Roman");
}

TEST(VLFontTest, ReadingChangesOnlyTheFieldsPresent)
{
    CXMLDocument doc = StyleDocument("<Style><Other/><FontData><FontName>Tahoma</FontName></FontData></Style>");
    CVLFont font = SampleFont();
    // Everything except the face name must keep the sample's value, including fields whose default
    // is different.
    CVLFont expected = SampleFont();
    expected.m_FaceName = "Tahoma";
    ASSERT_TRUE(font.ReadXML(doc));
    EXPECT_TRUE(font == expected);
    // The cursor is back in the caller's element, the child cursor on the font.
    EXPECT_EQ(doc.GetElementName(doc.GetCurrentPos()), "Style");
    EXPECT_EQ(doc.GetChildName(), "FontData");
}

TEST(VLFontTest, ReadingFindsTheFontDataAmongTheChildrenOrFails)
{
    CXMLDocument doc =
        StyleDocument("<Style><a/><FontData><Height>-20</Height><Italic>257</Italic></FontData></Style>");
    // The child cursor stands on another element at first, so ReadXML has to look further for the
    // FontData.
    ASSERT_TRUE(doc.FindNextChildElement("a"));
    CVLFont font;
    ASSERT_TRUE(font.ReadXML(doc));
    EXPECT_EQ(font.m_Height, -20);
    EXPECT_EQ(font.m_Italic, 1);  // a byte field keeps the low 8 bits

    // Element names are compared with their case, so "fontdata" does not count and the read fails.
    CXMLDocument none = StyleDocument("<Style><fontdata/></Style>");
    EXPECT_FALSE(font.ReadXML(none));
}

TEST(VLFontTest, ReadingCollectsEachFaceNameOnce)
{
    CXMLDocument doc = StyleDocument("<Style><FontData><FontName>Arial</FontName></FontData>"
                                     "<FontData><FontName>Verdana</FontName></FontData></Style>");
    CStringList names;
    // With Verdana in the list from the start, only Arial may be added. The later reads meet names
    // that are already there, and the order of first appearance is kept.
    names.AddTail("Verdana");
    CVLFont font;
    ASSERT_TRUE(font.ReadXML(doc, TRUE, &names));
    ASSERT_TRUE(doc.FindNextChildElement("FontData"));
    ASSERT_TRUE(font.ReadXML(doc, TRUE, &names));
    ASSERT_TRUE(font.ReadXML(doc, FALSE, &names));
    ASSERT_EQ(names.GetCount(), 2);
    EXPECT_EQ(names.GetHead(), "Verdana");
    EXPECT_EQ(names.GetTail(), "Arial");
    ASSERT_TRUE(font.ReadXML(doc, TRUE, nullptr));
}

TEST(VLFontTest, EqualityComparesEveryFieldAndTheFaceNameCase)
{
    CVLFont a, b;
    EXPECT_TRUE(a == b);
    b.m_FaceName = "ARIAL";
    EXPECT_TRUE(a != b);
    b = a;
    b.m_Angle = 1;
    EXPECT_FALSE(a == b);
    b = a;
    b.m_AntiAlias = 0;
    EXPECT_FALSE(a == b);
    CVLFont copy(SampleFont());
    EXPECT_TRUE(copy == SampleFont());
    // Assigning a description to itself must leave it intact.
    copy.Assign(copy);
    EXPECT_TRUE(copy == SampleFont());
}

TEST(VLFontTest, ArchiveFormIsPinnedAndRestoresAllButTheAngle)
{
    const std::vector<BYTE> golden = {0x01, 0x00, 0x00, 0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x90, 0x01, 0x00, 0x00, 0x00,
                                      0x00, 0x00, 0x00, 0x05, 'A',  'r',  'i',  'a',  'l',  0x01, 0x00, 0x00, 0x00};
    // Compares against fixed bytes because a round trip alone would still pass if storing and
    // loading changed together, although older archives could then no longer be read.
    EXPECT_EQ(Stored(CVLFont()), golden);

    CVLFont written = SampleFont();
    written.m_Angle = 900;
    CVLFont read;
    read.m_Angle = 30;
    ASSERT_TRUE(Load(read, Stored(written)));
    written.m_Angle = 30;
    EXPECT_TRUE(read == written);

    std::vector<BYTE> truncated = golden;
    // Twenty bytes end after "Ari", in the middle of the face name. Loading runs out of data there
    // and must report failure instead of letting an exception escape.
    truncated.resize(20);
    EXPECT_FALSE(Load(read, truncated));
}

TEST(VLFontTest, ArchivedAsAnObjectWithItsClassAndSchema)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CVLFont font = SampleFont();
        // Storing through a pointer writes the class name and schema ahead of the fields, unlike
        // SerializeSafely, which stores the fields alone.
        ASSERT_TRUE(ArchiveSafely(ar, [&font](CArchive& a) { a << &font; }));
    }
    const BYTE* p = file.GetBuffer();
    const BYTE header[] = {0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00, 'C', 'V', 'L', 'F', 'o', 'n', 't'};
    ASSERT_GT(file.GetLength(), sizeof header);
    EXPECT_EQ(std::memcmp(p, header, sizeof header), 0);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    // The archive creates the object from the stored class name, so the caller knows it only as a
    // CObject and has to delete it.
    CObject* pOb = nullptr;
    ASSERT_TRUE(ArchiveSafely(ar, [&pOb](CArchive& a) { a >> pOb; }));
    auto* pFont = dynamic_cast<CVLFont*>(pOb);
    ASSERT_NE(pFont, nullptr);
    EXPECT_TRUE(*pFont == SampleFont());
    delete pOb;
}

TEST(VLFontTest, QualityFollowsTheAntiAliasSwitchAndTheSmoothingType)
{
    // The switch and the smoothing type matter only for kAutomaticQuality. An explicit quality is
    // returned as it is, even DEFAULT_QUALITY with the switch on.
    struct {
        int nAntiAlias;
        BYTE nQuality;
        UINT nSmoothing;
        BYTE nResult;
    } const rows[] = {
        {0, CVLFont::kAutomaticQuality, FE_FONTSMOOTHINGCLEARTYPE, DEFAULT_QUALITY},
        {1, CVLFont::kAutomaticQuality, FE_FONTSMOOTHINGCLEARTYPE, CLEARTYPE_QUALITY},
        {1, CVLFont::kAutomaticQuality, FE_FONTSMOOTHINGSTANDARD, ANTIALIASED_QUALITY},
        {0, 3, FE_FONTSMOOTHINGCLEARTYPE, 3},
        {1, DEFAULT_QUALITY, FE_FONTSMOOTHINGCLEARTYPE, DEFAULT_QUALITY},
    };
    for (const auto& row : rows) {
        // The cast prints the quality as a number; a BYTE would appear as a character.
        SCOPED_TRACE(::testing::Message() << row.nAntiAlias << " " << int(row.nQuality) << " " << row.nSmoothing);
        CVLFont font;
        font.m_AntiAlias = row.nAntiAlias;
        EXPECT_EQ(font.ResolveQuality(row.nQuality, row.nSmoothing), row.nResult);
    }
}

TEST(VLFontTest, LogFontCarriesTheDescription)
{
    CVLFont font = SampleFont();
    font.m_Angle = 900;
    // Forty characters do not fit into lfFaceName. The name is cut to LF_FACESIZE - 1, which is
    // 31, to leave room for the terminating zero.
    font.m_FaceName = CString('F', 40);
    LOGFONT lf = font.BuildLogFont(ANTIALIASED_QUALITY);
    EXPECT_EQ(lf.lfHeight, -37);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 900);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic + lf.lfUnderline + lf.lfStrikeOut, 3);
    EXPECT_EQ(lf.lfCharSet, 238);
    EXPECT_EQ(lf.lfOutPrecision, OUT_DEFAULT_PRECIS);
    EXPECT_EQ(lf.lfClipPrecision, CLIP_EMBEDDED);
    EXPECT_EQ(lf.lfQuality, ANTIALIASED_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, 0);
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(LF_FACESIZE - 1, 'F'));

    // A null target gives 0; otherwise the size of the structure is returned.
    EXPECT_EQ(font.GetLogFont(nullptr), 0);
    LOGFONT filled{};
    EXPECT_EQ(font.GetLogFont(&filled), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(filled.lfQuality, DEFAULT_QUALITY);  // AntiAlias is off

    CVLFont back;
    // Switched off first, so the 1 expected below can only come from the ANTIALIASED_QUALITY in
    // the structure.
    back.m_AntiAlias = 0;
    back.SetFromLogFont(&lf);
    EXPECT_EQ(back.m_Angle, 900);
    EXPECT_EQ(back.m_AntiAlias, 1);
    EXPECT_EQ(back.m_FaceName, CString('F', LF_FACESIZE - 1));
    EXPECT_EQ(back.m_Height, -37);
    // A null pointer leaves the description as it was.
    back.SetFromLogFont(nullptr);
    EXPECT_EQ(back.m_Height, -37);
}

TEST(VLFontTest, PointSizesAndHeightsAtTheScreenResolution)
{
    // 10 points * 96 / 72 = 13.33, rounded to 13 and made negative. The other way, 16 * 72 / 96 =
    // 12.
    EXPECT_EQ(CVLFont::PointSizeToHeight(10, 96), -13);
    EXPECT_EQ(CVLFont::PointSizeToHeight(10), -13);  // headless: 96 pixels per inch
    EXPECT_EQ(CVLFont::HeightToPointSize(-16, 96), 12);
    EXPECT_EQ(CVLFont::HeightToPointSize(-16), 12);
    CScriptedFontServices services;
    SetFontServices(&services);
    // 12 * 120 / 72 = 20: without an explicit resolution the installed services supply it.
    EXPECT_EQ(CVLFont::PointSizeToHeight(12), -20);
    SetFontServices(nullptr);
}

TEST(VLFontTest, ChooseFontForCopiesTheChoiceOnlyOnOK)
{
    CScriptedFontServices services;
    SetFontServices(&services);
    CVLFont font = SampleFont();
    font.m_Angle = 450;
    services.m_bPressOK = false;
    EXPECT_FALSE(ChooseFontFor(font, CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY));
    // After a cancelled dialog the font must still equal the sample with its own angle; the lambda
    // builds that value in place.
    EXPECT_TRUE(font == [] {
        CVLFont f = SampleFont();
        f.m_Angle = 450;
        return f;
    }());
    EXPECT_EQ(services.m_Shown.dwFlags, CF_SCREENFONTS | CF_EFFECTS | CF_TTONLY);
    EXPECT_EQ(services.m_Shown.nAntiAliasCheck, BST_UNCHECKED);
    EXPECT_EQ(services.m_Shown.logFont.lfHeight, -37);

    services.m_bPressOK = true;
    std::strcpy(services.m_Chosen.lfFaceName, "Verdana");
    services.m_Chosen.lfHeight = -12;
    services.m_Chosen.lfWeight = 400;
    // A nonzero flag other than 1 shows that the choice is stored as plain 0 or 1 and not copied.
    services.m_Chosen.lfItalic = 255;
    services.m_Chosen.lfCharSet = 0;
    // An angle the dialog hands back by chance, which must not replace the font's own 450.
    services.m_Chosen.lfEscapement = 77;
    services.m_nChosenCheck = BST_CHECKED;
    EXPECT_TRUE(ChooseFontFor(font, CF_SCREENFONTS));
    EXPECT_EQ(font.m_FaceName, "Verdana");
    EXPECT_EQ(font.m_Height, -12);
    EXPECT_EQ(font.m_Weight, 400);
    EXPECT_EQ(font.m_Italic, 1);
    // The sample was underlined. The zero-initialized choice is not, so accepting the dialog also
    // clears effects.
    EXPECT_EQ(font.m_Underline, 0);
    EXPECT_EQ(font.m_CharSet, 0);
    EXPECT_EQ(font.m_AntiAlias, 1);
    EXPECT_EQ(font.m_Angle, 450);  // the dialog does not choose an angle
    SetFontServices(nullptr);

    EXPECT_FALSE(ChooseFontFor(font, CF_SCREENFONTS));  // headless: the dialog is cancelled
}
