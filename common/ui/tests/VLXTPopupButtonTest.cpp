/*
 * Drives the custom-drawn buttons and the hyperlink label with made-up mouse events and checks
 * their state, their drawing and the commands they send. A shared fixture supplies a frame whose
 * panel catches those commands and stores them for the tests to compare. Events are handled at
 * once, so no event loop has to run. Image buttons are judged by pixels of the face they render,
 * and the text buttons also by what they tell the accessibility layer.
 */
#include "common/ui/VLXTPopupButton.h"
#include "common/ui/PopupMenuButton.h"
#include "common/ui/VLISImageButton.h"
#include "common/ui/VLStaticHyperlink.h"

#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <gtk/gtk.h>

namespace {

// A frame whose panel counts the commands its children send.
class CButtonFrameTest : public testing::Test {
protected:
    // The handlers sit on the panel, not on the buttons, so a click is counted when the command
    // event has travelled up from the child that sent it.
    CButtonFrameTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "buttons", wxPoint(0, 0), wxSize(400, 200));
        m_pPanel = new wxPanel(m_pFrame);
        m_pPanel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { m_Clicks.push_back(event.GetId()); });
        // The arrow message carries the click point in two fields, x in GetInt and y in
        // GetExtraLong; it is put back together as a point here.
        m_pPanel->Bind(EVT_POPUPMENUBUTTON_ARROW, [this](wxCommandEvent& event) {
            m_Arrows.push_back(wxPoint(event.GetInt(), static_cast<int>(event.GetExtraLong())));
        });
    }
    // Destroying the frame also destroys the panel and the buttons made on it, which is why the
    // tests make buttons with new and do not delete them.
    ~CButtonFrameTest() override { m_pFrame->Destroy(); }

    // Hands the event straight to the window's handler, without moving the real pointer. The point
    // is relative to the window itself, so one beyond its size stands for a pointer outside it.
    static void Mouse(wxWindow& window, wxEventType type, const wxPoint& point)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }

    wxFrame* m_pFrame = nullptr;
    wxPanel* m_pPanel = nullptr;
    std::vector<int> m_Clicks;
    std::vector<wxPoint> m_Arrows;
};

constexpr int kButtonId = 7001;

// A picture of one colour.
void FillPicture(CISImageEx& picture, int nWidth, int nHeight, COLORREF colour)
{
    // ASSERT_EQ may only be used in a function that returns void, hence the picture is filled
    // through a reference instead of being returned. Both calls report success as 0.
    ASSERT_EQ(picture.Create(nWidth, nHeight, 24), 0u);
    ASSERT_EQ(picture.Fill(colour), 0u);
}

// Reads one pixel of the face the button would draw in its present state, so the tests need no
// repaint and no screen picture.
wxColour FacePixel(CVLISImageButton& button, int x, int y)
{
    const wxImage face = button.RenderFace().ConvertToImage();
    return wxColour(face.GetRed(x, y), face.GetGreen(x, y), face.GetBlue(x, y));
}

}  // namespace

TEST_F(CButtonFrameTest, PopupButtonPressedDrawsItsArrowOffsetAndClicksOnRelease)
{
    auto* pButton = new CVLXTPopupButton(m_pPanel, kButtonId, "Add");
    pButton->SetSize(wxSize(90, 28));
    // Taken before the press as the baseline: the pushed arrow is checked as an offset of one
    // pixel right and one down, not against fixed coordinates.
    const auto normal = pButton->ArrowLines();
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    EXPECT_TRUE(pButton->IsPushed());
    const auto pushed = pButton->ArrowLines();
    ASSERT_EQ(pushed.size(), normal.size());
    EXPECT_EQ(pushed[0].nY, normal[0].nY + 1);
    EXPECT_EQ(pushed[0].nLeft, normal[0].nLeft + 1);
    EXPECT_TRUE(m_Clicks.empty());
    // The press alone sent nothing; the command comes with the release inside the button.
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(10, 10));
    EXPECT_FALSE(pButton->IsPushed());
    EXPECT_EQ(m_Clicks, std::vector<int>{kButtonId});
}

