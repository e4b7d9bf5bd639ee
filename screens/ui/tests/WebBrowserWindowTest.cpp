// The window of an HTML scrolling text on a canvas under Xvfb: its web view comes from the web view module,
// which the process opens with the first view and not before; the view shows the control's text once its
// blank page is complete, and falls back to the blank page when an address cannot be shown.

#include "screens/ui/ScreenCanvasWnd.h"

#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenStaticText.h"
#include "screens/ui/ScreenController.h"
#include "screens/ui/WebBrowser2.h"

#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WebViewModule.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

namespace {

// The engine's own library, which only the module links.
bool IsWebEngineLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string strLine; std::getline(maps, strLine);)
        if (strLine.find("libwebkit2gtk") != std::string::npos)
            return true;
    return false;
}

// The web view works in processes of its own: its pages arrive through the event loop.
bool PumpUntil(const std::function<bool()>& isDone, std::chrono::seconds wait = std::chrono::seconds(20))
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        wxTheApp->Yield(true);
        if (isDone())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

class WebBrowserWindowTest : public testing::Test {
protected:
    WebBrowserWindowTest()
    {
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(30, 30), wxSize(520, 400));
        m_pCanvas =
            new CScreenCanvasWnd(m_pFrame, wxSize(CScreenController::kScreenWidth, CScreenController::kScreenHeight));
        m_pText = new CTSYCtrlScrollingText;
        m_pText->SetID(400);
        m_pText->m_Rect = CRect(10, 10, 400, 200);
        m_pText->m_IsHTML = TRUE;
        m_Screen.GetControlList().AddTail(m_pText);
    }
    ~WebBrowserWindowTest() override
    {
        m_Screen.DestroyControlWindows();
        m_pFrame->Destroy();
        wxTheApp->ProcessIdle();
    }

    void Show()
    {
        m_pCanvas->SetScreen(&m_Screen);
        m_Screen.Layout(m_pCanvas, FALSE,
                        CRect(0, 0, CScreenController::kScreenWidth, CScreenController::kScreenHeight), CPoint(0, 0));
        m_Screen.CreateControlWindows(m_pCanvas, CPoint(0, 0));
        m_pText->SetVisible(TRUE);
        m_pFrame->Show();
    }

    CWebBrowser2* Browser() const { return dynamic_cast<CWebBrowser2*>(m_pText->GetWnd()); }

    wxFrame* m_pFrame = nullptr;
    CScreenCanvasWnd* m_pCanvas = nullptr;
    CTSYScreenStaticText m_Screen;
    CTSYCtrlScrollingText* m_pText = nullptr;  // the screen's list owns it
};

}  // namespace

// Run in a process of its own, where no other test has made a view yet.
TEST(WebViewModuleTest, TheWebEngineLoadsWithTheFirstViewAndNotAtTheStart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const bool bBefore = IsWebEngineLoaded();
            auto* pFrame = new wxFrame(nullptr, wxID_ANY, "view");
            struct : IWebViewEvents {
                void OnPageLoaded(const wxString&) override {}
                void OnPageError(const wxString&) override {}
            } events;
            const bool bMade = CWebViewModule::MakeView(pFrame, "about:blank", events) != nullptr;
            std::exit((bBefore ? 1 : 0) | (bMade ? 0 : 2) | (IsWebEngineLoaded() ? 0 : 4));
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(WebBrowserWindowTest, AGivenTextIsShownOnceTheBlankPageIsComplete)
{
    m_pText->m_SpecifyType = 1;
    m_pText->SetText("<b>Read me first</b>");
    Show();
    ASSERT_NE(Browser(), nullptr);
    ASSERT_TRUE(m_pText->IsHTMLPending());
    EXPECT_TRUE(PumpUntil([this] { return !m_pText->IsHTMLPending(); }));
    EXPECT_TRUE(PumpUntil([this] { return Browser()->GetText().Find("<b>Read me first</b>") >= 0; }))
        << static_cast<const char*>(Browser()->GetText());
}

TEST_F(WebBrowserWindowTest, AnAddressThatCannotBeShownLeavesTheBlankPage)
{
    const CRecordingUserInterface ui;
    Show();
    ASSERT_NE(Browser(), nullptr);
    // The control's own text goes in once the blank page is complete: only then is the page ours.
    ASSERT_TRUE(PumpUntil([this] { return !m_pText->IsHTMLPending(); }));
    ASSERT_TRUE(Browser()->LoadHTML("<p>before</p>"));
    ASSERT_TRUE(PumpUntil([this] { return Browser()->GetText().Find("before") >= 0; }));
    Browser()->Navigate("file:///no/such/folder/page.html");
    // The blank page has no source of its own; the engine's error page, which would follow it, has.
    EXPECT_TRUE(PumpUntil([this] { return Browser()->GetText().IsEmpty(); }))
        << static_cast<const char*>(Browser()->GetText());
    EXPECT_FALSE(PumpUntil([this] { return !Browser()->GetText().IsEmpty(); }, std::chrono::seconds(2)))
        << static_cast<const char*>(Browser()->GetText());
    EXPECT_TRUE(ui.Boxes().empty());
}
