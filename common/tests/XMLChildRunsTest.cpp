/*
 * Checks that sharing out the children of one element among several workers gives what a single
 * worker gives. For writing, the document made by one writer is the reference for text and child
 * cursor, and the index is checked separately. For reading, the callback stores its result under
 * the item's number in vectors that the count callback has sized beforehand, so two items do not
 * touch the same slot. The document's current element has to be the list before WriteChildren or
 * ReadChildren is called.
 */
#include "common/XMLChildRuns.h"

#include "common/XMLDocument.h"
#include "common/tests/XmlIndexCheck.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// List starts out empty and has elements on both sides, so a write has to open it and move the
// index entries of After and x behind the new text.
constexpr const char* kStart = "<Root>\r\n<Before/>\r\n<List/>\r\n<After><x/></After>\r\n</Root>";

// Expects the list as the current element and leaves it so, which lets the next item be written
// straight behind this one.
bool WriteItem(CXMLDocument& doc, size_t i)
{
    const bool bOpened = doc.InsertElement("Item", nullptr, XMLINS_CHILD) && doc.EnterElement();
    // Every seventh item, starting with 0, gets an empty Name; the others get characters that must
    // be escaped, so pieces of different length and form are joined.
    const bool bWritten = bOpened && doc.InsertElementInt("N", static_cast<int>(i), XMLINS_CHILD) &&
        doc.InsertElement("Name", i % 7 ? "file & <name>" : "", XMLINS_CHILD);
    // LeaveElement runs whenever the item was entered, even if writing its content failed;
    // otherwise the next item would land inside this one.
    return bOpened && doc.LeaveElement() && bWritten;
}

// Hands back a document whose current element is List, the state that the write tests start from.
CXMLDocument ListDocument()
{
    CXMLDocument doc(kStart);
    EXPECT_TRUE(doc.FindNextElement("Root") && doc.EnterElement() && doc.FindNextElement("List"));
    return doc;
}

}  // namespace

TEST(CXMLChildRunsTest, ManyWritersGiveTheTextAndIndexOfOne)
{
    const size_t kRun = CXMLChildRuns::kItemsPerRun;
    // The counts sit on the borders of the division into runs: nothing, one item, one short of two
    // runs, exactly two, and five runs with three items left over.
    for (size_t nItems : {size_t{0}, size_t{1}, 2 * kRun - 1, 2 * kRun, 5 * kRun + 3}) {
        CXMLDocument one = ListDocument();
        ASSERT_TRUE(CXMLChildRuns(1).WriteChildren(one, nItems, WriteItem));
        for (unsigned nWorkers : {2u, 3u, 8u}) {
            SCOPED_TRACE(testing::Message() << nItems << " items, " << nWorkers << " writers");
            CXMLDocument many = ListDocument();
            ASSERT_TRUE(CXMLChildRuns(nWorkers).WriteChildren(many, nItems, WriteItem));
            EXPECT_EQ(many.GetDocumentText(), one.GetDocumentText());
            EXPECT_TRUE(IndexMatchesReparse(many));
            // With no items there is no child to stand on, so the child position has to be 0.
            EXPECT_EQ(many.GetChildPos() != 0, nItems != 0);
            EXPECT_EQ(many.GetChildData(), one.GetChildData()) << "the child cursor is on the last item";
        }
    }
}

TEST(CXMLChildRunsTest, AFailedItemFailsTheWriteAndAnExceptionReachesTheCaller)
{
    const size_t nItems = 4 * CXMLChildRuns::kItemsPerRun;
    // The bad item comes once near the start and once next to last, so the failure is met both
    // with most of the work still ahead and with most of it behind.
    for (size_t nBad : {size_t{3}, nItems - 2}) {
        SCOPED_TRACE(nBad);
        CXMLDocument doc = ListDocument();
        EXPECT_FALSE(CXMLChildRuns(4).WriteChildren(
            doc, nItems, [&](CXMLDocument& into, size_t i) { return i != nBad && WriteItem(into, i); }));
        CXMLDocument thrown = ListDocument();
        EXPECT_THROW((void)CXMLChildRuns(4).WriteChildren(thrown, nItems,
                                                          [&](CXMLDocument& into, size_t i) {
                                                              // The exception must come out of WriteChildren in
                                                              // the caller with its type kept; one that left a
                                                              // thread's own function would end the program.
                                                              if (i == nBad)
                                                                  throw std::runtime_error("full");
                                                              return WriteItem(into, i);
                                                          }),
                     std::runtime_error);
    }
}