// A screen reader, and a test that drives the program as a user, find the button by the text it shows.
TEST_F(CButtonFrameTest, PopupButtonsReadAsPushButtonsWithTheirText)
{
    // The rows cover a label with no mnemonic, one with the ampersand inside the word and one with
    // it in front. The accessible name must come without it: "Ad&vanced" reads as "Advanced".
    struct SRow {
        const char* pszLabel;
        const char* pszName;
        bool bMenuButton;
    };
    const SRow rows[] = {
        {"Advanced", "Advanced", false},
        {"Ad&vanced", "Advanced", false},
        {"&Screens", "Screens", true},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszLabel);
        wxWindow* pButton = row.bMenuButton
            ? static_cast<wxWindow*>(new CPopupMenuButton(m_pPanel, kButtonId, row.pszLabel))
            : new CVLXTPopupButton(m_pPanel, kButtonId, row.pszLabel);
        // The role and name are read from the GTK widget's own accessible object, which is what
        // assistive tools see, not from the wx label.
        AtkObject* pAccessible = gtk_widget_get_accessible(pButton->GetHandle());
        EXPECT_EQ(atk_object_get_role(pAccessible), ATK_ROLE_PUSH_BUTTON);
        EXPECT_STREQ(atk_object_get_name(pAccessible), row.pszName);
        pButton->Destroy();
    }
}

TEST_F(CButtonFrameTest, PopupButtonReleasedOutsideSendsNoClick)
{
    auto* pButton = new CVLXTPopupButton(m_pPanel, kButtonId, "Add");
    pButton->SetSize(wxSize(90, 28));
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(10, 10));
    // The button is 90 wide, so x = 200 lies outside it and the release must cancel the click.
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(200, 10));
    EXPECT_TRUE(m_Clicks.empty());
    pButton->SetDownArrow(true);
    EXPECT_EQ(pButton->ArrowLines().size(), 5u);  // the down arrow
}

TEST_F(CButtonFrameTest, MenuButtonArrowClickIsReportedApartFromTheTextClick)
{
    auto* pButton = new CPopupMenuButton(m_pPanel, kButtonId, "Screens");
    pButton->SetSize(wxSize(100, 26));
    // With a width of 100, x = 92 falls in the arrow part and x = 30 in the text part. Both the
    // press and the release are made in the same part.
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(92, 12));
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(92, 12));
    EXPECT_EQ(m_Arrows, std::vector<wxPoint>{wxPoint(92, 12)});
    EXPECT_TRUE(m_Clicks.empty());

    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(30, 12));
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(30, 12));
    EXPECT_EQ(m_Arrows.size(), 1u);  // the text part sends no arrow message
    EXPECT_EQ(m_Clicks, std::vector<int>{kButtonId});
    // The two checks pin the edge of the arrow area: it begins at x = 85, which leaves the
    // rightmost 15 pixels of a button 100 wide.
    EXPECT_TRUE(pButton->IsInArrowArea(wxPoint(85, 0)));
    EXPECT_FALSE(pButton->IsInArrowArea(wxPoint(84, 0)));
}

TEST_F(CButtonFrameTest, ImageButtonFollowsHoverPressAndRelease)
{
    auto* pButton = new CVLISImageButton(m_pPanel, kButtonId, wxPoint(20, 30));
    // Each state gets a picture of its own colour, so one pixel is enough to tell which picture
    // was drawn.
    FillPicture(pButton->m_Normal, 40, 20, RGB(0, 0, 200));
    FillPicture(pButton->m_Pressed, 40, 20, RGB(200, 0, 0));
    // Needed after the picture members are filled directly: the button then takes its size, 40 by
    // 20, from the normal picture.
    pButton->PicturesChanged();
    EXPECT_EQ(pButton->GetRect(), wxRect(20, 30, 40, 20));  // sized to the picture, position kept

    Mouse(*pButton, wxEVT_MOTION, wxPoint(5, 5));
    EXPECT_EQ(pButton->GetState(), IMAGEBUTTON_HOVER);
    EXPECT_TRUE(pButton->IsPollRunning());
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    EXPECT_EQ(pButton->GetState(), IMAGEBUTTON_PRESSED);
    EXPECT_EQ(FacePixel(*pButton, 3, 3), wxColour(200, 0, 0));
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(5, 5));
    // The release returns the button to normal, not to hover, although the last point is still
    // inside it; a later motion would be needed to hover again.
    EXPECT_EQ(pButton->GetState(), IMAGEBUTTON_NORMAL);
    EXPECT_EQ(m_Clicks, std::vector<int>{kButtonId});
    EXPECT_EQ(FacePixel(*pButton, 3, 3), wxColour(0, 0, 200));
}

