// The Custom settings page under Xvfb, hosted by a sheet of the tests that does what the Screen
// Properties sheet does around it (a backup of the screen, the page left on OK, the backup read back on
// Cancel): its Insert menu and control list follow the editor, its language selector the texts; and the
// author's flow from the mouse on the canvas to the control in the built setup.

#include "screendesign/ui/ScreenPropsCustom.h"

#include "common/ui/VLResizePropSheet.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "screendesign/MemoryBackup.h"
#include "screendesign/ScreenEditorCommands.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screendesign/ui/tests/ScreenEditorFixture.h"
#include "screendesign/ui/tests/SetupInspection.h"
#include "screens/CustomCtrlInfo.h"
#include "screens/ScreenCtrlConstant.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlButton.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxCommandIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/bookctrl.h>
#include <wx/choice.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

namespace {

// The page in a sheet as the Screen Properties sheet holds it.
class CTestScreenSheet : public CVLResizePropSheet {
public:
    // The backup is stored before the page exists, so it holds the screen as it was before the
    // page could change it. The sheet must be created before GetBookCtrl() can serve as the page's
    // parent, and the layout follows once the page is in.
    CTestScreenSheet(CDesignDoc& doc, CTSYScreenCustom& screen) : m_Screen(screen)
    {
        EXPECT_TRUE(m_Backup.Store(screen));
        Create(nullptr, "Screen Properties");
        CreateButtons(wxOK | wxCANCEL | wxHELP);
        m_pPage = new CScreenPropsCustom(GetBookCtrl(), doc, screen);
        AddPage(m_pPage);
        LayoutDialog();
        SetSize(wxSize(620, 560));
        SetPosition(wxPoint(10, 10));
        m_pPage->Activate();
    }
    CScreenPropsCustom& Page() const { return *m_pPage; }
    // Only leaves the page, which writes its results to the screen. The sheet stays open, so
    // Page() can still be used until CloseSheet().
    void PressOK() { EXPECT_TRUE(m_pPage->Leave()); }
    void PressCancel()
    {
        m_Screen.Clear();
        EXPECT_TRUE(m_Backup.Restore(m_Screen));
    }

private:
    CTSYScreenCustom& m_Screen;
    CMemoryBackup m_Backup;
    CScreenPropsCustom* m_pPage = nullptr;
};

// Every test starts with the sheet open and the page active. The helpers act as an author would,
// through menu commands, mouse events and list choices, and then run the pending events so that
// the page has caught up before a test looks at it.
class ScreenPropsCustomTest : public CScreenEditorFixture {
protected:
    // The base fixture is constructed first, so the document and the screen already exist when the
    // sheet is made from them.
    ScreenPropsCustomTest() : m_pSheet(new CTestScreenSheet(Doc(), *m_pScreen))
    {
        // Shown modeless, so the test body runs while the sheet is open.
        m_pSheet->Show();
        Settle();
    }
    ~ScreenPropsCustomTest() override
    {
        // Null when the test has closed the sheet itself. This runs before the base fixture is
        // destroyed, while the screen the editor looks at still exists.
        if (m_pSheet)
            CloseSheet();
    }
    /// The sheet and its editor go, as the modal sheet always has before the project is opened again: the
    /// editor still looks at its screen when it is destroyed.
    void CloseSheet()
    {
        // Destroy() on a top-level window only schedules the deletion; the idle processing in the
        // next line carries it out. Without that the editor would outlive this call.
        m_pSheet->Destroy();
        wxTheApp->ProcessIdle();
        m_pSheet = nullptr;
    }

