// The Before Installing page over the sample: after each command that deletes screens and makes others,
// the preview shows every screen of the stage as it now is, and no picture kept from before the command
// (a new screen may stand where a deleted one stood, and the pictures are kept by screen).

#include "screendesign/ui/ScreensManagerPage.h"

#include "common/ISImageEx.h"
#include "common/ui/ManagerListCtrl.h"
#include "common/ui/WxImageConversion.h"
#include "files/ui/tests/SampleProjectFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/ScreenGrab.h"
#include "platform/ui/wx/tests/support/ImageCompare.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "screendesign/ScreenListRules.h"
#include "screendesign/ui/AddScreenGallery.h"
#include "screendesign/ui/CreateScreenDialog.h"
#include "screendesign/ui/GetScreenShotInvisible.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screendesign/ui/ScreenPropsPropertySheet.h"
#include "screendesign/ui/ScreensListCtrl.h"
#include "screendesign/ui/ScreensSheet.h"
#include "screens/TSYScreenBase.h"
#include "scripting/ui/tests/TestScriptHost.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <vector>

namespace {

class ScreensManagerPageTest : public CSampleProjectFixture {
public:  // the table's steps work the page
    void OpenPage()
    {
        OpenSample();
        m_pPage = new CScreensManagerPage(m_pFrame, "Before Installing", Doc(), m_Host, "BEFORE_INSTALLING");
        m_pPage->SetStage(&Doc().m_Parts.m_BeforeScreens, 1, 0);
        m_pFrame->Show();
        m_pFrame->Layout();
        wxTheApp->ProcessPendingEvents();
    }
    void ClosePage()
    {
        m_pPage->Destroy();
        wxTheApp->ProcessIdle();
        m_pPage = nullptr;
    }
    CScreensListCtrl& List() const { return *m_pPage->GetScreenList(); }
    CScreenPreviewWindow& Preview() const { return *m_pPage->GetPreview(); }

    /// Each screen of the stage shown once, so the preview keeps a picture of each.
    void ShowEveryScreen()
    {
        for (auto* pScreen : ObjectsOf<CTSYScreenBase>(Doc().m_Parts.m_BeforeScreens)) {
            Preview().ShowScreen(pScreen);
            wxTheApp->ProcessPendingEvents();
        }
    }
    /// Whatever the page has to paint is painted and on the display.
    void SettlePreview()
    {
        wxTheApp->ProcessPendingEvents();
        m_pFrame->Update();
        wxYield();
    }
    /// Types the text into the field after the check box of the label, as the author types a heading.
    static bool TypeAfterCheckBox(wxWindow& window, const wxString& strLabel, const wxString& strText)
    {
        const wxWindowList& children = window.GetChildren();
        for (auto it = children.begin(); it != children.end(); ++it) {
            auto* pBox = dynamic_cast<wxCheckBox*>(*it);
            auto next = std::next(it);
            if (pBox && pBox->GetLabelText() == strLabel && next != children.end())
                if (auto* pField = dynamic_cast<wxTextCtrl*>(*next)) {
                    pField->SetValue(strText);
                    return true;
                }
            if (TypeAfterCheckBox(**it, strLabel, strText))
                return true;
        }
        return false;
    }
    void SelectOnly(int nRow) const
    {
        List().DeselectAll();
        List().SelectAndFocusRow(nRow);
    }
    /// The preview's picture of each screen is the one a capture of it makes now.
    void ExpectEveryScreenShownAsItIs()
    {
        for (auto* pScreen : ObjectsOf<CTSYScreenBase>(Doc().m_Parts.m_BeforeScreens)) {
            SCOPED_TRACE(static_cast<const char*>(pScreen->m_Name));
            Preview().ShowScreen(pScreen);
            wxTheApp->ProcessPendingEvents();
            ASSERT_NE(Preview().GetCurrent(), nullptr);
            CISImageEx fresh;
            CGetScreenShotInvisible::Capture(m_pFrame, pScreen, fresh);
            ASSERT_TRUE(fresh.HasImage());
            const wxImage expected = ToWxImage(fresh);
            const SImageDifference difference = CompareImages(ToWxImage(Preview().GetCurrent()->m_Picture), expected);
            EXPECT_TRUE(difference.bSameSize && IsWithinRenderTolerance(difference, expected))
                << difference.nDifferingPixels << " pixels differ";
        }
    }

    CTestScriptHost m_Host;
    CScreensManagerPage* m_pPage = nullptr;
};

}  // namespace