TEST_F(CButtonFrameTest, ImageButtonReleasedOffItselfSendsNoCommand)
{
    auto* pButton = new CVLISImageButton(m_pPanel, kButtonId, wxPoint(0, 0));
    FillPicture(pButton->m_Normal, 40, 20, RGB(0, 0, 200));
    pButton->PicturesChanged();
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    // The picture makes the button 40 wide, so x = 80 is off it. The pressed state must still be
    // cleared, even though no command goes out.
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(80, 5));
    EXPECT_EQ(pButton->GetState(), IMAGEBUTTON_NORMAL);
    EXPECT_TRUE(m_Clicks.empty());
}

TEST_F(CButtonFrameTest, DisabledImageButtonIgnoresTheMouse)
{
    auto* pButton = new CVLISImageButton(m_pPanel, kButtonId, wxPoint(0, 0));
    FillPicture(pButton->m_Normal, 40, 20, RGB(0, 0, 200));
    pButton->PicturesChanged();
    pButton->SetState(IMAGEBUTTON_DISABLED);
    // A full move, press and release, the sequence that sends a command from an enabled button,
    // must leave the disabled state as it is.
    Mouse(*pButton, wxEVT_MOTION, wxPoint(5, 5));
    Mouse(*pButton, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    Mouse(*pButton, wxEVT_LEFT_UP, wxPoint(5, 5));
    EXPECT_EQ(pButton->GetState(), IMAGEBUTTON_DISABLED);
    EXPECT_TRUE(m_Clicks.empty());
}

TEST_F(CButtonFrameTest, ImageButtonWithoutAHoverPictureShowsOnlyTheBackgroundWhileHovered)
{
    CISImageEx background;
    // The background is 200 by 100 and the button covers 40 by 20 at (10, 10), so it lies wholly
    // inside and each of its pixels has background behind it.
    FillPicture(background, 200, 100, RGB(0, 160, 0));
    auto* pButton = new CVLISImageButton(m_pPanel, kButtonId, wxPoint(10, 10));
    FillPicture(pButton->m_Normal, 40, 20, RGB(0, 0, 200));
    pButton->m_pBackground = &background;
    pButton->PicturesChanged();
    Mouse(*pButton, wxEVT_MOTION, wxPoint(5, 5));
    ASSERT_EQ(pButton->GetState(), IMAGEBUTTON_HOVER);
    // Green is the background. Blue would mean that the button fell back to its normal picture
    // when no hover picture was set.
    EXPECT_EQ(FacePixel(*pButton, 3, 3), wxColour(0, 160, 0));
}

TEST_F(CButtonFrameTest, HyperlinkShowsAnUnderlinedCopyOfItsFont)
{
    // The panel's font is noted first, because the link starts from it: the size must match, while
    // the underline must not reach the panel's own font.
    const wxFont original = m_pPanel->GetFont();
    auto* pLink = new CVLStaticHyperlink(m_pPanel, wxID_ANY, "www.example.com");
    EXPECT_TRUE(pLink->GetFont().GetUnderlined());
    EXPECT_EQ(pLink->GetFont().GetPointSize(), original.GetPointSize());
    EXPECT_FALSE(m_pPanel->GetFont().GetUnderlined());
}
