/*
 * Compares pictures of screens captured without showing them against the same screens shown in a
 * real preview window and grabbed from the desktop. The shared check captures a screen, verifies
 * depth and size, then shows a copy of it and compares the two images within a rendering
 * tolerance. It runs over the screens of the sample and of a new project, and the sample is saved
 * before and after to show that capturing leaves the document unchanged. Further tests write
 * pictures of screen kinds to disk and follow the preview window's cache, whose changes after
 * ShowScreen() are checked once pending events have run.
 */
#include "screendesign/ui/GetScreenShotInvisible.h"

#include "common/ISImageEx.h"
#include "common/ui/WxImageConversion.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/ScreenGrab.h"
#include "platform/ui/wx/tests/support/ImageCompare.h"
#include "platform/ui/wx/tests/support/WholeFile.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/ScreenFactory.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/ScreenCanvasWnd.h"
#include "screens/ui/ScreenController.h"

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Gathers the before list first and then the after list. The pointers still belong to the
// document, so they are usable only while it keeps those screens.
std::vector<CTSYScreenBase*> AllScreens(CDesignDoc& doc)
{
    std::vector<CTSYScreenBase*> screens;
    for (CObList* pList : {&doc.m_Parts.m_BeforeScreens, &doc.m_Parts.m_AfterScreens})
        for (auto* pScreen : ObjectsOf<CTSYScreenBase>(*pList))
            screens.push_back(pScreen);
    return screens;
}

// The preview window of a copy of the screen shown on the desktop, its canvas grabbed from the screen.
wxImage GrabShownPreview(CDesignDoc& doc, CTSYScreenBase& screen, wxWindow* pParent)
{
    // Declared ahead of the list and the controller, so it is destroyed after them; the list holds
    // just the raw pointer.
    std::unique_ptr<CTSYScreenBase> pCopy = doc.MakePreviewCopy(screen, false);
    CObList screens;
    screens.AddTail(pCopy.get());
    CScreenController controller;
    controller.Run(screens, pParent, CString(), TRUE);
    // The grab reads desktop pixels, so the window is put at a fixed place near the corner first.
    controller.GetWindow()->Move(20, 20);
    controller.GetWindow()->Show();
    // Showing a window does not paint it at once; the event loop needs turns before the pixels are
    // on the desktop.
    YieldTurns(30, 5);
    wxImage grabbed;
    // The canvas rectangle leaves out the rest of the preview window, so the grabbed area is what
    // the capture is compared with.
    EXPECT_TRUE(GrabScreenArea(controller.GetCanvasWnd()->GetScreenRect(), grabbed));
    controller.ClosePreview();
    return grabbed;
}

class GetScreenShotInvisibleTest : public CSampleProjectFixture {
protected:
    // Fatal assertions in here end this helper but not the calling loop, so the remaining screens
    // are still checked. The trace names the screen that failed.
    void ExpectCaptureMatchesTheShownPreview(CTSYScreenBase& screen)
    {
        SCOPED_TRACE(static_cast<const char*>(screen.m_Name));
        CISImageEx picture;
        CGetScreenShotInvisible::Capture(m_pFrame, &screen, picture);
        ASSERT_TRUE(picture.HasImage());
        EXPECT_EQ(picture.GetBitDepth(), 24u);
        EXPECT_EQ(picture.GetWidth(), CScreenController::kScreenWidth);
        EXPECT_EQ(picture.GetHeight(), CScreenController::kScreenHeight);
        const wxImage captured = ToWxImage(picture);
        const wxImage grabbed = GrabShownPreview(Doc(), screen, m_pFrame);
        const SImageDifference difference = CompareImages(captured, grabbed);
        // The match is by tolerance, not exact; on failure the message gives the number of
        // differing pixels and the largest channel difference.
        EXPECT_TRUE(IsWithinRenderTolerance(difference, captured))
            << difference.nDifferingPixels << " pixels differ, by up to " << difference.nMaxChannelDelta;
    }
};

}  // namespace

