#include "common/ui/ImagePreviewFileDlg.h"

#include "designer/AppProfile.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

namespace {

class ImagePreviewFileDlgTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetAppProfile(&m_Profile);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(300, 400));
        m_pFrame->Show();
    }
    void TearDown() override
    {
        m_pFrame->Destroy();
        SetAppProfile(nullptr);
    }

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

    CTempTree m_Tree;
    CAppProfile m_Profile{m_Tree.Path("AppData.ini")};
    CRecordingUserInterface m_UserInterface;
    wxFrame* m_pFrame = nullptr;
};

}  // namespace

TEST(ImagePreviewFileDlgStaticTest, DepthTexts)
{
    struct { UINT nDepth; const char* pszText; } const rows[] = {
        {1, "1 bit (Monochrome)"}, {4, "4 bit (16 Colors)"}, {8, "8 bit (256 Colors)"},
        {16, "16 bit (65536 Colors)"}, {24, "24 bit (16M Colors)"}, {32, "32 bit (4 Billion Colors)"},
        {2, "Unknown"}, {0, "Unknown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nDepth);
        EXPECT_EQ(CImagePreviewFileDlg::GetBitDepthText(row.nDepth), row.pszText);
    }
}

TEST(ImagePreviewFileDlgStaticTest, ScalePercentLetsTheTighterSideDecide)
{
    struct { int w, h, pw, ph, nPercent; } const rows[] = {
        {400, 100, 100, 80, 25},
        {100, 400, 100, 80, 20},
        {50, 40, 160, 120, 0},
        {160, 120, 160, 120, 0},
        {0, 500, 160, 120, 0},
        {161, 120, 160, 120, 99},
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
    EXPECT_EQ(dialog.GetDrawOrigin(), wxPoint(0, 45));
}

TEST_F(ImagePreviewFileDlgTest, SmallImageIsDrawnAtItsOwnSizeCentred)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    Open(dialog);
    dialog.OnFileNameChange(WriteImage("small.png", 50, 40));
    ASSERT_TRUE(dialog.HasImage());
    EXPECT_EQ(dialog.GetDisplaySize(), wxSize(50, 40));
    EXPECT_EQ(dialog.GetDrawOrigin(), wxPoint(55, 40));
}

TEST_F(ImagePreviewFileDlgTest, FileThatIsNoImageShowsNoNumbers)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(dialog);
    dialog.OnFileNameChange(WriteImage("first.png", 50, 40));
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
        pPanel->Destroy();
    }
    EXPECT_EQ(m_Profile.GetProfileInt("Prefs", "ShowImagePreview", 7), 0);

    CImagePreviewFileDlg reopened(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(reopened);
    EXPECT_FALSE(reopened.IsPreviewShown());
    EXPECT_FALSE(wxDynamicCast(pPanel->FindWindow(CImagePreviewFileDlg::ID_SHOW_PREVIEW_CHECK), wxCheckBox)->GetValue());
    EXPECT_FALSE(pPanel->FindWindow(CImagePreviewFileDlg::ID_WIDTH_TEXT)->IsShown());
}

TEST_F(ImagePreviewFileDlgTest, DoModalAsksTheSeamWithThePreviewAndGivesThePath)
{
    CImagePreviewFileDlg dialog(true, "png", "logo.png", "Images|*.png;*.bmp|All|*.*||");
    m_UserInterface.QueueFiles({"/pictures/logo.png"});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/pictures/logo.png");
    ASSERT_EQ(m_UserInterface.FileRequests().size(), 1u);
    const SFileDialogRequest& request = m_UserInterface.FileRequests()[0];
    EXPECT_TRUE(request.bOpen);
    EXPECT_EQ(request.strFilter, "Images|*.png;*.bmp|All|*.*||");
    EXPECT_EQ(request.strInitialName, "logo.png");
    EXPECT_EQ(request.pPreview, &dialog);

    m_UserInterface.QueueFiles({});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ImagePreviewFileDlgTest, PreviewPaintsTheImageInTheMiddleOfItsArea)
{
    CImagePreviewFileDlg dialog(true, "png", "", "Images|*.png||");
    wxWindow* pPanel = Open(dialog);
    m_pFrame->SetClientSize(pPanel->GetBestSize());
    dialog.OnFileNameChange(WriteImage("small.png", 50, 40));

    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/image_preview_panel.png";
    ASSERT_TRUE(SaveWindowSnapshot(*m_pFrame, strPath));
    wxImage shot(strPath, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shot.IsOk());
    wxWindow* pArea = pPanel->FindWindow(CImagePreviewFileDlg::ID_PREVIEW_AREA);
    const wxPoint area = pArea->GetScreenPosition() - m_pFrame->GetScreenPosition();
    const wxPoint centre = area + dialog.GetDrawOrigin() + wxPoint(25, 20);
    const wxPoint corner = area + wxPoint(5, 5);
    EXPECT_EQ(wxColour(shot.GetRed(centre.x, centre.y), shot.GetGreen(centre.x, centre.y), shot.GetBlue(centre.x, centre.y)),
              wxColour(200, 30, 30));
    EXPECT_NE(wxColour(shot.GetRed(corner.x, corner.y), shot.GetGreen(corner.x, corner.y), shot.GetBlue(corner.x, corner.y)),
              wxColour(200, 30, 30));
}
