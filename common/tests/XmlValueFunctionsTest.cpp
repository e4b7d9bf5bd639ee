/*
 * Checks the XmlRead, XmlAdd and XmlFindElem helpers on children of a Root element, using small
 * documents parsed from text or built by the writers. Where a value is written and read back, the
 * text is parsed again in between, so the reader sees only what the text holds. Targets are often
 * preset to a value the read should not produce, which tells a target left alone from one that was
 * set.
 */
#include "common/XmlValueFunctions.h"

#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/DWordArray.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/WordArray.h"

#include <gtest/gtest.h>

#include <climits>

// A read returns whether the child exists, not whether it held a value. A missing child leaves the
// caller's default in place, while an empty one overwrites it with zero or an empty string.
TEST(XmlValueFunctionsTest, MissingChildLeavesTargetAndEmptyChildReadsZero)
{
    auto pDoc = ParseUnderRoot("<N></N><S/>");
    int nMissing = 42;
    EXPECT_FALSE(XmlReadIntElem(*pDoc, "Other", nMissing));
    EXPECT_EQ(nMissing, 42);
    int nEmpty = 42;
    EXPECT_TRUE(XmlReadIntElem(*pDoc, "N", nEmpty));
    EXPECT_EQ(nEmpty, 0);
    CString strEmpty = "old";
    EXPECT_TRUE(XmlReadStringElem(*pDoc, "S", strEmpty));
    EXPECT_EQ(strEmpty, "");
}

// Leading blanks and a plus sign are accepted and reading stops at the first character that is no
// digit, so "  +12x" gives 12 and "abc" gives 0. Values out of range are clamped: 99999999999
// becomes INT_MAX, or 0xFFFFFFFF unsigned. A negative number in range wraps when read unsigned, so
// -1 gives 0xFFFFFFFF.
TEST(XmlValueFunctionsTest, DecimalTextConvertsAsTheCLibraryDoes)
{
    struct {
        const char* pszText;
        int nInt;
        DWORD nUInt;
    } const rows[] = {
        {"007", 7, 7},
        {"abc", 0, 0},
        {"-1", -1, 0xFFFFFFFFu},
        {"  +12x", 12, 12},
        {"99999999999", INT_MAX, 0xFFFFFFFFu},
        {"-99999999999", INT_MIN, 0xFFFFFFFFu},
        {"4294967295", INT_MAX, 0xFFFFFFFFu},
        {"-2147483648", INT_MIN, 0x80000000u},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszText);
        auto pDoc = ParseUnderRoot(std::string("<V>") + row.pszText + "</V>");
        int nInt = 5;
        DWORD nUInt = 5;
        EXPECT_TRUE(XmlReadIntElem(*pDoc, "V", nInt));
        EXPECT_TRUE(XmlReadUIntElem(*pDoc, "V", nUInt));
        EXPECT_EQ(nInt, row.nInt);
        EXPECT_EQ(nUInt, row.nUInt);
    }
}

// 265 is 256 + 9, so a byte keeps 9; -3 ends in the byte 0xFD. Values out of range are cut, not
// clamped or refused.
TEST(XmlValueFunctionsTest, NarrowReadersKeepTheLowBits)
{
    auto pDoc = ParseUnderRoot("<B>265</B><F>-3</F>");
    BYTE nByte = 0;
    EXPECT_TRUE(XmlReadByteElem(*pDoc, "B", nByte));
    EXPECT_EQ(nByte, 9);
    EXPECT_TRUE(XmlReadByteElem(*pDoc, "F", nByte));
    EXPECT_EQ(nByte, 0xFD);
}

// Values from 32768 up need all 16 bits, so they show whether a word passes through a signed type
// unharmed. 65537 is 65536 + 1 and keeps only the 1.
TEST(XmlValueFunctionsTest, TheWordReaderGivesBackWhatTheWordWriterWroteAndKeepsTheLowBits)
{
    const struct {
        const char* pszText;
        WORD nExpected;
    } kRows[] = {{"0", 0}, {"32767", 0x7FFF}, {"32768", 0x8000}, {"65535", 0xFFFF}, {"65537", 1}, {"-1", 0xFFFF}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.pszText);
        auto pDoc = ParseUnderRoot(std::string("<W>") + row.pszText + "</W>");
        WORD nWord = 7;
        EXPECT_TRUE(XmlReadWordElem(*pDoc, "W", nWord));
        EXPECT_EQ(nWord, row.nExpected);
    }
    for (const WORD nWord : {0x0000, 0x7FFF, 0x8000, 0xFFFF}) {
        SCOPED_TRACE(nWord);
        auto pDoc = NewRootDocument();
        ASSERT_TRUE(XmlAddWordElem(*pDoc, "W", nWord));
        auto pRead = Reparse(*pDoc, "W");
        WORD nRead = 0;
        EXPECT_TRUE(XmlReadWordElem(*pRead, "W", nRead));
        EXPECT_EQ(nRead, nWord);
    }
    auto pMissing = ParseUnderRoot("<X>1</X>");
    WORD nKept = 9;
    EXPECT_FALSE(XmlReadWordElem(*pMissing, "W", nKept));
    EXPECT_EQ(nKept, 9);
}