TEST_F(GetScreenShotInvisibleTest, EverySampleScreenCapturesAsThePreviewShowsItAndTheProjectStays)
{
    OpenSample();
    // Saved before the first capture, as the reference for the byte comparison at the end.
    const CString strBefore = m_Tree.Path("before.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strBefore));
    const std::vector<CTSYScreenBase*> screens = AllScreens(Doc());
    ASSERT_FALSE(screens.empty());
    for (CTSYScreenBase* pScreen : screens)
        ExpectCaptureMatchesTheShownPreview(*pScreen);
    // The capturing mark has to be back at 0 once the captures are done.
    EXPECT_EQ(Doc().m_bCapturingScreen, 0);
    const CString strAfter = m_Tree.Path("after.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strAfter));
    // Equal bytes in both files show that no capture left a change that reaches the saved project.
    EXPECT_EQ(ReadWholeFile(strBefore.GetString()), ReadWholeFile(strAfter.GetString()));
}

TEST_F(GetScreenShotInvisibleTest, EveryScreenOfANewProjectCapturesAsThePreviewShowsIt)
{
    ASSERT_TRUE(Doc().OnNewDocument());
    for (CTSYScreenBase* pScreen : AllScreens(Doc()))
        ExpectCaptureMatchesTheShownPreview(*pScreen);
}

// A picture of every kind for a person to look at, in the sample's look.
TEST_F(GetScreenShotInvisibleTest, EveryScreenKindRendersOffTheDesktop)
{
    OpenSample();
    const CTSYScreenBase* pStyleScreen = AllScreens(Doc()).front();
    // Kind values are walked in steps of 5 from the static text kind up to the custom kind; a
    // value the factory cannot create stops the test at the null check.
    for (int nKind = SCREEN_KIND_STATIC_TEXT; nKind <= SCREEN_KIND_CUSTOM; nKind += 5) {
        SCOPED_TRACE(nKind);
        std::unique_ptr<CTSYScreenBase> pScreen(CreateScreenByType(static_cast<UINT>(nKind)));
        ASSERT_NE(pScreen, nullptr);
        // The new screen is not part of the document, so it is given a style, the project's
        // languages and its message ids here before it can be pictured.
        pScreen->m_StyleData = pStyleScreen->m_StyleData;
        pScreen->SyncLanguages(Doc().m_Parts.m_Languages);
        pScreen->AddItemMessageIDs();
        CISImageEx picture;
        CGetScreenShotInvisible::Capture(m_pFrame, pScreen.get(), picture);
        ASSERT_TRUE(picture.HasImage());
        const wxString strPath = wxString::Format("%s/screenshots/screen-%d.png", TESSALY_BINARY_DIR, nKind);
        // wxPATH_MKDIR_FULL creates missing parent folders too, so the picture can be saved in a
        // new build folder.
        wxFileName::Mkdir(wxFileName(strPath).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(ToWxImage(picture).SaveFile(strPath, wxBITMAP_TYPE_PNG));
    }
}

TEST_F(GetScreenShotInvisibleTest, ThePreviewWindowRendersAScreenOnceAndFitsItsPicture)
{
    OpenSample();
    std::vector<CTSYScreenBase*> screens = AllScreens(Doc());
    // A child of the frame, which deletes it; the test must not delete it as well.
    auto* pWindow = new CScreenPreviewWindow(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(260, 200));
    pWindow->ShowScreen(screens[0]);
    // ShowScreen() is followed by the pending events before the result is read, since the picture
    // arrives with them.
    wxTheApp->ProcessPendingEvents();
    ASSERT_NE(pWindow->GetCurrent(), nullptr);
    // The picture data keep the full screen width although the window itself is just 260 by 200.
    EXPECT_EQ(pWindow->GetCurrent()->m_nWidth, CScreenController::kScreenWidth);
    // Kept to tell a cached picture from a new one: the same address later means that the entry
    // was reused.
    const CScreenPreviewData* pFirst = pWindow->GetCurrent();
    pWindow->ShowScreen(nullptr);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(pWindow->GetCurrent(), nullptr);
    EXPECT_EQ(pWindow->GetCacheSize(), 1);  // showing nothing keeps the cache
    pWindow->ShowScreen(screens[0]);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(pWindow->GetCurrent(), pFirst);  // not rendered again
    EXPECT_EQ(pWindow->GetCacheSize(), 1);
    pWindow->RemoveCurrent();
    // RemoveCurrent() takes the entry out of the cache, unlike ShowScreen(nullptr), which left the
    // count at 1.
    EXPECT_EQ(pWindow->GetCacheSize(), 0);
    pWindow->ShowScreen(screens[1]);
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(pWindow->GetCacheSize(), 1);
    pWindow->ClearCache();
    // Clearing the cache also drops the current picture, without waiting for pending events.
    EXPECT_EQ(pWindow->GetCurrent(), nullptr);
    EXPECT_EQ(pWindow->GetCacheSize(), 0);
}
