#include "platform/ui/wx/WxUserInterface.h"

#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

TEST(WxUserInterfaceTest, WildcardDropsTheEmptyTrailingPairs)
{
    struct SRow {
        const char* pszFilter;
        const char* pszExpected;
    };
    const SRow rows[] = {
        {"Projects (*.ty8)|*.ty8|All files (*.*)|*.*||", "Projects (*.ty8)|*.ty8|All files (*.*)|*.*"},
        {"Text|*.txt", "Text|*.txt"},
        {"", ""},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszFilter);
        EXPECT_EQ(CWxUserInterface::WxWildcard(row.pszFilter), CString(row.pszExpected));
    }
}

TEST(WxUserInterfaceTest, TextsCrossTheEdgeInTheCodePage)
{
    const CString strBytes("Gr\xFC\xDF" "e \x80");  // "Grüße €" in Windows-1252
    const wxString strWide = ToWx(strBytes);
    EXPECT_EQ(strWide, wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"));
    EXPECT_EQ(FromWx(strWide), strBytes);
    EXPECT_EQ(FromWx(wxString::FromUTF8("\xE4\xB8\xAD")), CString("?"));  // no place in the page
}

TEST(WxUserInterfaceTest, ClipboardTextRoundTripsThroughTheSystemClipboard)
{
    CWxUserInterface ui;
    const CString strText("<TessalyClip>\xE9t\xE9</TessalyClip>");
    ASSERT_TRUE(ui.SetClipboardText(strText));
    CString strRead;
    ASSERT_TRUE(ui.GetClipboardText(strRead));
    EXPECT_EQ(strRead, strText);
}

TEST(WxUserInterfaceTest, NamedFormatDataJoinsTheSystemClipboardOrReplacesIt)
{
    CWxUserInterface ui;
    const std::vector<BYTE> notes = {0x02, 0x00, 0xFF, 0x80, 0x00, 0x7F};
    const std::vector<BYTE> other = {'o', 'k', 0};
    std::vector<BYTE> data;
    CString strText;
    ASSERT_TRUE(ui.SetClipboardText("kept"));
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_NOTES"));
    EXPECT_FALSE(ui.GetClipboardData("TSY_WX_NOTES", data));

    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_NOTES", notes, false));
    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_OTHER", other, false));
    ASSERT_TRUE(ui.GetClipboardText(strText));
    EXPECT_EQ(strText, "kept");
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_NOTES", data));
    EXPECT_EQ(data, notes);
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_OTHER", data));
    EXPECT_EQ(data, other);

    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_NOTES", other, false));  // replaces its own format only
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_NOTES", data));
    EXPECT_EQ(data, other);
    EXPECT_TRUE(ui.HasClipboardData("TSY_WX_OTHER"));

    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_OTHER", notes, true));
    EXPECT_FALSE(ui.GetClipboardText(strText));
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_NOTES"));
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_OTHER", data));
    EXPECT_EQ(data, notes);

    ASSERT_TRUE(ui.SetClipboardText("text"));
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_OTHER"));
}

TEST(WxUserInterfaceTest, StatusTextReachesTheFrameAndIsSkippedWithoutABar)
{
    CWxUserInterface ui;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "status");
    ui.SetStatusFrame(pFrame);
    ui.SetStatusText("no bar yet");  // must not assert
    pFrame->CreateStatusBar();
    ui.SetStatusText("Build finished");
    EXPECT_EQ(pFrame->GetStatusBar()->GetStatusText(), "Build finished");
    pFrame->Destroy();
}

TEST(WxUserInterfaceTest, NestedWaitCursorsEndWithTheOutermost)
{
    CWxUserInterface ui;
    ui.SetWaitCursor(true);
    ui.SetWaitCursor(true);
    ui.SetWaitCursor(false);
    EXPECT_TRUE(wxIsBusy());
    ui.SetWaitCursor(false);
    EXPECT_FALSE(wxIsBusy());
    ui.SetWaitCursor(false);  // an unmatched end is ignored
    EXPECT_FALSE(wxIsBusy());
}

TEST(WxUserInterfaceTest, SnapshotOfAShownWindowIsSavedAsPng)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "snapshot", wxPoint(10, 10), wxSize(240, 120));
    new wxStaticText(pFrame, wxID_ANY, "Tessaly");
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/wx_seam_snapshot.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pFrame, strPath));
    EXPECT_GT(wxFileName::GetSize(strPath), 0);
    pFrame->Destroy();
}
