// The Screen Properties sheet's pages on the sample's screens and on screens of the kinds it lacks: which
// pages each kind gets, their texts in each language, their enabling rules, the text import's limit, the
// Screen ID check, Cancel leaving the project as it was, and a picture of every page.

#include "screendesign/ui/tests/ScreenPropsPagesFixture.h"

#include "common/VLTextFile.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "screendesign/ScreenKindBindings.h"
#include "screendesign/ui/ScreenPropsAttributesNavBtns.h"
#include "screendesign/ui/ScreenPropsAttributesProgress.h"
#include "screendesign/ui/ScreenPropsInstallFolder.h"
#include "screendesign/ui/ScreenPropsLicenseAgreement.h"
#include "screendesign/ui/ScreenPropsListBox.h"
#include "screendesign/ui/ScreenPropsProgressBars.h"
#include "screendesign/ui/ScreenPropsScrollingText.h"
#include "screendesign/ui/ScreenPropsScrollingTextProgress.h"
#include "screendesign/ui/ScreenPropsShortcutFolder.h"
#include "screendesign/ui/ScreenPropsStaticText.h"
#include "screendesign/ui/ScreenPropsStyle.h"
#include "screens/ItemLines.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenLicenseAgreement.h"
#include "scripting/ui/ScriptMultiTabsPage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class ScreenPropsPagesTest : public CScreenPropsPagesFixture {};

// One row of the table that drives the page-order test. A type cannot be stored in a row, so the
// expected settings page is given as a function that tests for it.
struct SKindPages {
    int nKind;
    const char* pszName;
    bool (*pfnIsSettings)(wxWindow*);
    // Chooses which of the two attributes pages must stand at index 1; the test also requires that
    // the other one does not.
    bool bProgressAttributes;
};

// Gives each page class a plain function with the signature pfnIsSettings needs. A null window
// yields false, because dynamic_cast of null is null.
template <typename T>
bool Is(wxWindow* pWindow)
{
    return dynamic_cast<T*>(pWindow) != nullptr;
}

// Each name serves as the screen's name, the trace label and part of the picture's file name, so
// it must be unique and fit for a file name; a repeated one would overwrite another kind's
// pictures.
const SKindPages kKinds[] = {
    {SCREEN_KIND_STATIC_TEXT, "StaticText", Is<CScreenPropsStaticText>, false},
    {SCREEN_KIND_SCROLLING_TEXT, "ScrollingText", Is<CScreenPropsScrollingText>, false},
    {SCREEN_KIND_INSTALL_FOLDER, "InstallFolder", Is<CScreenPropsInstallFolder>, false},
    {SCREEN_KIND_SELECT_SHORTCUT_FOLDER, "ShortcutFolder", Is<CScreenPropsShortcutFolder>, false},
    {SCREEN_KIND_LICENSE_AGREEMENT, "LicenseAgreement", Is<CScreenPropsLicenseAgreement>, false},
    {SCREEN_KIND_PROGRESS_BARS, "ProgressBars", Is<CScreenPropsProgressBars>, true},
    {SCREEN_KIND_SCROLLING_TEXT_PROGRESS, "ScrollingTextProgress", Is<CScreenPropsScrollingTextProgress>, true},
    {SCREEN_KIND_LIST_BOX, "ListBox", Is<CScreenPropsListBox>, false},
};

}  // namespace

