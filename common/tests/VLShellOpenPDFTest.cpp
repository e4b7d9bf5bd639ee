/*
 * Checks how CVLShellOpenPDF reports the opening of a document: by its result, by GetLastErrorText
 * and, if the last argument is TRUE, in a message box. CRecordingUserInterface collects the boxes,
 * and CFakeOpener takes the place of the program that opens documents, ending with the exit code a
 * test chooses. Both are created before OpenDocument is called.
 */
#include "common/VLShellOpenPDF.h"
#include "platform/tests/FakeOpener.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"

#include <gtest/gtest.h>

namespace {

// Exit codes 3 and 4 of the opener both lead to this text.
constexpr const char* kNoViewer = "Windows cannot find a PDF file viewer on your system.\r\n"
                                  "You can download Adobe Acrobat Reader for free from:\r\n"
                                  "https://get.adobe.com/reader/";

}  // namespace

TEST(VLShellOpenPDFTest, AMissingFileIsExplainedInTheBox)
{
    CRecordingUserInterface recorder;
    CVLShellOpenPDF opener;
    // The empty title is replaced by "PDF Document" in the box; the stored error text holds the
    // reason alone, without that heading.
    EXPECT_FALSE(opener.OpenDocument("/nonexistent/manual.pdf", "", TRUE));
    EXPECT_EQ(opener.GetLastErrorText(), "File not found: /nonexistent/manual.pdf");
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].strText,
              "Failed to open PDF Document:\r\n\r\nFile not found: /nonexistent/manual.pdf");
    EXPECT_EQ(recorder.Boxes()[0].strCaption, "Error");
    EXPECT_EQ(recorder.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
}

TEST(VLShellOpenPDFTest, FailuresOfTheViewerAreWordedForDocuments)
{
    CTempTree tree;
    // The file has to exist, because a missing one is reported before an exit code could matter.
    const CString strPath = tree.Write("manual.pdf", "%PDF-1.4");
    CFakeOpener fake;
    struct {
        int nExitCode;
        const char* pszText;
    } const rows[] = {
        {3, kNoViewer},
        {4, kNoViewer},
        {5, "You do not have access permission to open that file."},
        {2, "The specified file was not found."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nExitCode);
        // A new recorder for each row, so a box from an earlier row cannot be counted for this
        // one.
        CRecordingUserInterface recorder;
        fake.ExitWith(row.nExitCode);
        CVLShellOpenPDF opener;
        EXPECT_FALSE(opener.OpenDocument(strPath, "User Guide", FALSE));
        EXPECT_EQ(opener.GetLastErrorText(), row.pszText);
        // With FALSE no box appears, but the error text is set all the same and the caller can
        // show it.
        EXPECT_TRUE(recorder.Boxes().empty());
    }
    CRecordingUserInterface recorder;
    fake.ExitWith(3);
    CVLShellOpenPDF opener;
    EXPECT_FALSE(opener.OpenDocument(strPath, "User Guide", TRUE));
    ASSERT_EQ(recorder.Boxes().size(), 1u);
    EXPECT_EQ(recorder.Boxes()[0].strText, CString("Failed to open User Guide:\r\n\r\n") + kNoViewer);
}

TEST(VLShellOpenPDFTest, ASuccessKeepsThePreviousErrorText)
{
    CRecordingUserInterface recorder;
    CTempTree tree;
    const CString strPath = tree.Write("my manual.pdf", "%PDF-1.4");
    CFakeOpener fake;
    CVLShellOpenPDF opener;
    // This failure leaves an error text behind for the successful call that follows.
    EXPECT_FALSE(opener.OpenDocument(tree.Path("missing.pdf"), "", FALSE));
    EXPECT_TRUE(opener.OpenDocument(strPath, "", TRUE));
    // There is one line, so the path with its blank arrived as a single argument.
    EXPECT_EQ(fake.Arguments(), strPath.Str() + "\n");
    // The text does not tell whether the last call failed; the return value must be checked first.
    EXPECT_EQ(opener.GetLastErrorText(), "File not found: " + tree.Path("missing.pdf"));
    EXPECT_TRUE(recorder.Boxes().empty());
}
