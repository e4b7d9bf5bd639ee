/*
 * Tests the file dialog with an image preview, both its static helpers and the panel it creates
 * inside a window. The fixture supplies a temporary folder for the pictures, a profile that keeps
 * the preview switch, and a recording user interface that stands in for the system's file dialog.
 * Most tests create the panel first, then name a file through OnFileNameChange, and read the
 * result from the labels and the dialog's getters. The last one draws the preview into a bitmap
 * and looks at single pixels.
 */
#include "common/ui/ImagePreviewFileDlg.h"

#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/AppProfile.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

namespace {

class ImagePreviewFileDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Installed before a dialog is built, since the preview switch is kept in the profile.
        SetAppProfile(&m_Profile);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(300, 400));
        m_pFrame->Show();
    }
    void TearDown() override
    {
        m_pFrame->Hide();  // a last visible frame stays on the screen until the next idle time
        m_pFrame->Destroy();
        SetAppProfile(nullptr);
    }

    // Writes a PNG in one solid colour to the test's folder and returns its path. The colour is
    // what the painting test looks for.
    CString WriteImage(const char* pszName, int nWidth, int nHeight)
    {
        wxImage image(nWidth, nHeight);
        image.SetRGB(wxRect(0, 0, nWidth, nHeight), 200, 30, 30);
        const CString strPath = m_Tree.Path(pszName);
        EXPECT_TRUE(image.SaveFile(ToWx(strPath), wxBITMAP_TYPE_PNG));
        return strPath;
    }

    wxWindow* Open(CImagePreviewFileDlg& dialog) { return dialog.CreatePreviewWindow(m_pFrame); }
    static wxString Text(wxWindow* pPanel, int nId) { return pPanel->FindWindow(nId)->GetLabel(); }
    // Acts as a user's click on the check box would. SetValue changes the box without sending an
    // event, so the event is built and sent by hand with the same state.
    static void ClickShowPreview(wxWindow* pPanel, bool bChecked)
    {
        auto* pCheck = wxDynamicCast(pPanel->FindWindow(CImagePreviewFileDlg::ID_SHOW_PREVIEW_CHECK), wxCheckBox);
        ASSERT_NE(pCheck, nullptr);
        pCheck->SetValue(bChecked);
        wxCommandEvent click(wxEVT_CHECKBOX, pCheck->GetId());
        click.SetEventObject(pCheck);
        click.SetInt(bChecked ? 1 : 0);
        pCheck->ProcessWindowEvent(click);
    }

    // The order matters: the profile's path comes from the folder, so the folder has to be
    // constructed first.
    CTempTree m_Tree;
    CAppProfile m_Profile{m_Tree.Path("AppData.ini")};
    CRecordingUserInterface m_UserInterface;
    wxFrame* m_pFrame = nullptr;
};

}  // namespace

TEST(ImagePreviewFileDlgStaticTest, DepthTexts)
{
    struct {
        // Depths with no text of their own, such as 2 and 0, come out as Unknown.
        UINT nDepth;
        const char* pszText;
    } const rows[] = {
        {1, "1 bit (Monochrome)"},
        {4, "4 bit (16 Colors)"},
        {8, "8 bit (256 Colors)"},
        {16, "16 bit (65536 Colors)"},
        {24, "24 bit (16M Colors)"},
        {32, "32 bit (4 Billion Colors)"},
        {2, "Unknown"},
        {0, "Unknown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nDepth);
        EXPECT_EQ(CImagePreviewFileDlg::GetBitDepthText(row.nDepth), row.pszText);
    }
}

TEST(ImagePreviewFileDlgStaticTest, ScalePercentLetsTheTighterSideDecide)
{
    struct {
        // Image size, area size and the expected percentage. 0 means no shrinking: the image fits,
        // or a side is zero. For 100 x 400 in 100 x 80 the width would allow 100 percent but the
        // height only 20, so 20 wins. For 161 in 160 the quotient 99.4 is cut to 99.
        int w, h, pw, ph, nPercent;
    } const rows[] = {
        {400, 100, 100, 80, 25}, {100, 400, 100, 80, 20}, {50, 40, 160, 120, 0},
        {160, 120, 160, 120, 0}, {0, 500, 160, 120, 0},   {161, 120, 160, 120, 99},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.w << "x" << row.h << " in " << row.pw << "x" << row.ph);
        EXPECT_EQ(CImagePreviewFileDlg::GetScalePercent(row.w, row.h, row.pw, row.ph), row.nPercent);
    }
}

TEST_F(ImagePreviewFileDlgTest, LargeImageIsShrunkToFitAndCentred)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(dialog);
    dialog.OnFileNameChange(WriteImage("wide.png", 640, 120));

    ASSERT_TRUE(dialog.HasImage());
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_WIDTH_TEXT), "Width: 640");
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_HEIGHT_TEXT), "Height: 120");
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_DEPTH_TEXT), "24 bit (16M Colors)");
    // 25 percent of 641 x 121.
    EXPECT_EQ(dialog.GetDisplaySize(), wxSize(160, 30));
    // What is left over is halved: (160 - 160) / 2 = 0 across and (120 - 30) / 2 = 45 down.
    EXPECT_EQ(dialog.GetDrawOrigin(), wxPoint(0, 45));
}

TEST_F(ImagePreviewFileDlgTest, SmallImageIsDrawnAtItsOwnSizeCentred)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    Open(dialog);
    dialog.OnFileNameChange(WriteImage("small.png", 50, 40));
    ASSERT_TRUE(dialog.HasImage());
    EXPECT_EQ(dialog.GetDisplaySize(), wxSize(50, 40));
    // An image that fits is not enlarged; it is placed at (160 - 50) / 2 = 55 and (120 - 40) / 2 =
    // 40.
    EXPECT_EQ(dialog.GetDrawOrigin(), wxPoint(55, 40));
}