TEST_F(ScreenPropsPagesTest, EachSimpleKindGetsItsSettingsAttributesStyleAndActionsPagesInThatOrder)
{
    for (const SKindPages& kind : kKinds) {
        SCOPED_TRACE(kind.pszName);
        CTSYScreenBase* pScreen = AddScreen(kind.nKind, kind.pszName);
        (void)Show(pScreen, [&kind](CScreenPropsPropertySheet& sheet) {
            // The count is fatal because the checks below index pages 0 to 3. It returns from the
            // answer alone, not from the test, so the loop over the kinds goes on.
            ASSERT_EQ(sheet.GetBookCtrl()->GetPageCount(), 4u);
            EXPECT_TRUE(kind.pfnIsSettings(sheet.GetBookCtrl()->GetPage(0)));
            EXPECT_EQ(Page<CScreenPropsAttributesProgress>(sheet, 1) != nullptr, kind.bProgressAttributes);
            EXPECT_EQ(Page<CScreenPropsAttributesNavBtns>(sheet, 1) != nullptr, !kind.bProgressAttributes);
            EXPECT_NE(Page<CScreenPropsStyle>(sheet, 2), nullptr);
            EXPECT_NE(Page<CScriptMultiTabsPage>(sheet, 3), nullptr);
            // The loop stops before index 3, so the script page is checked by type but not
            // pictured. StaticText gives ScreenProps_StaticText_0.png to
            // ScreenProps_StaticText_2.png, and the eight kinds give 24 pictures.
            for (size_t n = 0; n < 3; ++n) {
                TurnTo(sheet, n);
                RunPending(8);
                EXPECT_TRUE(SaveWindowSnapshot(
                    sheet,
                    wxString::Format(TESSALY_BINARY_DIR "/screenshots/ScreenProps_%s_%zu.png", kind.pszName, n)));
            }
            PressButton(sheet, wxID_CANCEL);
        });
    }
}

TEST_F(ScreenPropsPagesTest, TextsOnSeveralPagesAndCancelLeaveTheProjectByteForByte)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    // Comparing whole saved projects catches a change in any stored field, not just in those the
    // answer touches. It relies on two saves of an unchanged project giving the same bytes.
    const std::string strBefore = SavedText("before.ty8");
    const int nResult = Show(pWelcome, [](CScreenPropsPropertySheet& sheet) {
        wxWindow& settings = *sheet.GetBookCtrl()->GetPage(0);
        Type(settings, STATIC_BODY, "Changed body");
        // Some of these steps write to the project while the sheet is open: this click sets the
        // heading's visibility at once, and choosing German stores the changed body. Cancel
        // therefore has to restore the earlier state; dropping what the boxes hold would not be
        // enough.
        Click(settings, STATIC_SHOW_HEADING, false);
        ChooseLanguage(settings, kGerman);
        TurnTo(sheet, 1);
        wxWindow& attributes = *sheet.GetBookCtrl()->GetPage(1);
        Type(attributes, ATTR_SCREEN_ID, "Hello");
        Click(attributes, ATTR_NO_BANNER);
        TurnTo(sheet, 2);
        Click(*sheet.GetBookCtrl()->GetPage(2), CScreenPropsStyle::ID_OVERRIDE, true);
        PressButton(sheet, wxID_CANCEL);
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(SavedText("after.ty8"), strBefore);
}

TEST_F(ScreenPropsPagesTest, ChoosingALanguageSavesTheShownTextsAndShowsTheChosenOnes)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    wxString strEnglishBody = TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_STATICTEXT_BODY");
    // The table keeps CR LF between lines and the text box gives LF, so without this the
    // comparison would fail on any body of more than one line.
    strEnglishBody.Replace("\r\n", "\n");  // as the box shows the lines
    (void)Show(pWelcome, [&](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        EXPECT_EQ(Text(page, STATIC_BODY)->GetValue(), strEnglishBody);
        ChooseLanguage(page, kGerman);
        Type(page, STATIC_BODY, "Willkommen");
        // Going back to English is what stores the German text, so the table is read while the
        // sheet is still open, before Cancel takes the change back.
        ChooseLanguage(page, kEnglish);
        EXPECT_EQ(TableTextOf(*pWelcome, kGerman, "IDS_CTRL_STATICTEXT_BODY"), "Willkommen");
        EXPECT_EQ(Text(page, STATIC_BODY)->GetValue(), strEnglishBody);
        // A choice made without opening the list saves too.
        Type(page, STATIC_BODY, "Welcome!");
        wxCommandEvent chosen(wxEVT_COMBOBOX, 1276);
        auto* pSelector = dynamic_cast<CLanguageSelectorComboBox*>(page.FindWindow(1276));
        // ChooseLanguage sends a drop-down event first; here the selector is moved without one. It
        // already stands on German when the choice event arrives, yet "Welcome!" must go to the
        // English table, so the page cannot take the language being left from the selector.
        pSelector->SelectLanguageById(kGerman, CByteArray());
        chosen.SetEventObject(pSelector);
        pSelector->ProcessWindowEvent(chosen);
        EXPECT_EQ(Text(page, STATIC_BODY)->GetValue(), "Willkommen");
        EXPECT_EQ(TableTextOf(*pWelcome, kEnglish, "IDS_CTRL_STATICTEXT_BODY"), "Welcome!");
        // The language carries over to the next page.
        TurnTo(sheet, 1);
        // Page 1 has had no language chosen on it. Its title box must still show the German text,
        // because the choice made on page 0 holds for the whole sheet.
        EXPECT_EQ(Text(*sheet.GetBookCtrl()->GetPage(1), ATTR_WINDOW_TITLE)->GetValue(),
                  TableTextOf(*pWelcome, kGerman, "IDS_WINDOW_TITLE"));
        PressButton(sheet, wxID_CANCEL);
    });
}