TEST_F(ScreensManagerPageTest, AfterEachCommandThatMakesScreensAnewThePreviewShowsThemAsTheyAre)
{
    struct SRow {
        const char* pszCase;
        std::function<void(ScreensManagerPageTest&)> prepare;  // before the preview has its pictures
        std::function<void(ScreensManagerPageTest&)> command;
    };
    const SRow rows[] = {
        {"undo of a removal",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(0);
             t.m_pPage->RunCommand(ID_LIST_REMOVE);
         },
         [](ScreensManagerPageTest& t) { t.m_pPage->RunCommand(ID_LIST_UNDO); }},
        {"redo of a removal",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(0);
             t.m_pPage->RunCommand(ID_LIST_REMOVE);
             t.m_pPage->RunCommand(ID_LIST_UNDO);
         },
         [](ScreensManagerPageTest& t) { t.m_pPage->RunCommand(ID_LIST_REDO); }},
        {"paste after a cut",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(1);
             t.m_pPage->RunCommand(ID_LIST_CUT);
         },
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(0);
             t.m_pPage->RunCommand(ID_LIST_PASTE);
         }},
        {"add from the gallery after a removal",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(3);
             t.m_pPage->RunCommand(ID_LIST_REMOVE);
         },
         [](ScreensManagerPageTest& t) {
             AnswerModal<CAddScreenGallery>([](CAddScreenGallery& gallery) {
                 wxListBox& list = *gallery.GetScreenList();
                 list.SetSelection(wxNOT_FOUND);
                 list.SetSelection(list.FindString("Select Shortcut Folder"));
                 PressButton(gallery, wxID_OK);
             });
             t.m_pPage->RunCommand(ID_LIST_ADD);
         }},
        {"a screen of a chosen kind after a removal",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(3);
             t.m_pPage->RunCommand(ID_LIST_REMOVE);
         },
         [](ScreensManagerPageTest& t) {
             AnswerModal<CCreateScreenDialog>([](CCreateScreenDialog& dialog) {
                 dialog.GetKindList()->SetStringSelection("Static Text");
                 dialog.GetNameEdit()->ChangeValue("Made");
                 PressButton(dialog, wxID_OK);
             });
             wxKeyEvent key(wxEVT_KEY_DOWN);
             key.m_keyCode = WXK_F9;
             key.SetControlDown(true);
             key.SetEventObject(&t.List());
             t.List().ProcessWindowEvent(key);
         }},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        OpenPage();
        row.prepare(*this);
        ShowEveryScreen();
        const int nScreensBefore = static_cast<int>(Doc().m_Parts.m_BeforeScreens.GetCount());
        row.command(*this);
        wxTheApp->ProcessPendingEvents();
        EXPECT_NE(static_cast<int>(Doc().m_Parts.m_BeforeScreens.GetCount()), nScreensBefore)
            << "the command did nothing";
        // Only the screen shown since the command has a picture.
        EXPECT_LE(Preview().GetCacheSize(), 1);
        ExpectEveryScreenShownAsItIs();
        ClosePage();
    }
}

// A request still on its way when its screen is deleted must not read the screen: the newer request for
// the screen selected now is the one shown.
TEST_F(ScreensManagerPageTest, AScreenDeletedWhileItsPictureIsRequestedIsNeverPictured)
{
    struct SRow {
        const char* pszCase;
        std::function<void(ScreensManagerPageTest&)> prepare;  // done and shown before the request
        int nCommand;
    };
    const SRow rows[] = {
        {"removal", [](ScreensManagerPageTest& t) { t.SelectOnly(0); }, ID_LIST_REMOVE},
        {"cut", [](ScreensManagerPageTest& t) { t.SelectOnly(0); }, ID_LIST_CUT},
        {"undo, which makes every screen anew",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(1);
             t.m_pPage->RunCommand(ID_LIST_REMOVE);
             t.SelectOnly(0);
         },
         ID_LIST_UNDO},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        OpenPage();
        row.prepare(*this);
        wxTheApp->ProcessPendingEvents();
        Preview().ClearCache();
        auto* pDeleted = static_cast<CTSYScreenBase*>(Doc().m_Parts.m_BeforeScreens.GetHead());
        Preview().ShowScreen(pDeleted);  // as a click on its row shows it
        m_pPage->RunCommand(row.nCommand);
        wxTheApp->ProcessPendingEvents();
        const CTSYScreenBase* pSelected = m_pPage->GetSelectedScreen();
        const CScreenPreviewData* pCurrent = Preview().GetCurrent();
        EXPECT_EQ(pCurrent ? pCurrent->m_pScreen : nullptr, pSelected);
        EXPECT_EQ(Preview().GetCacheSize(), pSelected ? 1 : 0) << "a picture of the deleted screen was taken";
        ClosePage();
    }
}

