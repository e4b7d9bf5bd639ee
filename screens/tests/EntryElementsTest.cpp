// The entry records of the Combo Boxes, Edit Fields and Radio Buttons pages.
#include "screens/ComboElement.h"
#include "screens/EditElement.h"
#include "screens/RadioElement.h"

#include "screens/tests/TestForms.h"

#include <gtest/gtest.h>

#include <string>

// -99 is the ID of a record that has not been numbered yet; 0 is a usable ID, as the XML test
// below shows.
TEST(EntryElementsTest, ANewRecordHasNoNumberAndIsOff)
{
    const CComboElement combo;
    const CEditElement edit;
    const CRadioElement radio;
    EXPECT_EQ(combo.m_ID, -99);
    EXPECT_EQ(edit.m_ID, -99);
    EXPECT_EQ(radio.m_ID, -99);
    // Adding the flags checks all five at once.
    EXPECT_EQ(combo.m_Enabled + combo.m_Visible + edit.m_Enabled + edit.m_Visible + radio.m_Visible, 0);
    EXPECT_EQ(edit.m_Columns, 0);
}

TEST(EntryElementsTest, BinaryFormIsTheVersionThenTheFieldsWithOneByteFlags)
{
    CRadioElement radio;
    radio.m_ID = 2;
    radio.m_Visible = 1;
    radio.m_Caption = "C";
    const Bytes bytes = StoreBytes([&radio](CArchive& ar) { radio.Serialize(ar); });
    // The version 1 and the ID 2 take four bytes each, low byte first. Two one-byte flags follow,
    // the second being Visible, then the caption as a length byte and its character.
    EXPECT_EQ(bytes, (Bytes{1, 0, 0, 0, 2, 0, 0, 0, 0, 1, 1, 'C'}));

    CComboElement combo;
    combo.m_ID = -99;
    combo.m_Sorted = 1;
    combo.m_Items = "I";
    combo.m_Lines = 5;
    combo.m_ComboType = 1;
    // -99 is 0xFFFFFF9D, hence 9d ff ff ff. Of the three flag bytes Sorted is the last. Each empty
    // string is a single zero length byte, so three zeros come before the items text.
    EXPECT_EQ(StoreBytes([&combo](CArchive& ar) { combo.Serialize(ar); }),
              (Bytes{1, 0, 0, 0, 0x9d, 0xff, 0xff, 0xff, 0, 0, 1, 0, 0, 0, 1, 'I', 5, 0, 0, 0, 1, 0, 0, 0}));

    CEditElement edit;
    edit.m_ID = 1;
    edit.m_ShowButton = 1;
    edit.m_ButtonText = "B";
    edit.m_Placeholder = "P";
    edit.m_InputStyle = 2;
    edit.m_StartNewRow = 1;
    edit.m_Columns = 3;
    // The set fields differ from their defaults, so a field that is left out or moved changes the
    // bytes. InputStyle and Columns take four bytes, ShowButton and StartNewRow one.
    EXPECT_EQ(
        StoreBytes([&edit](CArchive& ar) { edit.Serialize(ar); }),
        (Bytes{1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 'B', 0, 0, 0, 0, 1, 'P', 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0}));
    CEditElement read;
    ASSERT_TRUE(ArchiveRoundTrip(edit, read));
    EXPECT_EQ(read.m_Placeholder, "P");
    EXPECT_EQ(read.m_Columns, 3);
    // The lookup goes by the class name as text, so renaming a class breaks this even if
    // everything still compiles.
    for (const char* pszClass : {"CComboElement", "CEditElement", "CRadioElement"})
        EXPECT_NE(CRuntimeClass::FromName(pszClass), nullptr) << pszClass;
}

TEST(EntryElementsTest, TruncatedBinaryFormFailsToLoad)
{
    CEditElement edit;
    Bytes bytes = StoreBytes([&edit](CArchive& ar) { edit.Serialize(ar); });
    // Columns is the last field with four bytes, so the cut leaves half a number and the load has
    // to report failure.
    bytes.resize(bytes.size() - 2);
    CEditElement read;
    EXPECT_FALSE(LoadBytes(bytes, [&read](CArchive& ar) { read.Serialize(ar); }));
}

TEST(EntryElementsTest, XmlWritesTheChildrenInOrder)
{
    CComboElement combo;
    combo.m_ID = 0;
    combo.m_Enabled = 1;
    combo.m_Caption = "IDS_CTRL_STATICTEXT_LABEL_01";
    combo.m_Variable = "%A&B%";
    combo.m_Lines = 4;
    CXMLDocument doc = MakeRootDocument();
    ASSERT_TRUE(combo.WriteXML(doc));
    // The ampersand in the variable is written as an entity and must come back as a plain
    // character. Empty strings become self-closing elements rather than being left out.
    EXPECT_EQ(std::string(doc.GetDocumentText()),
              "<Root>\r\n<ComboBox>\r\n<ID>0</ID>\r\n<Enabled>1</Enabled>\r\n<Visible>0</Visible>\r\n"
              "<Sorted>0</Sorted>\r\n<Caption>IDS_CTRL_STATICTEXT_LABEL_01</Caption>\r\n"
              "<Variable>%A&amp;B%</Variable>\r\n<DefaultText/>\r\n<Items/>\r\n"
              "<Lines>4</Lines>\r\n<ComboType>0</ComboType>\r\n</ComboBox>\r\n</Root>");
    CComboElement read;
    CXMLDocument copy = Reparse(doc);
    // ReadXML expects the child cursor to stand on the element already, so it is moved there
    // first.
    ASSERT_TRUE(copy.FindNextChildElement("ComboBox"));
    ASSERT_TRUE(read.ReadXML(copy));
    EXPECT_EQ(read.m_Variable, "%A&B%");
    EXPECT_EQ(read.m_Lines, 4);
    EXPECT_EQ(read.m_Enabled, 1);
}

TEST(EntryElementsTest, XmlReadsAtTheChildCursorOrInTheCurrentElementInAnyOrder)
{
    // The caption comes before the flag and there is no ID, so the reader can rely on neither
    // order nor completeness. 257 is 0x101, whose low byte is 1.
    CXMLDocument doc("<Root><RadioButton><Caption>C</Caption><Visible>257</Visible></RadioButton></Root>");
    RewindToRoot(doc);
    CEditElement edit;
    EXPECT_FALSE(edit.ReadXML(doc));  // the child cursor is before the first child
    ASSERT_TRUE(doc.FindNextChildElement("RadioButton"));
    // The element under the cursor has another name. The failed read leaves the cursor in place,
    // since the radio record then reads from the same spot.
    EXPECT_FALSE(edit.ReadXML(doc));
    CRadioElement radio;
    ASSERT_TRUE(radio.ReadXML(doc));
    EXPECT_EQ(radio.m_Caption, "C");
    EXPECT_EQ(radio.m_Visible, 1);  // the low byte
    EXPECT_EQ(radio.m_ID, -99);  // missing: as constructed
    // After a read at the cursor the parent is the current element again, so a caller can go on to
    // the next sibling.
    EXPECT_EQ(doc.GetCurrentName(), "Root");

    // Now RadioButton itself is the current element, the second position ReadXML accepts.
    ASSERT_TRUE(doc.EnterElement());
    CRadioElement inside;
    ASSERT_TRUE(inside.ReadXML(doc));
    EXPECT_EQ(inside.m_Caption, "C");
}
