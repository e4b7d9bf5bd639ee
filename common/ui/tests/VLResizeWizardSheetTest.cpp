// The resizable sheet in wizard mode: pages without tabs, asked before each step, the buttons they let
// apply, Finish ending the sheet and Cancel leaving it; the page reached taking the focus, and Tab over a
// control a page makes when it is first shown.

#include "common/ui/VLResizeWizardSheet.h"

#include "common/ui/VLResizePropPage.h"
#include "platform/ui/wx/tests/support/WindowInput.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A step page that records what it hears and answers as the test says.
class CStepPage : public CVLResizePropPage {
public:
    // The page is made as a child of the sheet's book control, so the sheet must have been created
    // before a page is constructed. The button mask is only stored here and reaches the sheet when
    // the page becomes active.
    CStepPage(CVLResizeWizardSheet& sheet, const wxString& strTitle, int nButtons)
        : CVLResizePropPage(sheet.GetBookCtrl(), strTitle),
          m_Sheet(sheet),
          m_nButtons(nButtons)
    {}
    void OnSetActive() override
    {
        m_Heard.push_back("active");
        // The buttons belong to the sheet and are shared by its pages, so a page applies its own
        // mask on each activation, also when the user comes back to it.
        m_Sheet.SetWizardButtons(m_nButtons);
    }
    bool OnWizardBack() override { return Answer("back"); }
    bool OnWizardNext() override { return Answer("next"); }
    bool OnWizardFinish() override { return Answer("finish"); }
    void OnHelp() override { m_Heard.push_back("help"); }

    // The answer given to Back, Next and Finish alike. While it is false the page refuses the step
    // and the sheet has to stay where it is.
    bool m_bGoOn = true;
    std::vector<std::string> m_Heard;

private:
    // Records the step before answering, so a refused step is counted too: a Finish refused once
    // and then allowed leaves two "finish" entries.
    bool Answer(const char* pszStep)
    {
        m_Heard.push_back(pszStep);
        return m_bGoOn;
    }

    CVLResizeWizardSheet& m_Sheet;
    int m_nButtons;
};

// A page that makes its field when it is first shown, as the action wizard's argument page makes its grid.
class CLateFieldPage : public CStepPage {
public:
    using CStepPage::CStepPage;
    // The base call comes first, so the activation is recorded and the buttons are set as for a
    // plain step page. The field is made on the first activation and kept for later ones; without
    // the null check, going back to the page would add a second field. The page is the field's
    // parent and deletes it.
    void OnSetActive() override
    {
        CStepPage::OnSetActive();
        if (!m_pField)
            m_pField = new wxTextCtrl(this, wxID_ANY, "value");
    }
    wxTextCtrl* m_pField = nullptr;
};

class VLResizeWizardSheetTest : public testing::Test {
protected:
    // The order matters: Create gives the book control that the pages need as their parent, and
    // LayoutDialog comes last, when buttons and pages are all there to be measured.
    VLResizeWizardSheetTest()
    {
        EXPECT_TRUE(m_Sheet.Create(nullptr, "Wizard"));
        m_Sheet.CreateWizardButtons(true);
        m_pFirst = new CStepPage(m_Sheet, "First", CVLResizeWizardSheet::WIZARD_NEXT);
        m_pSecond =
            new CStepPage(m_Sheet, "Second", CVLResizeWizardSheet::WIZARD_BACK | CVLResizeWizardSheet::WIZARD_FINISH);
        m_Sheet.AddPage(m_pFirst);
        m_Sheet.AddPage(m_pSecond);
        m_Sheet.LayoutDialog();
    }

    int Page() const { return m_Sheet.GetBookCtrl()->GetSelection(); }
    bool Shown(CVLResizeWizardSheet::EWizardButton nButton) const { return m_Sheet.GetButton(nButton)->IsShown(); }
    bool Enabled(CVLResizeWizardSheet::EWizardButton nButton) const { return m_Sheet.GetButton(nButton)->IsEnabled(); }
    void Click(int nId) { ClickButton(m_Sheet, nId); }

    CVLResizeWizardSheet m_Sheet;
    // Plain pointers that own nothing: the pages are child windows of the sheet's book and live as
    // long as m_Sheet does.
    CStepPage* m_pFirst = nullptr;
    CStepPage* m_pSecond = nullptr;
};

}  // namespace

