/*
 * Compares documents that CXMLPartWriter fills with several writers against one filled by a single
 * writer, in both text and index. Each case starts from the same small document with the cursor on
 * an empty List, and passes a callback that writes item i into whatever document it is handed. The
 * second test makes one item fail or throw and expects the caller to learn of it.
 */
#include "common/XMLPartWriter.h"

#include "common/XMLDocument.h"
#include "common/tests/XmlIndexCheck.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// List has siblings on both sides, so inserted items shift the text of After and its child, and
// their index records must follow.
constexpr const char* kStart = "<Root>\r\n<Before/>\r\n<List/>\r\n<After><x/></After>\r\n</Root>";

// LeaveElement runs even when an insert inside the item failed, so the cursor is back at the
// item's level before the result is given. Items 0, 7, 14 and so on get an empty Name; the others
// get text that needs escaping.
bool WriteItem(CXMLDocument& doc, size_t i)
{
    const bool bOpened = doc.InsertElement("Item", nullptr, XMLINS_CHILD) && doc.EnterElement();
    const bool bWritten = bOpened && doc.InsertElementInt("N", static_cast<int>(i), XMLINS_CHILD) &&
        doc.InsertElement("Name", i % 7 ? "file & <name>" : "", XMLINS_CHILD);
    return bOpened && doc.LeaveElement() && bWritten;
}

CXMLDocument ListDocument()
{
    CXMLDocument doc(kStart);
    EXPECT_TRUE(doc.FindNextElement("Root") && doc.EnterElement() && doc.FindNextElement("List"));
    return doc;
}

}  // namespace

TEST(CXMLPartWriterTest, ManyWritersGiveTheTextAndIndexOfOne)
{
    const size_t kRun = CXMLPartWriter::kItemsPerRun;
    // The counts cover no item, one item, both sides of two full runs, and five runs with a
    // remainder of three.
    for (size_t nItems : {size_t{0}, size_t{1}, 2 * kRun - 1, 2 * kRun, 5 * kRun + 3}) {
        CXMLDocument one = ListDocument();
        ASSERT_TRUE(CXMLPartWriter(1).WriteChildren(one, nItems, WriteItem));
        for (unsigned nWorkers : {2u, 3u, 8u}) {
            SCOPED_TRACE(testing::Message() << nItems << " items, " << nWorkers << " writers");
            CXMLDocument many = ListDocument();
            ASSERT_TRUE(CXMLPartWriter(nWorkers).WriteChildren(many, nItems, WriteItem));
            EXPECT_EQ(many.GetDocumentText(), one.GetDocumentText());
            EXPECT_TRUE(IndexMatchesReparse(many));
            EXPECT_EQ(many.GetChildPos() != 0, nItems != 0);
            EXPECT_EQ(many.GetChildData(), one.GetChildData()) << "the child cursor is on the last item";
        }
    }
}

TEST(CXMLPartWriterTest, AFailedItemFailsTheWriteAndAnExceptionReachesTheCaller)
{
    const size_t nItems = 4 * CXMLPartWriter::kItemsPerRun;
    // One bad item lies near the start and the other is the last but one.
    for (size_t nBad : {size_t{3}, nItems - 2}) {
        SCOPED_TRACE(nBad);
        CXMLDocument doc = ListDocument();
        EXPECT_FALSE(CXMLPartWriter(4).WriteChildren(
            doc, nItems, [&](CXMLDocument& into, size_t i) { return i != nBad && WriteItem(into, i); }));
        CXMLDocument thrown = ListDocument();
        EXPECT_THROW((void)CXMLPartWriter(4).WriteChildren(thrown, nItems,
                                                           [&](CXMLDocument& into, size_t i) {
                                                               if (i == nBad)
                                                                   throw std::runtime_error("full");
                                                               return WriteItem(into, i);
                                                           }),
                     std::runtime_error);
    }
}
