#include "common/VLFont.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/StringList.h"

#include <gtest/gtest.h>

namespace {

CXMLDocument WrittenUnderRoot(const CVLFont& font)
{
    CXMLDocument doc;
    EXPECT_TRUE(doc.InsertElement("Root", nullptr, 0));
    EXPECT_TRUE(font.WriteXML(doc));
    return doc;
}

}  // namespace

TEST(VLFontTest, NewDescriptionWritesTheDefaults)
{
    const CXMLDocument doc = WrittenUnderRoot(CVLFont());
    EXPECT_EQ(doc.GetDocumentText(),
              "<Root>\r\n<FontData>\r\n<FontName>Arial</FontName>\r\n<CharacterSet>0</CharacterSet>\r\n"
              "<Height>-16</Height>\r\n<Weight>400</Weight>\r\n<Italic>0</Italic>\r\n<Underline>0</Underline>\r\n"
              "<StrikeOut>0</StrikeOut>\r\n<AntiAlias>1</AntiAlias>\r\n</FontData>\r\n</Root>\r\n");
}

TEST(VLFontTest, ReadingChangesOnlyWhatIsThereAndCollectsFaceNames)
{
    CXMLDocument doc("<Root><Other/><FontData><FontName>Tahoma</FontName><Italic>257</Italic></FontData></Root>");
    ASSERT_TRUE(doc.FindNextElement("Root"));
    CVLFont font;
    font.m_Height = -20;
    CStringList faces;
    faces.AddTail("Tahoma");
    ASSERT_TRUE(font.ReadXML(doc, TRUE, &faces));
    EXPECT_EQ(font.m_FaceName, "Tahoma");
    EXPECT_EQ(font.m_Height, -20);
    EXPECT_EQ(font.m_Italic, 1);
    EXPECT_EQ(faces.GetCount(), 1);

    CXMLDocument none("<Root><Other/></Root>");
    ASSERT_TRUE(none.FindNextElement("Root"));
    EXPECT_FALSE(font.ReadXML(none));
}

TEST(VLFontTest, RoundTripsKeepEveryFieldButTheAngleInArchives)
{
    CVLFont source;
    source.m_Height = -37;
    source.m_Weight = 700;
    source.m_Italic = 1;
    source.m_Underline = 1;
    source.m_StrikeOut = 1;
    source.m_CharSet = 204;
    source.m_FaceName = "Segoe UI";
    source.m_AntiAlias = 0;
    source.m_Angle = 900;

    CXMLDocument written = WrittenUnderRoot(source);
    CXMLDocument doc(written.GetDocumentText());
    ASSERT_TRUE(doc.FindNextElement("Root"));
    CVLFont viaXml;
    viaXml.m_Angle = 900;
    ASSERT_TRUE(viaXml.ReadXML(doc));
    EXPECT_EQ(viaXml, source);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ASSERT_TRUE(SerializeSafely(source, ar));
    }
    EXPECT_EQ(file.GetLength(), 4u + 4 + 4 + 4 + 1 + 8 + 4);
    file.SeekToBegin();
    CVLFont viaArchive;
    viaArchive.m_Angle = 5;
    CArchive ar(&file, CArchive::load);
    ASSERT_TRUE(SerializeSafely(viaArchive, ar));
    EXPECT_EQ(viaArchive.m_Angle, 5);
    viaArchive.m_Angle = 900;
    EXPECT_EQ(viaArchive, source);
}

TEST(VLFontTest, FaceNamesDifferingInCaseAreNotEqual)
{
    CVLFont a;
    CVLFont b;
    b.m_FaceName = "ARIAL";
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
}