    CScreenPropsCustom& Page() const { return m_pSheet->Page(); }
    CScreenEditorWnd& Editor() const { return *Page().GetEditor(); }
    // Turns a point of the screen's layout into a point of the editor window: the picture's offset
    // is added and the scroll position taken off. With a picture starting at x 8 and a scroll of
    // 20, x 30 becomes 30 + 8 - 20 = 18.
    wxPoint At(int x, int y) const
    {
        return wxPoint(x + Editor().GetPicturedClient().left - Editor().GetScrollPosition().x,
                       y + Editor().GetPicturedClient().top - Editor().GetScrollPosition().y);
    }
    // The command arms the editor, and the press and release at the point place the control. The
    // result is simply the last control of the screen, so for a command that inserts nothing it
    // would be an older control.
    CTSYCtrlBase* InsertFromMenu(int nCommand, int x, int y)
    {
        wxCommandEvent choose(wxEVT_MENU, ToWxId(nCommand));
        Page().ProcessWindowEvent(choose);
        SendMouse(Editor(), wxEVT_LEFT_DOWN, At(x, y));
        SendMouse(Editor(), wxEVT_LEFT_UP, At(x, y));
        // The list is rebuilt from a pending event, so the callers can read it as soon as this
        // returns.
        RunPending();
        return static_cast<CTSYCtrlBase*>(m_pScreen->GetControlList().GetTail());
    }
    std::vector<std::string> ListEntries() const
    {
        std::vector<std::string> entries;
        for (unsigned n = 0; n < Page().GetControlList()->GetCount(); ++n)
            entries.emplace_back(Page().GetControlList()->GetString(n).utf8_string());
        return entries;
    }
    // SetSelection() sends no event in wxWidgets, so the choice event is made by hand; without it
    // the page would not learn of the choice. Entry 0 is the prompt, and the controls start at 1.
    void Choose(int nEntry)
    {
        Page().GetControlList()->SetSelection(nEntry);
        wxCommandEvent event(wxEVT_CHOICE, CScreenPropsCustom::ID_CONTROL_LIST);
        event.SetEventObject(Page().GetControlList());
        Page().GetControlList()->ProcessWindowEvent(event);
        RunPending();
    }
    bool PropertiesEnabled() const { return Page().FindWindow(CScreenPropsCustom::ID_PROPERTIES)->IsEnabled(); }

    CTestScreenSheet* m_pSheet;
};

}  // namespace

TEST_F(ScreenPropsCustomTest, TheInsertMenuArmsTheEditorAndTheListIsRebuiltAfterAnInsert)
{
    // The screen already holds four controls of its own, as the count of 6 after two inserts shows
    // below, but the list does not name them.
    EXPECT_EQ(ListEntries(), std::vector<std::string>{CScreenPropsCustom::kSelectPrompt});
    CTSYCtrlBase* pEdit = InsertFromMenu(ID_INSERT_EDIT, 30, 90);
    EXPECT_EQ(pEdit->GetType(), CTRL_TYPE_EDIT_FIELD);
    CTSYCtrlBase* pButton = InsertFromMenu(ID_INSERT_PUSH_BUTTON, 30, 130);
    EXPECT_EQ(pButton->GetType(), CTRL_TYPE_BUTTON);
    EXPECT_EQ(ListEntries(),
              (std::vector<std::string>{CScreenPropsCustom::kSelectPrompt, "CTRL_EDIT_01", "CTRL_BUTTON_01"}));
    // An insert leaves the prompt chosen, not the new control.
    EXPECT_EQ(Page().GetControlList()->GetSelection(), 0);
    // Sent by hand and not through InsertFromMenu(), which would return the last control as if it
    // were new.
    wxCommandEvent other(wxEVT_MENU, ToWxId(ID_INSERT_BITMAP));
    Page().ProcessWindowEvent(other);
    EXPECT_TRUE(Editor().IsInsertMode());  // armed; the press inserts nothing
    SendMouse(Editor(), wxEVT_LEFT_DOWN, At(200, 200));
    SendMouse(Editor(), wxEVT_LEFT_UP, At(200, 200));
    // Four controls from the start, the edit field and the button: 4 + 2 = 6, so the bitmap
    // command added none.
    EXPECT_EQ(m_pScreen->GetControlList().GetCount(), 6);
}

TEST_F(ScreenPropsCustomTest, ChoosingInTheListSelectsTheControlAndTheEditorsNoticeSelectsItsNameBack)
{
    CTSYCtrlBase* pEdit = InsertFromMenu(ID_INSERT_EDIT, 30, 90);
    InsertFromMenu(ID_INSERT_PUSH_BUTTON, 30, 130);
    // Entry 1 is the edit field, as it was inserted first and entry 0 is the prompt.
    Choose(1);
    EXPECT_TRUE(pEdit->IsSelected());
    EXPECT_EQ(Page().GetControlList()->GetStringSelection(), "CTRL_EDIT_01");
    EXPECT_TRUE(PropertiesEnabled());
    // Choosing the prompt clears the selection in the editor and turns the Properties button off.
    Choose(0);
    EXPECT_FALSE(pEdit->IsSelected());
    EXPECT_FALSE(PropertiesEnabled());
    // The button was placed at 30,130, so 40,135 lies inside it. Here the selection starts in the
    // editor and the list has to follow.
    SendMouse(Editor(), wxEVT_LEFT_DOWN, At(40, 135));
    SendMouse(Editor(), wxEVT_LEFT_UP, At(40, 135));
    RunPending();
    EXPECT_EQ(Page().GetControlList()->GetStringSelection(), "CTRL_BUTTON_01");
    // Remove takes the selected control, here the button, and the rebuilt list goes back to the
    // prompt.
    wxCommandEvent remove(wxEVT_BUTTON, CScreenPropsCustom::ID_REMOVE);
    Page().ProcessWindowEvent(remove);
    RunPending();
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{CScreenPropsCustom::kSelectPrompt, "CTRL_EDIT_01"}));
    EXPECT_EQ(Page().GetControlList()->GetSelection(), 0);
}

