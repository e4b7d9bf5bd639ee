/*
 * Checks the dialog that offers a list of variable names and gives back the chosen one. The names
 * are set before the dialog is shown; some tests then question it without showing it, while others
 * queue an action with CallAfter that runs inside DoModal and closes it. A name is handed out
 * after OK or a double click, and an empty string after Cancel.
 */
#include "common/ui/VarListDlg.h"

#include "platform/tests/StringListTools.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/listbox.h>

#include <gtest/gtest.h>

namespace {

void Offer(CVarListDlg& dlg, std::initializer_list<const char*> names)
{
    CStringList list;
    AddListItems(list, names);
    dlg.SetNames(list);
}

// Sends the button's command to the dialog itself, as if the button had been clicked, whether or
// not that button is enabled.
void PressButton(wxDialog& dlg, int nId)
{
    wxCommandEvent press(wxEVT_BUTTON, nId);
    dlg.ProcessWindowEvent(press);
}

}  // namespace

TEST(VarListDlgTest, OffersTheNamesSortedUnderTheTitle)
{
    CVarListDlg dlg(nullptr, "Insert Variable");
    Offer(dlg, {"%ProductName%", "%AppFolder%", "%CompanyName%"});
    EXPECT_EQ(dlg.GetTitle(), "Insert Variable");
    ASSERT_EQ(dlg.GetNameList()->GetCount(), 3u);
    // The names were given in another order, with %ProductName% first, so index 0 and index 2 show
    // that the list sorts them.
    EXPECT_EQ(dlg.GetNameList()->GetString(0), "%AppFolder%");
    EXPECT_EQ(dlg.GetNameList()->GetString(2), "%ProductName%");
    EXPECT_FALSE(dlg.SelectName("%Missing%"));
}

TEST(VarListDlgTest, OKNeedsAChosenName)
{
    CVarListDlg dlg(nullptr);
    Offer(dlg, {"%AppFolder%", "%ProductVer%"});
    wxWindow* pOK = dlg.FindWindow(wxID_OK);
    ASSERT_NE(pOK, nullptr);
    // No event loop runs here, so the update handlers that enable or grey OK have to be run by
    // hand, and again after the choice.
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(pOK->IsEnabled());
    // The second guard besides the greyed button: without a choice the transfer itself fails.
    EXPECT_FALSE(dlg.TransferDataFromWindow());
    EXPECT_TRUE(dlg.GetChosenName().IsEmpty());

    ASSERT_TRUE(dlg.SelectName("%ProductVer%"));
    dlg.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(pOK->IsEnabled());
}

TEST(VarListDlgTest, DoModalGivesTheChosenNameOnOKAndNoneOnCancel)
{
    {
        CVarListDlg dlg(nullptr);
        Offer(dlg, {"%AppFolder%", "%ProductVer%"});
        dlg.CallAfter([&dlg] {
            dlg.SelectName("%AppFolder%");
            PressButton(dlg, wxID_OK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetChosenName(), "%AppFolder%");
    }
    {
        CVarListDlg dlg(nullptr);
        Offer(dlg, {"%AppFolder%"});
        dlg.CallAfter([&dlg] { PressButton(dlg, wxID_CANCEL); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(dlg.GetChosenName().IsEmpty());
    }
}

TEST(VarListDlgTest, ADoubleClickChoosesAndCloses)
{
    CVarListDlg dlg(nullptr);
    Offer(dlg, {"%AppFolder%", "%ProductVer%"});
    dlg.CallAfter([&dlg] {
        dlg.SelectName("%ProductVer%");
        // The event carries the list's id and is sent to the list, so it reaches the dialog's
        // handler by the same way up as a real double click.
        wxCommandEvent dclick(wxEVT_LISTBOX_DCLICK, CVarListDlg::ID_NAME_LIST);
        dlg.GetNameList()->ProcessWindowEvent(dclick);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetChosenName(), "%ProductVer%");
}

// The OK button is greyed until a name is chosen: the keys go to the list, where the arrows choose and
// Escape reaches the dialog, not to a greyed button that drops them.
TEST(VarListDlgTest, TheListTakesTheKeysWhenTheDialogOpens)
{
    CVarListDlg dlg(nullptr);
    Offer(dlg, {"%AppFolder%", "%ProductVer%"});
    wxWindow* pFocus = nullptr;
    dlg.CallAfter([&dlg, &pFocus] {
        // The focus is read while the dialog is open, since closing it moves the focus elsewhere.
        // The comparison can wait until DoModal has returned.
        pFocus = wxWindow::FindFocus();
        PressButton(dlg, wxID_CANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(pFocus, dlg.GetNameList());
}
