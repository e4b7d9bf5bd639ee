// Renders the colour and font grid items, a scrolled canvas and the image preview panel into one PNG for a
// person to look at.

#include "common/ui/CanvasScroller.h"
#include "common/ui/ImagePreviewFileDlg.h"
#include "common/ui/VLPropertyGridItemColor.h"
#include "common/ui/VLPropertyGridItemFont.h"
#include "common/ui/tests/ScriptedFontServices.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "shell/AppProfile.h"

#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

// A canvas with a numbered grid, painted offset by the scroll position.
class CGridCanvas : public wxWindow {
public:
    // The two scroll styles give the window the native scroll bars in both directions.
    explicit CGridCanvas(wxWindow* pParent)
        : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxSize(320, 240), wxHSCROLL | wxVSCROLL | wxBORDER_SUNKEN)
    {
        SetBackgroundColour(*wxWHITE);
        m_Scroller.AttachWnd(this);
        // Keeps the scroller in step with the window's size; Skip lets the default size handling
        // run as well.
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            m_Scroller.OnSize();
            event.Skip();
        });
        Bind(wxEVT_PAINT, &CGridCanvas::OnPaint, this);
    }
    CCanvasScroller m_Scroller;

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        const wxPoint origin = m_Scroller.ScrollPosition();
        // Moves the origin up and left by the scroll position, so the code below draws in canvas
        // coordinates. At position (60, 60) the rectangle at (250, 150) appears at (190, 90) in
        // the window.
        dc.SetDeviceOrigin(-origin.x, -origin.y);
        dc.SetPen(*wxLIGHT_GREY_PEN);
        // The bound is included so that the closing line at the far edge is drawn too: a width of
        // 900 gives ten lines, at 0 to 900. The labels below stop before the edge and fill nine
        // columns.
        for (int x = 0; x <= m_Scroller.DisplaySize().x; x += 100)
            dc.DrawLine(x, 0, x, m_Scroller.DisplaySize().y);
        for (int y = 0; y <= m_Scroller.DisplaySize().y; y += 100)
            dc.DrawLine(0, y, m_Scroller.DisplaySize().x, y);
        for (int x = 0; x < m_Scroller.DisplaySize().x; x += 100)
            for (int y = 0; y < m_Scroller.DisplaySize().y; y += 100)
                dc.DrawText(wxString::Format("%d,%d", x, y), x + 4, y + 4);
        dc.SetBrush(*wxBLUE_BRUSH);
        dc.DrawRectangle(250, 150, 120, 80);
    }
};

}  // namespace

TEST(GridItemsAndCanvasSnapshotTest, RendersGridItemsAScrolledCanvasAndTheImagePreview)
{
    CScriptedFontServices services;
    CTempTree tree;
    CAppProfile profile(tree.Path("AppData.ini"));
    // The profile is a local, so it is taken out again at the end of the test, before it goes out
    // of scope.
    SetAppProfile(&profile);
    wxImage picture(400, 200);
    picture.SetRGB(wxRect(0, 0, 400, 200), 40, 160, 60);
    // A yellow block over the middle half of the green picture makes a wrong scale or a shifted
    // preview easy to see.
    picture.SetRGB(wxRect(100, 50, 200, 100), 250, 220, 40);
    const CString strPicture = tree.Path("picture.png");
    ASSERT_TRUE(picture.SaveFile(ToWx(strPicture), wxBITMAP_TYPE_PNG));
    // The grid items get the addresses of these variables and of the font below.
    COLORREF textColor = 0;
    COLORREF backColor = 0;
    CVLFont headingFont;
    headingFont.m_FaceName = "DejaVu Sans";
    headingFont.m_Height = -21;

    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Grid items and canvas", wxDefaultPosition, wxSize(900, 320));
    auto* pSizer = new wxBoxSizer(wxHORIZONTAL);
    auto* pGrid = new wxPropertyGrid(pFrame, wxID_ANY, wxDefaultPosition, wxSize(360, 280));
    pGrid->Append(new wxPropertyCategory("Style"));
    pGrid->Append(new CVLPropertyGridItemColor("Text colour", RGB(255, 128, 64), &textColor));
    pGrid->Append(new CVLPropertyGridItemColor("Background", RGB(0, 0, 255), &backColor));
    pGrid->Append(new CVLPropertyGridItemFont("Heading font", &headingFont));
    pSizer->Add(pGrid, wxSizerFlags(1).Expand().Border());
    auto* pCanvas = new CGridCanvas(pFrame);
    pSizer->Add(pCanvas, wxSizerFlags(1).Expand().Border());
    CImagePreviewFileDlg preview(true, "png", "", "Images|*.png||");
    pSizer->Add(preview.CreatePreviewWindow(pFrame), wxSizerFlags().Border());
    // The labels and the preview area must exist before a file is named, so the window is created
    // first.
    preview.OnFileNameChange(strPicture);
    pFrame->SetSizer(pSizer);
    pFrame->Show();
    pFrame->Layout();
    // The canvas gets its display size after Layout has given the window its real size, and the
    // scrolling comes last because it needs a range to move in. One line step each way leads to
    // the (60, 60) checked below.
    pCanvas->m_Scroller.SetDisplaySize(900, 700);
    pCanvas->m_Scroller.OnHScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);
    pCanvas->m_Scroller.OnVScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);

    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/grid_items_and_canvas.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pFrame, strPath));
    wxImage image(strPath, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    // The picture covers the whole frame with its decorations, not just the client area.
    EXPECT_EQ(image.GetSize(), pFrame->GetScreenRect().GetSize());
    EXPECT_EQ(pCanvas->m_Scroller.ScrollPosition(), wxPoint(60, 60));
    // 400 x 200 in an area of 160 x 120: the width allows 40 percent and the height 60, so 40
    // percent decides and gives 160 x 80.
    EXPECT_EQ(preview.GetDisplaySize(), wxSize(160, 80));
    pFrame->Hide();  // a last visible frame stays on the screen until the next idle time
    pFrame->Destroy();
    SetAppProfile(nullptr);
}