// A negative 64-bit value is written as its unsigned twin: -5 appears as 2^64 - 5, or
// 18446744073709551611, and reads back as -5. The low writer drops the upper half, so 0x1FFFFFFFF
// leaves 0xFFFFFFFF, written as -1.
TEST(XmlValueFunctionsTest, SixtyFourBitValuesRoundTrip)
{
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(XmlAddInt64Elem(*pDoc, "Neg", -5));
    EXPECT_TRUE(XmlAddUInt64Elem(*pDoc, "Big", 18446744073709551615ull));
    EXPECT_TRUE(XmlAddInt64LowElem(*pDoc, "Low", 0x1FFFFFFFFll));
    auto pRead = Reparse(*pDoc, "Neg");
    LONGLONG nNeg = 0;
    ULONGLONG nBig = 0;
    // The upper half is preset to ones, so the check below proves that the reader clears it
    // instead of setting only the lower half.
    ULONGLONG nLowAs64 = 0xFFFFFFFF00000000ull;
    EXPECT_TRUE(XmlReadInt64Elem(*pRead, "Neg", nNeg));
    EXPECT_TRUE(XmlReadUInt64Elem(*pRead, "Big", nBig));
    EXPECT_TRUE(XmlReadUIntAs64Elem(*pRead, "Low", nLowAs64));
    EXPECT_EQ(nNeg, -5);
    EXPECT_EQ(nBig, 18446744073709551615ull);
    EXPECT_EQ(nLowAs64, 0xFFFFFFFFull);  // written "%d" as -1, read as 32 bits with the high half 0
    EXPECT_NE(pDoc->GetDocumentText().Find("<Neg>18446744073709551611</Neg>"), -1);
    EXPECT_NE(pDoc->GetDocumentText().Find("<Low>-1</Low>"), -1);
}

// Reading A moves past the first B, so the read of B has to start again at the first child. Going
// on from A would give 3 instead of 2.
TEST(XmlValueFunctionsTest, ReadsFindTheirChildWhateverTheOrderAndTakeTheFirstOfTwins)
{
    auto pDoc = ParseUnderRoot("<B>2</B><A>1</A><B>3</B>");
    int nA = 0;
    int nB = 0;
    EXPECT_TRUE(XmlReadIntElem(*pDoc, "A", nA));
    EXPECT_TRUE(XmlReadIntElem(*pDoc, "B", nB));
    EXPECT_EQ(nA, 1);
    EXPECT_EQ(nB, 2);
}

// A COLORREF holds red in its lowest byte, while the hex form puts red first. 0x00336699 has red
// 99, green 66 and blue 33, so it is written 996633. The decimal form is the plain number,
// 3368601, with no change of order.
TEST(XmlValueFunctionsTest, ColourIsWrittenHexOrDecimalAndReadInBothForms)
{
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(XmlAddColorElem(*pDoc, "H", 0x00336699, 'h'));
    EXPECT_TRUE(XmlAddColorElem(*pDoc, "D", 0x00336699, 'd'));
    const CString& strText = pDoc->GetDocumentText();
    EXPECT_NE(strText.Find("<H format=\"hex\">996633</H>"), -1);
    EXPECT_NE(strText.Find("<D format=\"dec\">3368601</D>"), -1);

    auto pRead = Reparse(*pDoc, "H");
    COLORREF hex = 0;
    COLORREF dec = 0;
    EXPECT_TRUE(XmlReadColorElem(*pRead, "H", hex));
    EXPECT_TRUE(XmlReadColorElem(*pRead, "D", dec));
    EXPECT_EQ(hex, 0x00336699u);
    EXPECT_EQ(dec, 0x00336699u);

    // Without a format attribute the text is read as decimal, and the attribute's value is matched
    // whatever its case. FF0000 in hex is pure red and so becomes 0x0000FF.
    auto pBare = ParseUnderRoot("<C>8421376</C><X format='HEX'>FF0000</X>");
    COLORREF bare = 0;
    COLORREF red = 0;
    EXPECT_TRUE(XmlReadColorElem(*pBare, "C", bare));
    EXPECT_TRUE(XmlReadColorElem(*pBare, "X", red));
    EXPECT_EQ(bare, 0x808000u);
    EXPECT_EQ(red, 0x0000FFu);
}