TEST_F(ScreenPropsPagesTest, TheClickedRulesEnableTheirControlsAndSaveAtOnce)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    CTSYScreenBase* pFolder = FindScreen("Select Install Folder");
    CTSYScreenBase* pProgress = FindScreen("Progress");
    ASSERT_TRUE(pWelcome && pFolder && pProgress);
    (void)Show(pWelcome, [pWelcome](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        Click(page, STATIC_SHOW_HEADING, false);
        EXPECT_FALSE(IsEnabled(page, STATIC_HEADING));
        // The control's flag is read straight after the click, with no OK and no page change
        // between them, which proves that this rule writes to the screen at once.
        EXPECT_EQ(pWelcome->FindControlByID(300)->m_Visible, FALSE);
        Click(page, STATIC_SHOW_HEADING, true);
        EXPECT_TRUE(IsEnabled(page, STATIC_HEADING));
        EXPECT_EQ(pWelcome->FindControlByID(300)->m_Visible, TRUE);
        PressButton(sheet, wxID_CANCEL);
    });
    (void)Show(pFolder, [pFolder](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        Click(page, FOLDER_SHOW_REQUIRED, false);
        EXPECT_FALSE(IsEnabled(page, FOLDER_REQUIRED));
        // The rule covers the label as well as its box, while the line for available space has its
        // own switch and must stay enabled.
        EXPECT_FALSE(IsEnabled(page, FOLDER_REQUIRED_LABEL));
        EXPECT_TRUE(IsEnabled(page, FOLDER_AVAILABLE));
        EXPECT_EQ(pFolder->FindControlByID(208)->m_Visible, FALSE);
        PressButton(sheet, wxID_CANCEL);
    });
    (void)Show(pProgress, [pProgress](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        Click(page, BARS_SHOW_BAR_1, false);
        // Hiding the bar disables the three controls that describe it. Its label is a separate
        // choice, so BARS_LABEL_1 is expected to stay enabled.
        for (int nId : {BARS_BAR_1, BARS_BAR_1_SEGMENTED, BARS_BAR_1_XP})
            EXPECT_FALSE(IsEnabled(page, nId)) << nId;
        EXPECT_TRUE(IsEnabled(page, BARS_LABEL_1));
        EXPECT_EQ(pProgress->FindControlByID(900)->m_Visible, FALSE);
        PressButton(sheet, wxID_CANCEL);
    });
}