// The author waits for the edited screen's new picture, not for the closed sheet's windows to go: it is on
// the display when the sheet is torn down, and the page's own paint later leaves it as it is.
TEST_F(ScreensManagerPageTest, OKInScreenPropertiesShowsTheNewPictureBeforeTheSheetIsTornDown)
{
    OpenPage();
    ShowEveryScreen();
    SelectOnly(0);
    auto* pEdited = static_cast<CTSYScreenBase*>(Doc().m_Parts.m_BeforeScreens.GetHead());
    Preview().ShowScreen(pEdited);  // as a click on its row shows it
    SettlePreview();
    wxImage before, atTearDown, settled;
    ASSERT_TRUE(GrabScreenArea(Preview().GetScreenRect(), before));
    bool bTyped = false;
    AnswerModal<CScreenPropsPropertySheet>([&](CScreenPropsPropertySheet& props) {
        bTyped = TypeAfterCheckBox(props, "Show heading:", "A heading typed in the test");
        props.Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == &props)
                (void)GrabScreenArea(Preview().GetScreenRect(), atTearDown);
            event.Skip();
        });
        PressButton(props, wxID_OK);
    });
    m_pPage->RunCommand(ID_LIST_PROPERTIES);
    ASSERT_TRUE(bTyped) << "no field holds the heading";
    ASSERT_TRUE(atTearDown.IsOk()) << "the sheet was not torn down";
    SettlePreview();
    ASSERT_TRUE(GrabScreenArea(Preview().GetScreenRect(), settled));
    EXPECT_GT(CompareImages(before, settled).nDifferingPixels, 0) << "the new heading never showed";
    EXPECT_EQ(CompareImages(atTearDown, settled).nDifferingPixels, 0);
    EXPECT_EQ(Preview().GetCacheSize(), static_cast<int>(Doc().m_Parts.m_BeforeScreens.GetCount()));
    ClosePage();
}

// Going back to a screen shown before shows its own kept picture, not the one shown last.
TEST_F(ScreensManagerPageTest, GoingBackToAScreenShowsItsOwnKeptPicture)
{
    OpenPage();
    const CObList& screens = Doc().m_Parts.m_BeforeScreens;
    ASSERT_GE(screens.GetCount(), 2);
    auto* pFirst = static_cast<CTSYScreenBase*>(screens.GetHead());
    auto* pSecond = static_cast<CTSYScreenBase*>(screens.GetAt(screens.FindIndex(1)));
    const auto shown = [this](CTSYScreenBase* pScreen) {
        Preview().ShowScreen(pScreen);
        SettlePreview();
        wxImage pixels;
        EXPECT_TRUE(GrabScreenArea(Preview().GetScreenRect(), pixels));
        return pixels;
    };
    const wxImage first = shown(pFirst);
    const wxImage second = shown(pSecond);
    const wxImage firstAgain = shown(pFirst);
    EXPECT_GT(CompareImages(first, second).nDifferingPixels, 0) << "the two screens look alike";
    EXPECT_EQ(CompareImages(first, firstAgain).nDifferingPixels, 0);
    EXPECT_EQ(Preview().GetCacheSize(), 2);
    ClosePage();
}

// The sheet opens on its first page, which hears no change of pages: its preview still shows its screen.
TEST_F(ScreensManagerPageTest, UninstallScreensOpensWithItsFirstScreenInThePreview)
{
    OpenSample();
    ASSERT_FALSE(Doc().m_Parts.m_UninstallData.m_BeforeScreens.IsEmpty());
    const CObject* pFirst = Doc().m_Parts.m_UninstallData.m_BeforeScreens.GetHead();
    CScreensSheet sheet(m_pFrame, Doc(), m_Host, true);
    bool bSeen = false;
    AnswerModal<CScreensSheet>([&bSeen, pFirst](CScreensSheet& shown) {
        bSeen = true;
        wxTheApp->ProcessPendingEvents();
        const CScreenPreviewData* pShown = shown.GetBeforePage()->GetPreview()->GetCurrent();
        EXPECT_NE(pShown, nullptr) << "the preview is blank";
        if (pShown) {
            EXPECT_EQ(pShown->m_pScreen, pFirst);
        }
        PressButton(shown, wxID_CANCEL);
    });
    EXPECT_FALSE(sheet.RunModal());
    EXPECT_TRUE(bSeen);
}

// Paste is offered when, and only when, the clipboard holds screens.
TEST_F(ScreensManagerPageTest, PasteIsOfferedByWhatTheClipboardHolds)
{
    struct SRow {
        const char* pszCase;
        std::function<void(ScreensManagerPageTest&)> fill;
        bool bOffered;
    };
    const SRow rows[] = {
        {"screens copied from the page",
         [](ScreensManagerPageTest& t) {
             t.SelectOnly(0);
             t.m_pPage->RunCommand(ID_LIST_COPY);
         },
         true},
        {"plain text", [](ScreensManagerPageTest&) { GetUserInterface().SetClipboardText("Welcome"); }, false},
        {"nothing", [](ScreensManagerPageTest&) { GetUserInterface().SetClipboardText(""); }, false},
    };
    OpenPage();
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszCase);
        row.fill(*this);
        EXPECT_EQ(m_pPage->IsCommandEnabled(ID_LIST_PASTE), row.bOffered);
    }
    ClosePage();
}