TEST(XmlValueFunctionsTest, Base64KeepsEveryByteAndLeavesTheCallersString)
{
    // The length is given because the bytes include zeros, at which a plain C string would end
    // after "a".
    const CString strBytes("a\0b\0\xff", 5);
    const CString strCopy = strBytes;
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(XmlAddBase64Elem(*pDoc, "Blob", strBytes));
    EXPECT_EQ(strBytes, strCopy);
    EXPECT_EQ(strBytes.GetLength(), 5);

    auto pRead = Reparse(*pDoc, "Blob");
    CString strRead;
    EXPECT_TRUE(XmlReadBase64Elem(*pRead, "Blob", strRead));
    EXPECT_EQ(strRead.GetLength(), 5);
    EXPECT_EQ(strRead, strBytes);
}

// Items are written as signed numbers, so the DWORD 0xFFFFFFFE appears as -2; the word reader then
// keeps its low 16 bits, 0xFFFE.
TEST(XmlValueFunctionsTest, ArraysWriteItemsAndReadThemAsWords)
{
    CDWordArray values;
    values.Add(3);
    values.Add(static_cast<DWORD>(-2));
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(XmlAddIntArrayElem(*pDoc, "List", values));
    EXPECT_NE(pDoc->GetDocumentText().Find("<array_item>-2</array_item>"), -1);

    auto pRead = Reparse(*pDoc, "List");
    CWordArray words;
    // This entry must be gone after the read, which replaces the array's contents. A missing list,
    // by contrast, leaves the array as it was.
    words.Add(99);
    EXPECT_TRUE(XmlReadWordArrayElem(*pRead, "List", words));
    ASSERT_EQ(words.GetSize(), 2);
    EXPECT_EQ(words[0], 3);
    EXPECT_EQ(words[1], 0xFFFE);
    EXPECT_FALSE(XmlReadWordArrayElem(*pRead, "Missing", words));
    EXPECT_EQ(words.GetSize(), 2);
}

// Unlike the word array reader, this reader empties the target even when the list is missing, so a
// caller can't keep defaults in it.
TEST(XmlValueFunctionsTest, StringListsRoundTripAndAMissingListReadsEmpty)
{
    CStringList list;
    list.AddTail("One");
    list.AddTail("a<b");
    auto pDoc = NewRootDocument();
    EXPECT_TRUE(XmlWriteStringList(*pDoc, "Items", "Item", list));

    auto pRead = Reparse(*pDoc, "Items");
    CStringList read;
    read.AddTail("stale");
    EXPECT_TRUE(XmlReadStringListElem(*pRead, "Items", "Item", read));
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetHead(), "One");
    EXPECT_EQ(read.GetTail(), "a<b");
    EXPECT_FALSE(XmlReadStringListElem(*pRead, "Missing", "Item", read));
    EXPECT_TRUE(read.IsEmpty());
}

// The second A is under the child cursor, and XmlFindElem must stay on it although another A comes
// first; the attribute x tells the two apart.
TEST(XmlValueFunctionsTest, FindElemTakesTheChildCursorOrSearchesFromTheFirstChild)
{
    auto pDoc = ParseUnderRoot("<A/><B/><A x='2'/>");
    ASSERT_TRUE(pDoc->FindNextChildElement("A"));
    ASSERT_TRUE(pDoc->FindNextChildElement("A"));
    EXPECT_TRUE(XmlFindElem(*pDoc, "A"));
    EXPECT_EQ(pDoc->GetChildAttribute("x"), "2");
    // B lies before the cursor, so it is found only by starting over from the first child.
    EXPECT_TRUE(XmlFindElem(*pDoc, "B"));
    EXPECT_EQ(pDoc->GetChildName(), "B");
    EXPECT_FALSE(XmlFindElem(*pDoc, "C"));
}

// The whole text is compared, so line breaks count too: each child stands on its own line ended by
// CR LF. The float is written with six decimals, and the ampersand is escaped.
TEST(XmlValueFunctionsTest, NumbersAreWrittenInTheirFormats)
{
    auto pDoc = NewRootDocument();
    XmlAddIntElem(*pDoc, "I", -7);
    XmlAddUIntElem(*pDoc, "U", 4000000000u);
    XmlAddByteElem(*pDoc, "B", 200);
    XmlAddWordElem(*pDoc, "W", 65535);
    XmlAddFloatElem(*pDoc, "F", 1.5f);
    XmlAddStringElem(*pDoc, "S", "x&y");
    EXPECT_EQ(pDoc->GetDocumentText(),
              "<Root>\r\n<I>-7</I>\r\n<U>4000000000</U>\r\n<B>200</B>\r\n<W>65535</W>\r\n<F>1.500000</F>\r\n"
              "<S>x&amp;y</S>\r\n</Root>\r\n");
}