TEST(CXMLChildRunsTest, ManyReadersReadEachChildOnceInItsPlace)
{
    const size_t kRun = CXMLChildRuns::kItemsPerRun;
    for (size_t nItems : {size_t{0}, size_t{1}, 2 * kRun, 5 * kRun + 3}) {
        CXMLDocument written = ListDocument();
        // Items 0, 5, 10 and so on are followed by an Other element, so an item's number is not
        // its place among the children: item 5 has six elements before it.
        ASSERT_TRUE(CXMLChildRuns(1).WriteChildren(written, nItems, [](CXMLDocument& doc, size_t i) {
            // Other elements between the items are not theirs.
            return WriteItem(doc, i) && (i % 5 || doc.InsertElement("Other", "x", XMLINS_CHILD));
        }));
        // Indexed down to the items, their elements are only in the copies of their text.
        for (const auto& [nWorkers, nDepth] :
             {std::pair{1u, INT_MAX}, {3u, INT_MAX}, {8u, INT_MAX}, {1u, 2}, {3u, 2}, {8u, 2}}) {
            SCOPED_TRACE(testing::Message() << nItems << " items, " << nWorkers << " readers, depth " << nDepth);
            CXMLDocument doc;
            // The depth is set before the text because it governs the parse that SetDocumentText
            // does.
            doc.SetIndexDepth(nDepth);
            ASSERT_TRUE(doc.SetDocumentText(written.GetDocumentText()));
            EXPECT_EQ(doc.IsIndexedWhole(), nDepth == INT_MAX);
            ASSERT_TRUE(doc.FindNextElement("Root") && doc.EnterElement() && doc.FindNextElement("List"));
            std::vector<CString> names;
            std::vector<int> reads;
            CXMLChildRuns(nWorkers).ReadChildren(
                doc, "Item",
                [&](size_t nCount) {
                    // Sizing happens before the first item is read; growing the vectors inside the
                    // reading callback would move elements that other readers are writing to.
                    names.resize(nCount);
                    reads.resize(nCount);
                },
                [&](CXMLDocument& from, size_t i) {
                    // Counting the reads shows an item that was read twice, which would leave the
                    // right name behind and go unnoticed.
                    ++reads[i];
                    EXPECT_TRUE(from.EnterElement() && from.FindNextChildElement("N"));
                    names[i] = from.GetChildData();
                    (void)from.FindNextChildElement("Name");  // the cursor is put back afterwards
                });
            ASSERT_EQ(names.size(), nItems);
            for (size_t i = 0; i < nItems; ++i) {
                EXPECT_EQ(reads[i], 1) << i;
                EXPECT_EQ(names[i], CString(std::to_string(i))) << i;
            }
            EXPECT_EQ(doc.GetCurrentName(), "List") << "the cursor is where it was";
        }
    }
}

TEST(CXMLChildRunsTest, ACaseFreeDocumentIsReadWithItsNamesMatchedCaseFree)
{
    constexpr int kItems = 3000;
    std::string strText = "<List>";
    for (int i = 0; i < kItems; ++i)
        strText += (i % 2 ? "<ITEM>" : "<item>") + std::to_string(i) + (i % 2 ? "</ITEM>" : "</item>");
    strText += "</List>";
    CXMLDocument doc;
    // The names alternate between ITEM and item while Item is asked for, so a reader working
    // without this flag would match neither spelling.
    doc.SetDocFlags(XMLDOC_NO_CASE);
    ASSERT_TRUE(doc.SetDocumentText(CString(strText)) && doc.FindNextElement("list"));
    std::vector<CString> texts;
    CXMLChildRuns(8).ReadChildren(
        doc, "Item", [&](size_t nCount) { texts.resize(nCount); },
        [&](CXMLDocument& from, size_t i) { texts[i] = from.GetChildData(); });
    ASSERT_EQ(texts.size(), static_cast<size_t>(kItems));
    for (int i = 0; i < kItems; ++i)
        EXPECT_EQ(texts[static_cast<size_t>(i)], CString(std::to_string(i))) << i;
}

// A document may be read though it is not well formed: a piece whose copy does not parse is read in it.
TEST(CXMLChildRunsTest, ARunWithAFaultInItsTextIsReadInTheDocumentItself)
{
    constexpr int kItems = 3000;
    // The fault is an unended b element in one item. It is placed near the end, near the start, in
    // the middle and one piece further on, so different pieces fail to parse.
    for (int nFault : {kItems - 10, 5, 1500, 1501 + static_cast<int>(CXMLChildRuns::kItemsPerPiece)}) {
        SCOPED_TRACE(nFault);
        std::string strText = "<List>";
        for (int i = 0; i < kItems; ++i)
            strText += "<Item>" + std::to_string(i) + (i == nFault ? "<b>" : "") + "</Item>";
        strText += "</List>";
        std::vector<std::vector<CString>> results;
        for (unsigned nWorkers : {1u, 8u}) {
            CXMLDocument doc;
            // False reports the fault, but the text is indexed all the same, which is why the
            // search for List still succeeds.
            EXPECT_FALSE(doc.SetDocumentText(CString(strText)));
            ASSERT_TRUE(doc.FindNextElement("List"));
            // The reference holds until the next emplace_back may move the results, so it is used
            // within this round alone.
            std::vector<CString>& texts = results.emplace_back();
            CXMLChildRuns(nWorkers).ReadChildren(
                doc, "Item", [&](size_t nCount) { texts.resize(nCount); },
                [&](CXMLDocument& from, size_t i) { texts[i] = from.GetChildData(); });
        }
        ASSERT_EQ(results[0].size(), static_cast<size_t>(kItems));
        // The single reader is the reference. What the faulty item reads as is left open; both
        // must agree on it.
        EXPECT_EQ(results[1], results[0]);
    }
}
