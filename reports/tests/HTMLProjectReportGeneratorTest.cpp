/*
 * Pins down how CHTMLProjectReportGenerator reads a template, replaces placeholders, expands
 * repeat blocks and writes its output. Each test builds its own generator or calls the static
 * functions, and those that need files work in a temporary tree, so no state passes between tests.
 * Most set m_strText directly and compare the whole text afterwards, which also shows that the
 * surroundings were left alone.
 */
#include "reports/HTMLProjectReportGenerator.h"

#include "platform/tests/HangGuard.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

namespace {

TEST(HTMLProjectReportGeneratorTest, ReadTemplateFileResults)
{
    CTempTree tree;
    // The two sizes stand on either side of the limit: exactly kMaxTemplateSize is still read, one
    // byte more is refused.
    tree.Write("exact.htm", std::string(CHTMLProjectReportGenerator::kMaxTemplateSize, 'x'));
    tree.Write("large.htm", std::string(CHTMLProjectReportGenerator::kMaxTemplateSize + 1, 'x'));
    tree.Write("empty.htm", "");
    tree.MakeFolder("folder.htm");
    // A plain blocking open of a FIFO for reading waits until someone writes to it, so the reader
    // has to refuse it without waiting.
    ASSERT_FALSE(tree.MakeFifo("pipe.htm").IsEmpty());
    struct {
        const char* pszName;
        int nResult;
        size_t nLength;
    } const rows[] = {
        {"exact.htm", TEMPLATE_READ_OK, CHTMLProjectReportGenerator::kMaxTemplateSize},
        {"large.htm", TEMPLATE_READ_TOO_LARGE, 0},
        {"empty.htm", TEMPLATE_READ_OK, 0},
        {"missing.htm", TEMPLATE_READ_MISSING, 0},
        {"folder.htm", TEMPLATE_READ_CANNOT_OPEN, 0},
        {"pipe.htm", TEMPLATE_READ_CANNOT_OPEN, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        CHangGuard guard(row.pszName);
        // The starting value shows that a failed read leaves the caller's text alone, while an
        // empty file does replace it.
        CString strText = "untouched";
        EXPECT_EQ(CHTMLProjectReportGenerator::ReadTemplateFile(tree.Path(row.pszName), strText), row.nResult);
        if (row.nResult == TEMPLATE_READ_OK)
            EXPECT_EQ(static_cast<size_t>(strText.GetLength()), row.nLength);
        else
            EXPECT_EQ(strText, "untouched");
    }
}

TEST(HTMLProjectReportGeneratorTest, EachChunkCountsUpToItsFirstNul)
{
    CTempTree tree;
    std::string strContent = "ab";
    strContent += '\0';
    // Two letters, the zero and kReadChunkBytes - 3 fillers make exactly one chunk, so "next"
    // opens the second. The fillers after the zero are dropped, and reading counts again from the
    // next chunk.
    strContent += std::string(CHTMLProjectReportGenerator::kReadChunkBytes - 3, 'x');  // the rest of the first chunk
    strContent += "next";
    tree.Write("nul.htm", strContent);
    CString strText;
    ASSERT_EQ(CHTMLProjectReportGenerator::ReadTemplateFile(tree.Path("nul.htm"), strText), TEMPLATE_READ_OK);
    EXPECT_EQ(strText, "abnext");
}

TEST(HTMLProjectReportGeneratorTest, LoadTemplateReadsTheTemplatePath)
{
    CTempTree tree;
    CHTMLProjectReportGenerator generator;
    generator.m_strTemplatePath = tree.Write("t.htm", "<p><!--*X*--></p>");
    ASSERT_TRUE(generator.LoadTemplate());
    EXPECT_EQ(generator.m_strText, "<p><!--*X*--></p>");
    generator.m_strTemplatePath = tree.Path("none.htm");
    EXPECT_FALSE(generator.LoadTemplate());
}

TEST(HTMLProjectReportGeneratorTest, ReplacePlaceholderIgnoresCaseAndReplacesEvery)
{
    CHTMLProjectReportGenerator generator;
    // The last marker begins with the same letters but has a longer name, so it must survive: the
    // whole name has to match.
    generator.m_strText = "<!--*title*-->|<!--*TITLE*-->|<!--*Title*-->|<!--*TITLES*-->";
    generator.ReplacePlaceholder("Title", "T");
    EXPECT_EQ(generator.m_strText, "T|T|T|<!--*TITLES*-->");
}

TEST(HTMLProjectReportGeneratorTest, ValueHoldingItsOwnPlaceholderIsInsertedOnce)
{
    CHTMLProjectReportGenerator generator;
    generator.m_strText = "a<!--*X*-->b<!--*x*-->c";
    // The inserted value contains the marker being searched for. The search has to go on behind
    // the inserted text; starting again from the front, it would find its own insertion without
    // end.
    generator.ReplacePlaceholder("X", "[<!--*X*-->]");
    EXPECT_EQ(generator.m_strText, "a[<!--*X*-->]b[<!--*X*-->]c");

    const CString strPattern = "<i>*F*</i>";
    generator.m_strText = "<!--*REPEAT:B=<i>*F*</i>*-->";
    // The same rule for fields: the value "*F**f*" takes the place of "*F*" once and is not
    // searched again, although both of its parts match the field name.
    generator.ExpandRepeatBlock(strPattern, {{"f", "*F**f*"}}, "B");
    EXPECT_EQ(generator.m_strText, "<i>*F**f*</i><!--*REPEAT:B=<i>*F*</i>*-->");
}

TEST(HTMLProjectReportGeneratorTest, GetRepeatBlockFindsThePattern)
{
    CHTMLProjectReportGenerator generator;
    // The pattern has asterisks of its own around NAME, so it is the full "*-->" that ends a
    // block. The OPEN block lacks that end and counts as not found.
    generator.m_strText = "<ul><!--*REPEAT:ROWS=<li>*NAME*</li>*--></ul><!--*REPEAT:OPEN=<b>";
    struct {
        const char* pszName;
        const char* pszPattern;
    } const rows[] = {
        {"ROWS", "<li>*NAME*</li>"},
        {"rows", ""},  // the marker is found with case
        {"COLS", ""},
        {"OPEN", ""},  // no end after the marker
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(generator.GetRepeatBlock(row.pszName), row.pszPattern);
    }
}

TEST(HTMLProjectReportGeneratorTest, ExpandedCopiesStandInOrderBeforeTheBlock)
{
    CHTMLProjectReportGenerator generator;
    generator.m_strText = "<ul>\r\n<!--*REPEAT:ROWS=<li>*NAME* *size* *Name*</li>*-->\r\n</ul>";
    // The pattern is fetched once and used for every row. The block itself stays in the text and
    // each copy goes directly before it, which keeps the rows in the order of the calls.
    const CString strPattern = generator.GetRepeatBlock("ROWS");
    for (const char* pszName : {"one", "two", "three"})
        generator.ExpandRepeatBlock(strPattern, {{"NAME", pszName}, {"SIZE", "1 KB"}}, "ROWS");
    EXPECT_EQ(generator.m_strText,
              "<ul>\r\n<li>one 1 KB one</li><li>two 1 KB two</li><li>three 1 KB three</li>"
              "<!--*REPEAT:ROWS=<li>*NAME* *size* *Name*</li>*-->\r\n</ul>");
}

TEST(HTMLProjectReportGeneratorTest, ExpandWithoutTheBlockInsertsAtTheStart)
{
    CHTMLProjectReportGenerator generator;
    generator.m_strText = "<p>page</p>";
    // With no block of that name the copy is not dropped; it lands at position 0, before the page.
    generator.ExpandRepeatBlock("<i>*A*</i>", {{"A", "x"}}, "MISSING");
    EXPECT_EQ(generator.m_strText, "<i>x</i><p>page</p>");
}

TEST(HTMLProjectReportGeneratorTest, ReplaceFirstReplacesOnlyTheFirstIgnoringCase)
{
    CString strTarget = "One two ONE";
    EXPECT_TRUE(CHTMLProjectReportGenerator::ReplaceFirst(strTarget, "one", "1"));
    EXPECT_EQ(strTarget, "1 two ONE");
    EXPECT_FALSE(CHTMLProjectReportGenerator::ReplaceFirst(strTarget, "three", "3"));
    EXPECT_EQ(strTarget, "1 two ONE");
}

TEST(HTMLProjectReportGeneratorTest, SaveReplacesTheOutputAndFailsWithoutItsFolder)
{
    CTempTree tree;
    CHTMLProjectReportGenerator generator;
    generator.m_strText = "<p>new</p>";
    // The old content has 14 characters and the new text 10, so a save that did not cut the file
    // would leave a tail behind.
    generator.m_strOutputPath = tree.Write("out.htm", "old and longer");
    ASSERT_TRUE(generator.Save());
    EXPECT_EQ(tree.Read("out.htm"), "<p>new</p>");
    // The folder is not created for the caller: the save fails, and Open and Print, which depend
    // on it, fail too.
    generator.m_strOutputPath = tree.Path("missing/out.htm");
    EXPECT_FALSE(generator.Save());
    EXPECT_FALSE(generator.Open()) << "a failed save opens nothing";
    EXPECT_FALSE(generator.Print());
}

TEST(HTMLProjectReportGeneratorTest, PrintWithoutAPrintHandlerFailsAfterSaving)
{
    CTempTree tree;
    CHTMLProjectReportGenerator generator;
    generator.m_strText = "<p>page</p>";
    generator.m_strOutputPath = tree.Path("print.htm");
    // The false result concerns the printing alone; the page has been written by then, as the next
    // check shows.
    EXPECT_FALSE(generator.Print());
    EXPECT_EQ(tree.Read("print.htm"), "<p>page</p>");
}

}  // namespace