TEST_F(VLResizeWizardSheetTest, ThePagesFollowOneAnotherWithoutTabsAndHearEachStep)
{
    EXPECT_NE(dynamic_cast<wxSimplebook*>(m_Sheet.GetBookCtrl()), nullptr);
    int nResult = -1;
    // Queued before ShowModal and run by the modal loop, so the checks see the sheet on screen.
    // The accepted Finish at the end of the lambda is what lets ShowModal return.
    m_Sheet.CallAfter([&] {
        EXPECT_EQ(m_pFirst->m_Heard, (std::vector<std::string>{"active"}));  // heard as the sheet appeared
        EXPECT_FALSE(Enabled(CVLResizeWizardSheet::WIZARD_BACK));
        EXPECT_TRUE(Shown(CVLResizeWizardSheet::WIZARD_NEXT));
        EXPECT_FALSE(Shown(CVLResizeWizardSheet::WIZARD_FINISH));

        // The same click is tried twice, refused and then allowed, so the page's answer is the one
        // thing that differs between staying on page 0 and reaching page 1.
        m_pFirst->m_bGoOn = false;
        Click(CVLResizeWizardSheet::ID_WIZARD_NEXT);
        EXPECT_EQ(Page(), 0);  // refused
        m_pFirst->m_bGoOn = true;
        Click(CVLResizeWizardSheet::ID_WIZARD_NEXT);
        EXPECT_EQ(Page(), 1);
        EXPECT_EQ(m_pSecond->m_Heard, (std::vector<std::string>{"active"}));
        EXPECT_TRUE(Enabled(CVLResizeWizardSheet::WIZARD_BACK));
        EXPECT_FALSE(Shown(CVLResizeWizardSheet::WIZARD_NEXT));
        EXPECT_TRUE(Shown(CVLResizeWizardSheet::WIZARD_FINISH));

        Click(wxID_HELP);
        EXPECT_EQ(m_pSecond->m_Heard.back(), "help");
        // Going back activates the first page a second time, so its last entry is "active" again,
        // after the two "next" entries from above.
        Click(CVLResizeWizardSheet::ID_WIZARD_BACK);
        EXPECT_EQ(Page(), 0);
        EXPECT_EQ(m_pFirst->m_Heard.back(), "active");
        Click(CVLResizeWizardSheet::ID_WIZARD_NEXT);

        m_pSecond->m_bGoOn = false;
        Click(CVLResizeWizardSheet::ID_WIZARD_FINISH);
        EXPECT_TRUE(m_Sheet.IsModal());  // refused: the sheet stays
        m_pSecond->m_bGoOn = true;
        Click(CVLResizeWizardSheet::ID_WIZARD_FINISH);
    });
    nResult = m_Sheet.ShowModal();
    EXPECT_EQ(nResult, wxID_OK);
    // Two "finish" entries, one refused and one accepted, and a single "back". Exact counts also
    // show that no step was put to the page twice for one click.
    EXPECT_EQ(std::count(m_pSecond->m_Heard.begin(), m_pSecond->m_Heard.end(), "finish"), 2);
    EXPECT_EQ(std::count(m_pSecond->m_Heard.begin(), m_pSecond->m_Heard.end(), "back"), 1);
}

TEST_F(VLResizeWizardSheetTest, FinishCanBePressedFromAPageThatShowsNextAndCancelEndsTheSheet)
{
    // The first page asks for WIZARD_NEXT alone, yet PressButton with WIZARD_FINISH still reaches
    // its OnWizardFinish and ends the sheet with wxID_OK.
    m_Sheet.CallAfter([&] { m_Sheet.PressButton(CVLResizeWizardSheet::WIZARD_FINISH); });
    EXPECT_EQ(m_Sheet.ShowModal(), wxID_OK);
    EXPECT_EQ(m_pFirst->m_Heard.back(), "finish");

    // The same sheet is shown a second time, so the result of the first run must not carry over:
    // this time it has to be wxID_CANCEL.
    m_Sheet.CallAfter([&] { Click(wxID_CANCEL); });
    EXPECT_EQ(m_Sheet.ShowModal(), wxID_CANCEL);
}

TEST(VLResizeWizardSheetFocusTest, APageReachedHasTheFocusAndTabRunsThroughWhatItMadeWhenShown)
{
    CVLResizeWizardSheet sheet;
    ASSERT_TRUE(sheet.Create(nullptr, "Wizard"));
    sheet.CreateWizardButtons(true);
    auto* pFirst = new CLateFieldPage(sheet, "First", CVLResizeWizardSheet::WIZARD_NEXT);
    auto* pSecond =
        new CLateFieldPage(sheet, "Second", CVLResizeWizardSheet::WIZARD_BACK | CVLResizeWizardSheet::WIZARD_FINISH);
    sheet.AddPage(pFirst);
    sheet.AddPage(pSecond);
    sheet.LayoutDialog();
    // Lets pending events run for ten turns, since a focus change may not be complete when the
    // call that asked for it returns.
    const auto settle = [] { YieldTurns(10); };
    // Sends a Tab key as a wxEVT_CHAR_HOOK to the focused window, from where it goes up through
    // the parents as a real key would, and returns the window that has the focus afterwards. Gives
    // null when nothing had the focus to begin with, so a comparison with an expected control
    // fails rather than crashes.
    const auto tab = [&](bool bShift) -> wxWindow* {
        if (!wxWindow::FindFocus())
            return nullptr;
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = WXK_TAB;
        key.SetShiftDown(bShift);
        key.SetEventObject(wxWindow::FindFocus());
        wxWindow::FindFocus()->ProcessWindowEvent(key);
        settle();
        return wxWindow::FindFocus();
    };
    sheet.CallAfter([&] {
        settle();
        EXPECT_EQ(wxWindow::FindFocus(), pFirst->m_pField);
        // The focus is put on Next on purpose: the step hides that button, and the focus must then
        // move into the new page instead of being lost with it.
        sheet.FindWindow(CVLResizeWizardSheet::ID_WIZARD_NEXT)->SetFocus();
        sheet.PressButton(CVLResizeWizardSheet::WIZARD_NEXT);  // Next gives way to Finish
        settle();
        ASSERT_NE(pSecond->m_pField, nullptr);
        EXPECT_EQ(wxWindow::FindFocus(), pSecond->m_pField);
        // The walk covers both ends of the tab ring. From the field, Tab goes to Back and
        // Shift+Tab returns; a further Shift+Tab wraps to Help, and Tab from Help wraps to the
        // field again. The field was made after the sheet was laid out, so the ring has to include
        // late controls.
        EXPECT_EQ(tab(false), sheet.GetButton(CVLResizeWizardSheet::WIZARD_BACK));
        EXPECT_EQ(tab(true), pSecond->m_pField);
        EXPECT_EQ(tab(true), sheet.FindWindow(wxID_HELP));
        EXPECT_EQ(tab(false), pSecond->m_pField);
        sheet.PressButton(CVLResizeWizardSheet::WIZARD_FINISH);
    });
    EXPECT_EQ(sheet.ShowModal(), wxID_OK);
}