TEST_F(ScreenPropsPagesTest, TheSourceChoiceSwapsTheFileAndTextControlsAndTheStartingButtonIsStored)
{
    auto* pLicense = dynamic_cast<CTSYScreenLicenseAgreement*>(FindScreen("License Agreement"));
    ASSERT_NE(pLicense, nullptr);
    auto* pText = static_cast<CTSYCtrlScrollingText*>(pLicense->FindControlByID(400));
    // Starts the page on text given in the project, whatever the sample holds. The click on
    // SCROLL_FROM_FILE then has a change to make, from 1 to 0; starting from 0, the last check on
    // this field would prove nothing.
    pText->m_SpecifyType = 1;
    const int nResult = Show(pLicense, [](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        EXPECT_FALSE(IsEnabled(page, SCROLL_FILE));
        EXPECT_FALSE(IsEnabled(page, SCROLL_BROWSE));
        EXPECT_TRUE(IsEnabled(page, SCROLL_BODY));
        EXPECT_TRUE(IsEnabled(page, SCROLL_IMPORT));
        Click(page, SCROLL_FROM_FILE);
        EXPECT_TRUE(IsEnabled(page, SCROLL_FILE));
        EXPECT_FALSE(IsEnabled(page, SCROLL_IMPORT));
        Click(page, LICENSE_START_DISAGREE);
        PressButton(sheet, wxID_OK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(pText->m_SpecifyType, 0);
    EXPECT_EQ(pLicense->m_Checked, 1);
}

TEST_F(ScreenPropsPagesTest, ALicenseImportsTenMebibytesAndRefusesOneByteMore)
{
    CTSYScreenBase* pLicense = FindScreen("License Agreement");
    ASSERT_NE(pLicense, nullptr);
    static_cast<CTSYCtrlScrollingText*>(pLicense->FindControlByID(400))->m_SpecifyType = 1;
    // Exactly kMaxTextFileSize bytes must still be accepted, and over.txt has one byte more, so
    // the two files pin the limit from both sides. Plain letters keep the character count of the
    // box equal to the byte count of the file.
    const std::string strLimit(static_cast<size_t>(kMaxTextFileSize), 'a');
    const CString strFits = m_Tree.Write("fits.txt", strLimit);
    const CString strOver = m_Tree.Write("over.txt", strLimit + "b");
    // The queued answers are used up in order: the first import gets the file that fits and the
    // second the one that is too long.
    m_UI.QueueFiles({strFits});
    m_UI.QueueFiles({strOver});
    (void)Show(pLicense, [&](CScreenPropsPropertySheet& sheet) {
        auto* pPage = Page<CScreenPropsLicenseAgreement>(sheet, 0);
        ASSERT_NE(pPage, nullptr);
        // The old text shows that an import replaces the body. If it were added to instead, the
        // length would be three more than strLimit.
        Type(*pPage, SCROLL_BODY, "old");
        pPage->ImportTextFromFile();
        EXPECT_EQ(Text(*pPage, SCROLL_BODY)->GetValue().length(), strLimit.size());
        // The table already holds the text before OK or a language change, so an import stores
        // what it reads at once.
        EXPECT_EQ(TableTextOf(*pLicense, kEnglish, "IDS_CTRL_SCROLLTEXT_BODY").size(), strLimit.size());
        // Counting before the second import proves that it raised exactly one box, and that back()
        // is that box and not an earlier one.
        const size_t nBoxes = m_UI.Boxes().size();
        pPage->ImportTextFromFile();
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText,
                  "Error: The specified file: '" + std::string(strOver.GetString()) + "' is to large to read.");
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Error");
        // A refused import must leave the body from the first one in place, neither emptied nor
        // cut to the limit.
        EXPECT_EQ(Text(*pPage, SCROLL_BODY)->GetValue().length(), strLimit.size());
        PressButton(sheet, wxID_CANCEL);
    });
    ASSERT_EQ(m_UI.FileRequests().size(), 2u);
    EXPECT_EQ(m_UI.FileRequests().front().strFilter,
              "Text Files (*.txt;*.text)|*.txt;*.text|HTML Files (*.htm;*.html)|*.htm;*.html|All Files (*.*)|*.*||");
}

TEST_F(ScreenPropsPagesTest, AScreenIDAnotherScreenOfTheStageHasIsRefusedOnLeavingThePage)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    // The names are handed to the displayer separately, so the check runs against this list. It
    // holds the edited screen's own name too, as the list of a real stage would.
    CStringList stage;
    for (const char* pszName : {"Welcome", "License Agreement", "Ready to Install"})
        stage.AddTail(pszName);
    const int nResult = Show(
        pWelcome,
        [&](CScreenPropsPropertySheet& sheet) {
            TurnTo(sheet, 1);
            wxWindow& page = *sheet.GetBookCtrl()->GetPage(1);
            Type(page, ATTR_SCREEN_ID, "License Agreement");
            PressButton(sheet, wxID_OK);
            ASSERT_FALSE(m_UI.Boxes().empty());
            EXPECT_EQ(m_UI.Boxes().back().strText, "That Screen ID has already been used during this screen stage.");
            EXPECT_EQ(m_UI.Boxes().back().strCaption, "Duplicate Screen ID");
            // After the refusal the sheet must still be running and must still show page 1, so
            // that the author can correct the ID where it was typed.
            EXPECT_TRUE(sheet.IsModal());
            EXPECT_EQ(sheet.GetBookCtrl()->GetSelection(), 1);
            Type(page, ATTR_SCREEN_ID, "license agreement");  // another case is another name
            PressButton(sheet, wxID_OK);
        },
        &stage);
    EXPECT_EQ(nResult, IDOK);
    // The new ID differs from a listed one by case alone and is stored as typed, so the comparison
    // is case-sensitive.
    EXPECT_EQ(pWelcome->m_Name, "license agreement");
}

TEST_F(ScreenPropsPagesTest, TheBannerChoiceDisablesTheHeaderTextsAndKeepsThem)
{
    CTSYScreenBase* pFolder = FindScreen("Select Install Folder");
    ASSERT_NE(pFolder, nullptr);
    // Kept from before the sheet opens, because the answer ends with OK: the disabled header boxes
    // must not cause the stored text to be emptied when the pages are saved.
    const std::string strHeader = TableTextOf(*pFolder, kEnglish, "IDS_HEADER_TEXT");
    (void)Show(pFolder, [&](CScreenPropsPropertySheet& sheet) {
        TurnTo(sheet, 1);
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(1);
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(page.FindWindow(ATTR_TOP_BANNER))->GetValue());
        EXPECT_TRUE(IsEnabled(page, ATTR_HEADER));
        Click(page, ATTR_SIDE_BANNER);
        EXPECT_FALSE(IsEnabled(page, ATTR_HEADER));
        EXPECT_FALSE(IsEnabled(page, ATTR_SUBHEADER));
        // The banner style is read before OK, so the click alone has stored it.
        EXPECT_EQ(pFolder->m_BannerStyle, BANNER_SIDE);
        PressButton(sheet, wxID_OK);
    });
    EXPECT_EQ(TableTextOf(*pFolder, kEnglish, "IDS_HEADER_TEXT"), strHeader);
}