TEST_F(ScreenPropsCustomTest, APasteSelectsTheNewControlButTheListWaitsForTheNextChange)
{
    CTSYCtrlBase* pButton = InsertFromMenu(ID_INSERT_PUSH_BUTTON, 30, 90);
    Choose(1);
    ASSERT_TRUE(pButton->IsSelected());
    SendKey(Editor(), 'C', false, true);
    SendKey(Editor(), 'V', false, true);
    RunPending();
    // The first push button has id 121, so the pasted copy gets the next one, 122.
    CTSYCtrlBase* pPasted = m_pScreen->FindControlByID(122);
    ASSERT_NE(pPasted, nullptr);
    EXPECT_TRUE(pPasted->IsSelected());
    // The paste did not rebuild the list: the new control is selected, but its name is missing and
    // the prompt is shown.
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{CScreenPropsCustom::kSelectPrompt, "CTRL_BUTTON_01"}));
    EXPECT_EQ(Page().GetControlList()->GetSelection(), 0);
    InsertFromMenu(ID_INSERT_TEXT, 30, 200);
    // The next insert rebuilds the list, which catches up with the paste: the prompt, two buttons
    // and the text.
    EXPECT_EQ(ListEntries().size(), 4u);
}

TEST_F(ScreenPropsCustomTest, TheListFindsANameByItsBeginningSoItem10MatchesItem100WhenThatComesFirst)
{
    // Puts a button on the screen without the editor, so no notice goes out and the list is not
    // rebuilt. The ids are 120 plus the item number: 130 is item 10 and 220 is item 100.
    auto place = [this](int nID, int y) {
        auto* pButton = new CTSYCtrlButton;
        pButton->SetID(nID);
        pButton->SetRect(CRect(10, y, 100, y + 25));
        m_pScreen->AddControl(pButton);
        return pButton;
    };
    place(220, 70);  // item 100
    CTSYCtrlBase* pTen = place(130, 100);  // item 10
    // The editor has not seen the two buttons arrive, so its layout has to be made anew before it
    // inserts.
    Editor().InvalidateLayout();
    Editor().InsertControl(CRect(10, 150, 10, 150), CTRL_TYPE_CHECK_BOX);  // the list is rebuilt
    RunPending();
    // The entries follow the order in which the controls were added, not their numbers.
    EXPECT_EQ(ListEntries()[1], "CTRL_BUTTON_100");
    EXPECT_EQ(ListEntries()[2], "CTRL_BUTTON_10");
    Editor().DeselectAll();
    pTen->SetSelected(TRUE);
    RunPending();
    // The name looked for, CTRL_BUTTON_10, is also the beginning of entry 1, CTRL_BUTTON_100, so
    // the search stops there before it reaches entry 2.
    EXPECT_EQ(Page().GetControlList()->GetStringSelection(), "CTRL_BUTTON_100");
}

TEST_F(ScreenPropsCustomTest, ChangingTheLanguageShowsTheTextsOfThatLanguage)
{
    CTSYCtrlBase* pButton = InsertFromMenu(ID_INSERT_PUSH_BUTTON, 30, 90);
    // Written straight into the German table under the button's message id. The editor still shows
    // the English text, as the check below confirms.
    CTSYScreenBase::SetTableMessage(*Table(kGerman), pButton->GetMessageID(), "Knopf");
    Settle();
    ASSERT_NE(pButton->GetWnd(), nullptr);
    EXPECT_EQ(pButton->GetWnd()->GetText(), "Button 01");
    CLanguageSelectorComboBox& selector = *Page().GetLanguageSelector();
    // The choice is applied before the notice goes out, so the page finds the new language in
    // place when it handles the notice.
    selector.SelectLanguageById(kGerman, CByteArray());
    selector.ApplySelectedLanguage();
    wxCommandEvent changed(WM_LANGSEL_CHANGED, CScreenPropsCustom::ID_LANGUAGE_SELECTOR);
    Page().ProcessWindowEvent(changed);
    Editor().Update();
    Settle();
    // Fetched again by its id, so that the pointer from before the switch is not used any more.
    pButton = m_pScreen->FindControlByID(121);
    ASSERT_NE(pButton->GetWnd(), nullptr);
    EXPECT_EQ(pButton->GetWnd()->GetText(), "Knopf");
    EXPECT_EQ(Doc().m_CurrentLanguage.m_Primary, kGerman);
    // The four controls of the screen and the button: the switch neither lost nor doubled one.
    EXPECT_EQ(m_pScreen->GetControlList().GetCount(), 5);
}