TEST_F(ImagePreviewFileDlgTest, FileThatIsNoImageShowsNoNumbers)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(dialog);
    // A good image comes first, so the test also shows that its numbers are cleared when the next
    // file cannot be read.
    dialog.OnFileNameChange(WriteImage("first.png", 50, 40));
    // The name ends in png but the content is text, so the extension alone does not make it an
    // image.
    dialog.OnFileNameChange(m_Tree.Write("notes.png", "plain text, not a picture"));

    EXPECT_FALSE(dialog.HasImage());
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_WIDTH_TEXT), "Width:");
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_HEIGHT_TEXT), "Height:");
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_DEPTH_TEXT), "");
}

TEST_F(ImagePreviewFileDlgTest, PreviewSwitchedOffLoadsNothingUntilSwitchedOn)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(dialog);
    ClickShowPreview(pPanel, false);
    EXPECT_FALSE(pPanel->FindWindow(CImagePreviewFileDlg::ID_PREVIEW_AREA)->IsShown());

    // The file name is still remembered while the preview is off: switching it on below loads this
    // file without a second OnFileNameChange.
    dialog.OnFileNameChange(WriteImage("small.png", 50, 40));
    EXPECT_FALSE(dialog.HasImage());
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_WIDTH_TEXT), "Width:");

    ClickShowPreview(pPanel, true);
    EXPECT_TRUE(pPanel->FindWindow(CImagePreviewFileDlg::ID_PREVIEW_AREA)->IsShown());
    EXPECT_TRUE(dialog.HasImage());
    EXPECT_EQ(Text(pPanel, CImagePreviewFileDlg::ID_WIDTH_TEXT), "Width: 50");
}

TEST_F(ImagePreviewFileDlgTest, SwitchSurvivesClosingAndReopening)
{
    {
        CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
        wxWindow* pPanel = Open(dialog);
        EXPECT_TRUE(dialog.IsPreviewShown());
        ClickShowPreview(pPanel, false);
        // The panel is a child of the fixture's frame, so it is removed here, while its dialog
        // still exists.
        pPanel->Destroy();
    }
    // The default of 7 differs from both switch states, so a result of 0 proves that the value was
    // really stored.
    EXPECT_EQ(m_Profile.GetProfileInt("Prefs", "ShowImagePreview", 7), 0);

    CImagePreviewFileDlg reopened(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(reopened);
    EXPECT_FALSE(reopened.IsPreviewShown());
    EXPECT_FALSE(
        wxDynamicCast(pPanel->FindWindow(CImagePreviewFileDlg::ID_SHOW_PREVIEW_CHECK), wxCheckBox)->GetValue());
    // With the switch off, the labels are hidden along with the picture.
    EXPECT_FALSE(pPanel->FindWindow(CImagePreviewFileDlg::ID_WIDTH_TEXT)->IsShown());
}

TEST_F(ImagePreviewFileDlgTest, DoModalAsksTheSeamWithThePreviewAndGivesThePath)
{
    CImagePreviewFileDlg dialog(true, "png", "logo.png", "Images|*.png;*.bmp|All|*.*||");
    // Queues the answer for the next file request, so DoModal returns at once without a real
    // dialog.
    m_UserInterface.QueueFiles({"/pictures/logo.png"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/pictures/logo.png");
    ASSERT_EQ(m_UserInterface.FileRequests().size(), 1u);
    const SFileDialogRequest& request = m_UserInterface.FileRequests()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.strFilter, "Images|*.png;*.bmp|All|*.*||");
    EXPECT_EQ(request.strInitialName, "logo.png");
    // The dialog passes itself as the preview, and the one asked is expected to call back to this
    // very object.
    EXPECT_EQ(request.pPreview, &dialog);

    // An empty answer stands for a cancelled dialog.
    m_UserInterface.QueueFiles({});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ImagePreviewFileDlgTest, PreviewPaintsTheImageInTheMiddleOfItsArea)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    Open(dialog);
    dialog.OnFileNameChange(WriteImage("small.png", 50, 40));

    wxBitmap bitmap(CImagePreviewFileDlg::kPreviewWidth, CImagePreviewFileDlg::kPreviewHeight, 24);
    {
        // The inner block ends the drawing context before the bitmap is converted, because a
        // bitmap should not be read while it is still selected into one.
        wxMemoryDC dc(bitmap);
        // White around the image makes it possible to tell its edge pixels from the background.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dialog.DrawPreview(dc);
    }
    const wxImage drawn = bitmap.ConvertToImage();
    auto colourAt = [&drawn](int x, int y) {
        // Gives the colour as hex text, which also reads well in a failure message: the red of
        // WriteImage, 200, 30, 30, is #C81E1E.
        return wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)).GetAsString(wxC2S_HTML_SYNTAX);
    };
    // 50 x 40 centred in 160 x 120: from (55, 40) to (104, 79).
    EXPECT_EQ(colourAt(55, 40), "#C81E1E");
    EXPECT_EQ(colourAt(104, 79), "#C81E1E");
    // The pixels just left of, right of and above the image must still be background, which
    // catches an offset of one.
    EXPECT_EQ(colourAt(54, 40), "#FFFFFF");
    EXPECT_EQ(colourAt(105, 79), "#FFFFFF");
    EXPECT_EQ(colourAt(80, 39), "#FFFFFF");
}