TEST_F(ScreenPropsPagesTest, TheListBoxPageWritesItsChoicesWithTheNextSave)
{
    CTSYScreenBase* pList = AddScreen(SCREEN_KIND_LIST_BOX, "Choices");
    auto* pBox = static_cast<CTSYCtrlListBox*>(pList->FindControlByID(1400));
    ASSERT_NE(pBox, nullptr);
    (void)Show(pList, [&](CScreenPropsPropertySheet& sheet) {
        wxWindow& page = *sheet.GetBookCtrl()->GetPage(0);
        Click(page, LIST_CHECKS);
        // Unlike the heading and banner choices above, this page holds its choices back until its
        // next save, so the type is still 0 here and becomes 1 once another language is chosen.
        EXPECT_EQ(pBox->m_ListType, 0);  // a click writes nothing
        Type(page, LIST_ITEMS, "One\nTwo\nThree");  // as typed: Enter gives LF
        ChooseLanguage(page, kGerman);
        EXPECT_EQ(pBox->m_ListType, 1);
        // Saving turns the LF from the box into CR LF for the table. The German table is checked
        // next, since the items must be stored only under the language being left.
        EXPECT_EQ(TableTextOf(*pList, kEnglish, "IDS_CTRL_LISTBOX"), "One\r\nTwo\r\nThree");
        EXPECT_NE(TableTextOf(*pList, kGerman, "IDS_CTRL_LISTBOX"), "One\r\nTwo\r\nThree");
        PressButton(sheet, wxID_OK);
    });
    // Splitting the stored text again gives three items, so the CR LF pairs produce no empty
    // entries between them.
    EXPECT_EQ(SplitItemLines(TableTextOf(*pList, kEnglish, "IDS_CTRL_LISTBOX").c_str()).size(), 3u);
}

