// The preview pane the pages below the screen design windows are handed: the live picture window as a
// child of the page, its requests and its cache.

#include "screendesign/ui/ScreenPreviewWindowPane.h"

#include "files/ui/tests/SampleProjectFixture.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/ScreenController.h"

#include <wx/app.h>

#include <gtest/gtest.h>

namespace {

// Reaches the picture window behind the pane interface, so that tests act through the pane and
// check the window's state.
class ScreenPreviewWindowPaneTest : public CSampleProjectFixture {
protected:
    static CScreenPreviewWindow& WindowOf(IScreenPreviewPane& pane)
    {
        // The interface gives out a general window; the cast succeeds only if the pane really
        // holds a picture window.
        auto* pWindow = dynamic_cast<CScreenPreviewWindow*>(pane.GetWindow());
        EXPECT_NE(pWindow, nullptr);
        return *pWindow;
    }
    /// The requests are posted: they are answered here.
    static void Deliver() { wxTheApp->ProcessPendingEvents(); }
    // Counts from 0 in the before list. The index must be in range, since GetAt() needs a valid
    // position.
    CTSYScreenBase* Screen(int nIndex)
    {
        return static_cast<CTSYScreenBase*>(
            Doc().m_Parts.m_BeforeScreens.GetAt(Doc().m_Parts.m_BeforeScreens.FindIndex(nIndex)));
    }
};

}  // namespace

TEST_F(ScreenPreviewWindowPaneTest, ThePaneIsAPictureWindowInsideItsParent)
{
    // Made without opening a project: an empty pane needs no screen and starts with no current
    // picture.
    const std::unique_ptr<IScreenPreviewPane> pPane = CScreenPreviewWindowPane::Make(m_pFrame);
    ASSERT_NE(pPane, nullptr);
    CScreenPreviewWindow& window = WindowOf(*pPane);
    EXPECT_EQ(window.GetParent(), m_pFrame);
    EXPECT_EQ(window.GetCurrent(), nullptr);
}

TEST_F(ScreenPreviewWindowPaneTest, AShownScreenIsPicturedAndKeptUntilTheCacheIsCleared)
{
    OpenSample();
    // Screens 0 and 1 are both used below, so the sample must have at least two.
    ASSERT_GE(Doc().m_Parts.m_BeforeScreens.GetCount(), 2);
    const std::unique_ptr<IScreenPreviewPane> pPane = CScreenPreviewWindowPane::Make(m_pFrame);
    CScreenPreviewWindow& window = WindowOf(*pPane);

    pPane->ShowScreen(Screen(0));
    EXPECT_EQ(window.GetCurrent(), nullptr);  // not before the request arrives
    Deliver();
    ASSERT_NE(window.GetCurrent(), nullptr);
    // The picture remembers which screen it was made from, which tells the two screens apart.
    EXPECT_EQ(window.GetCurrent()->m_pScreen, Screen(0));
    EXPECT_EQ(window.GetCurrent()->m_nWidth, CScreenController::kScreenWidth);
    EXPECT_EQ(window.GetCurrent()->m_nHeight, CScreenController::kScreenHeight);

    pPane->ShowScreen(Screen(1));
    Deliver();
    ASSERT_NE(window.GetCurrent(), nullptr);
    EXPECT_EQ(window.GetCurrent()->m_pScreen, Screen(1));
    pPane->ShowScreen(nullptr);
    Deliver();
    EXPECT_EQ(window.GetCurrent(), nullptr);
    // Both pictures are still held: neither moving on to another screen nor showing none drops an
    // entry.
    EXPECT_EQ(window.GetCacheSize(), 2);

    pPane->ClearCache();
    // Clearing works at once, with no Deliver() in between, unlike showing a screen.
    EXPECT_EQ(window.GetCacheSize(), 0);
    pPane->ShowScreen(Screen(0));
    Deliver();
    ASSERT_NE(window.GetCurrent(), nullptr);
    // Screen 0 was pictured anew after the clearing, and the entry for screen 1 did not come back.
    EXPECT_EQ(window.GetCacheSize(), 1);
}