TEST_F(ScreenPropsCustomTest, LeavingThePageGivesTheActionEditorTheControlConstants)
{
    InsertFromMenu(ID_INSERT_LIST_BOX, 30, 90);
    // Leaving the page is the step after which the screen's constants are read.
    m_pSheet->PressOK();
    bool bFound = false;
    for (const auto* pConstant : ObjectsOf<const CScreenCtrlConstant>(m_pScreen->GetConstantList())) {
        // 1400 is the control id of the list box inserted above.
        bFound |= pConstant->m_nCtrlID == 1400;
    }
    EXPECT_TRUE(bFound);
    EXPECT_STREQ(Page().GetHelpTopic(), "CUSTOM_SCREEN_PROPERTIES");
}

TEST_F(ScreenPropsCustomTest, SavesAPictureOfThePageInItsSheet)
{
    InsertFromMenu(ID_INSERT_TEXT, 20, 70);
    InsertFromMenu(ID_INSERT_EDIT, 20, 130);
    CTSYCtrlBase* pButton = InsertFromMenu(ID_INSERT_PUSH_BUTTON, 20, 170);
    pButton->SetSelected(TRUE);
    // SetSelected() acts on the control alone; the page follows when the pending events run, which
    // has to happen before the picture.
    RunPending();
    EXPECT_TRUE(SaveWindowSnapshot(*m_pSheet, TESSALY_BINARY_DIR "/screenshots/ScreenPropsCustom.png"));
}

TEST_F(ScreenPropsCustomTest, AnAuthorsControlReachesTheSavedProjectAndTheBuiltSetup)
{
    if (!CanBuildSetups())
        GTEST_SKIP() << "the setup runtime stand-ins are not built";
    wxCommandEvent choose(wxEVT_MENU, ToWxId(ID_INSERT_PUSH_BUTTON));
    Page().ProcessWindowEvent(choose);
    // The first click places the button at 50,80, and the second, inside it, comes after the
    // insert is done. The drag by 50,30 moves its corner to 100,110. At 90 by 25 its bottom right
    // is then 190,135, with the handle just outside at 192,137; pulling that by 20,10 gives
    // 210,145.
    RealClick(Editor(), At(50, 80));
    RealClick(Editor(), At(60, 90));
    RealDrag(Editor(), At(60, 90), At(110, 120));
    RealDrag(Editor(), At(192, 137), At(212, 147));  // the bottom-right handle
    CTSYCtrlBase* pButton = m_pScreen->FindControlByID(121);
    ASSERT_NE(pButton, nullptr);
    const CRect rcPlaced(100, 110, 210, 145);
    EXPECT_EQ(pButton->GetRect(), rcPlaced);
    // The page is left and the sheet closed before the document is opened again, because opening
    // replaces the screens the editor looks at.
    m_pSheet->PressOK();
    CloseSheet();

    const CString strSaved = m_Tree.Path("Saved.ty8");
    ASSERT_TRUE(Doc().OnSaveDocument(strSaved));
    ASSERT_TRUE(Doc().OnOpenDocument(strSaved));
    // pButton and m_pScreen belong to the project as it was before opening, so the screen is
    // searched for anew among those shown before installing.
    CTSYScreenCustom* pReopened = nullptr;
    for (auto* pObject : ObjectsOf<CObject>(Doc().m_Parts.m_BeforeScreens))
        if (auto* pScreen = dynamic_cast<CTSYScreenCustom*>(pObject))
            pReopened = pScreen;
    ASSERT_NE(pReopened, nullptr);
    // The stored control info and the control itself are separate lookups, and both have to find
    // the button after opening.
    ASSERT_NE(pReopened->FindCtrlInfo(121), nullptr);
    EXPECT_EQ(pReopened->FindCtrlInfo(121)->m_Rect, rcPlaced);
    ASSERT_NE(pReopened->FindControlByID(121), nullptr);

    const SInspection inspection = BuildAndInspect(Doc(), m_Tree);
    EXPECT_EQ(inspection.dwExit, 0u) << inspection.strReport;
    // Five controls are the four of the screen and the new one. The size follows from the
    // rectangle: 210 - 100 = 110 and 145 - 110 = 35.
    EXPECT_NE(inspection.strReport.find("screen \"Layout\" (kind 170, screens before installing): 5 controls\n"
                                        "    placed control 121 (type 1) at 100,110 size 110x35\n"),
              std::string::npos)
        << inspection.strReport;
}