TEST_F(ScreenPropsPagesTest, BrowsingForTheTextFileListsHTMLFirstWhenHTMLIsChosenAndStoresThePath)
{
    CTSYScreenBase* pScrolling = AddScreen(SCREEN_KIND_SCROLLING_TEXT, "Readme");
    const CString strFile = m_Tree.Write("readme.html", "<p>Hi</p>");
    // The same file is queued twice because browsing and importing each open a file dialog of
    // their own.
    m_UI.QueueFiles({strFile});
    m_UI.QueueFiles({strFile});
    (void)Show(pScrolling, [&](CScreenPropsPropertySheet& sheet) {
        auto* pPage = Page<CScreenPropsScrollingText>(sheet, 0);
        ASSERT_NE(pPage, nullptr);
        // HTML is chosen before either dialog opens, because the order of the filters follows this
        // choice; on the license page, where it is not made, the text files come first.
        Click(*pPage, SCROLL_HTML);
        Click(*pPage, SCROLL_FROM_FILE);
        pPage->BrowseForTextFile();
        EXPECT_EQ(Text(*pPage, SCROLL_FILE)->GetValue(), ToWx(strFile));
        // Browsing stores the path itself in the English table at once, whereas the import further
        // down reads the file's content into the body.
        EXPECT_EQ(TableTextOf(*pScrolling, kEnglish, "IDS_CTRL_SCROLLTEXT_FILE"), strFile.GetString());
        Click(*pPage, SCROLL_GIVEN_HERE);
        pPage->ImportTextFromFile();
        EXPECT_EQ(Text(*pPage, SCROLL_BODY)->GetValue(), "<p>Hi</p>");
        PressButton(sheet, wxID_OK);
    });
    ASSERT_EQ(m_UI.FileRequests().size(), 2u);
    for (const SFileDialogRequest& request : m_UI.FileRequests())
        EXPECT_EQ(request.strFilter,
                  "HTML Files (*.htm;*.html)|*.htm;*.html|Text Files (*.txt;*.text)|*.txt;*.text|"
                  "All Files (*.*)|*.*||");
    EXPECT_EQ(static_cast<CTSYCtrlScrollingText*>(pScrolling->FindControlByID(400))->m_IsHTML, 1);
}

// These functions are static and need neither a project nor a sheet, so no fixture is used. A kind
// served by the other attributes page must give null, which matches the split by
// bProgressAttributes in kKinds.
TEST(ScreenPropsPagesTopics, EachPageShowsTheTopicOfItsKind)
{
    EXPECT_STREQ(CScreenPropsAttributesNavBtns::GetHelpTopicOf(SCREEN_KIND_LIST_BOX), "LIST_BOX_ATTRIBUTES");
    EXPECT_STREQ(CScreenPropsAttributesNavBtns::GetHelpTopicOf(SCREEN_KIND_CUSTOM), "CUSTOM_ATTRIBUTES");
    EXPECT_EQ(CScreenPropsAttributesNavBtns::GetHelpTopicOf(SCREEN_KIND_PROGRESS_BARS), nullptr);
    EXPECT_STREQ(CScreenPropsAttributesProgress::GetHelpTopicOf(SCREEN_KIND_SCROLLING_TEXT_PROGRESS),
                 "SCROLLING_TEXT_PROGRESS_ATTRIBUTES");
    EXPECT_EQ(CScreenPropsAttributesProgress::GetHelpTopicOf(SCREEN_KIND_STATIC_TEXT), nullptr);
}

TEST_F(ScreenPropsPagesTest, TheSheetsHelpButtonShowsTheShownPagesTopic)
{
    CTSYScreenBase* pWelcome = FindScreen("Welcome");
    ASSERT_NE(pWelcome, nullptr);
    std::vector<CString> opened;
    // The opener is replaced before the sheet is shown, so pressing Help records the target here
    // and opens nothing.
    Doc().m_HelpTopics.SetOpener([&](const CString& strTarget) {
        opened.push_back(strTarget);
        return INT_PTR(33);
    });
    (void)Show(pWelcome, [&](CScreenPropsPropertySheet& sheet) {
        PressButton(sheet, wxID_HELP);
        PressButton(sheet, wxID_CANCEL);
    });
    ASSERT_EQ(opened.size(), 1u);
    // The sheet opens on its first page, so the topic must be that of the static text settings and
    // not of the attributes. Only part of the target is compared, which leaves the folder in front
    // of it free; Find gives -1 when the part is absent.
    EXPECT_NE(opened.back().Find("/Help/Topics/static_text_properties.htm"), -1) << opened.back().GetString();
}
