// The new-project wizard's pages over a new project: what a first run offers, each page's enable rules and
// checks, the walk through all seven pages to Finish, and a picture of every page.

#include "settings/ui/ProjectWizard.h"

#include "document/tests/DesignDocFixture.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/TSYLanguageMap.h"
#include "project/ui/OSCheckTreeCtrl.h"
#include "settings/ProjectWizardAnswers.h"
#include "settings/ProjectWizardRules.h"
#include "settings/ui/ProjectWizardLanguages.h"
#include "settings/ui/ProjectWizardOptionsPage.h"
#include "settings/ui/ProjectWizardRuntimesPage.h"
#include "settings/ui/ProjectWizardSessionVariables.h"
#include "settings/ui/ProjectWizardSourceDirPage.h"
#include "settings/ui/ProjectWizardThemePage.h"
#include "settings/ui/ProjectWizardWindowStyle.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

namespace {

// Drives the new-project wizard by sending synthetic wx events to its controls, then checks the
// outcome in the controls, in m_Answers, in the document and in the boxes recorded by m_UI. SetUp
// creates the document and seeds m_Answers from it, and the first call to Wizard() builds the
// window over both. Answers to questions and file dialogs have to be queued before the press that
// opens them, because the press runs to its end before it returns. The enumerators index
// GetWizardPage, so their order has to match the wizard's page order.
enum EPage : size_t { GENERAL, SOURCE, WINDOW, THEME, LANGUAGES, DEPENDENCIES, OPTIONS };

class ProjectWizardTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        // The new document has to exist first: Seed takes the theme, the languages and the
        // operating system conditions from it.
        ASSERT_TRUE(Doc().OnNewDocument());
        m_Answers.Seed(m_Profile, Doc().m_Parts.m_ProjectData.m_ProjectTheme, Doc().m_Parts.m_Languages,
                       Doc().m_Parts.m_ProjectData.m_SetupRequirements.m_OSCond);
    }
    void TearDown() override
    {
        if (m_pWizard)
            m_pWizard->Destroy();
        // Destroy on a top-level window merely queues it for deletion. The idle pass deletes it
        // now, while the answers and the document it refers to still exist.
        wxTheApp->ProcessIdle();
    }
    // Builds the wizard on first use and returns the same one after that. Answers or themes that
    // the pages should find when they are built have to be set before any call that ends up here.
    CProjectWizard& Wizard()
    {
        if (!m_pWizard)
            m_pWizard = new CProjectWizard(nullptr, Doc(), m_Answers);
        return *m_pWizard;
    }
    CProjectWizardPage& Page(EPage nPage) { return *Wizard().GetWizardPage(nPage); }
    template <typename T>
    T& Control(EPage nPage, int nId)
    {
        auto* pControl = dynamic_cast<T*>(Page(nPage).FindWindow(nId));
        EXPECT_NE(pControl, nullptr) << nId;
        return *pControl;
    }
    void Show(EPage nPage) { ASSERT_TRUE(Wizard().ShowPage(&Page(nPage))); }
    /// Next (Finish on the last page).
    void Next()
    {
        wxCommandEvent press(wxEVT_BUTTON, wxID_FORWARD);
        press.SetEventObject(Wizard().FindWindow(wxID_FORWARD));
        Wizard().ProcessWindowEvent(press);
    }
    static void Click(wxWindow& control, wxEventType type)
    {
        wxCommandEvent click(type, control.GetId());
        click.SetEventObject(&control);
        // Sending the event does not move the radio mark as a real click would. SetValue does, and
        // raises no event of its own. Check boxes and choices are left alone here, so the caller
        // sets their value before calling Click.
        if (auto* pRadio = dynamic_cast<wxRadioButton*>(&control))
            pRadio->SetValue(true);
        control.ProcessWindowEvent(click);
    }
    static void Press(wxWindow& page, int nId)
    {
        wxCommandEvent press(wxEVT_BUTTON, nId);
        press.SetEventObject(page.FindWindow(nId));
        page.ProcessWindowEvent(press);
    }
    int CheckRow(wxCheckListBox& list, const char* pszText, bool bCheck)
    {
        const int nRow = list.FindString(pszText);
        EXPECT_NE(nRow, wxNOT_FOUND) << pszText;
        // Check changes the mark without raising an event, so the event of a user's click is sent
        // by hand, with the row in its int.
        list.Check(static_cast<unsigned>(nRow), bCheck);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, list.GetId());
        event.SetInt(nRow);
        event.SetEventObject(&list);
        list.ProcessWindowEvent(event);
        return nRow;
    }

    CProjectWizardAnswers m_Answers;
    CProjectWizard* m_pWizard = nullptr;
};

}  // namespace

TEST_F(ProjectWizardTest, AFirstRunOffersTheDefaultsOnEveryPage)
{
    // No page is shown or left in this test: the controls already hold the seeded answers once the
    // wizard is built.
    EXPECT_EQ(Wizard().GetTitle(), "Project Wizard");
    EXPECT_EQ(Control<wxTextCtrl>(GENERAL, CProjectWizardSessionVariables::ID_COMPANY_EDIT).GetValue(), "Your Company");
    EXPECT_EQ(Control<wxTextCtrl>(GENERAL, CProjectWizardSessionVariables::ID_PRODUCT_EDIT).GetValue(), "Your Product");
    EXPECT_EQ(Control<wxTextCtrl>(GENERAL, CProjectWizardSessionVariables::ID_VERSION_EDIT).GetValue(), "1.0");
    EXPECT_EQ(Control<wxTextCtrl>(GENERAL, CProjectWizardSessionVariables::ID_URL_EDIT).GetValue(),
              "http://www.yourcompany.com");
    // Two empty strings would compare equal below, so the default folder is first shown to hold
    // something.
    ASSERT_FALSE(CProjectWizardAnswers::GetDefaultSourceFolder().IsEmpty());
    EXPECT_EQ(Control<wxTextCtrl>(SOURCE, CProjectWizardSourceDirPage::ID_FOLDER_EDIT).GetValue(),
              CProjectWizardAnswers::GetDefaultSourceFolder().GetString());
    EXPECT_TRUE(Control<wxCheckBox>(SOURCE, CProjectWizardSourceDirPage::ID_SUBFOLDERS_CHECK).GetValue());
    EXPECT_TRUE(Control<wxRadioButton>(WINDOW, CProjectWizardWindowStyle::ID_WINDOW_ONLY_RADIO).GetValue());
    EXPECT_TRUE(Control<wxRadioButton>(WINDOW, CProjectWizardWindowStyle::ID_SOLID_RADIO).GetValue());
    EXPECT_EQ(Control<wxChoice>(THEME, CProjectWizardThemePage::ID_THEME_COMBO).GetStringSelection(), "TSY8 Default");
    auto& languages = Control<wxCheckListBox>(LANGUAGES, CProjectWizardLanguages::ID_LANGUAGE_LIST);
    EXPECT_EQ(languages.GetCount(), Doc().m_LanguageMapManager.m_Languages.GetCount());
    const int nEnglish = languages.FindString("English *");
    ASSERT_NE(nEnglish, wxNOT_FOUND);
    EXPECT_TRUE(languages.IsChecked(static_cast<unsigned>(nEnglish)));
    EXPECT_EQ(Control<wxChoice>(LANGUAGES, CProjectWizardLanguages::ID_DEFAULT_COMBO).GetStringSelection(), "English");
    EXPECT_FALSE(Control<wxCheckBox>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_SCAN_CHECK).GetValue());
    EXPECT_TRUE(Control<wxRadioButton>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_VB6_RADIO).GetValue());
    // The project file edit is disabled because the scan check box above starts unchecked.
    EXPECT_FALSE(Control<wxTextCtrl>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_PROJECT_FILE_EDIT).IsEnabled());
    for (int nId : {CProjectWizardOptionsPage::ID_ADMIN_CHECK, CProjectWizardOptionsPage::ID_UNINSTALL_CHECK,
                    CProjectWizardOptionsPage::ID_LOGS_CHECK})
        EXPECT_TRUE(Control<wxCheckBox>(OPTIONS, nId).GetValue()) << nId;
}

TEST_F(ProjectWizardTest, ASourceFolderThatDoesNotExistIsSkippedOnlyWhenTheUserSaysYes)
{
    Show(SOURCE);
    // ChangeValue raises no text event, so Next has to read the folder from the edit itself.
    Control<wxTextCtrl>(SOURCE, CProjectWizardSourceDirPage::ID_FOLDER_EDIT)
        .ChangeValue(m_Tree.Path("absent").GetString());
    m_UI.QueueAnswer(IDNO);
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(SOURCE));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString(CProjectWizardRules::kSkipSourceFolderQuestion));
    EXPECT_EQ(m_UI.Boxes()[0].nType, UINT(MB_YESNO | MB_ICONQUESTION));
    m_UI.QueueAnswer(IDYES);
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(WINDOW));

    // Browse fills the folder; an existing folder goes on without a question.
    Show(SOURCE);
    m_UI.QueueFolder(m_Tree.MakeFolder("src"));
    Press(Page(SOURCE), CProjectWizardSourceDirPage::ID_BROWSE_BUTTON);
    EXPECT_EQ(m_Answers.m_SourceFolder, m_Tree.Path("src"));
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(WINDOW));
    // Still the two questions from the missing folder, so the third Next asked nothing.
    EXPECT_EQ(m_UI.Boxes().size(), 2u);
}

TEST_F(ProjectWizardTest, TheWindowSettingsEnableOnlyTheChosenFill)
{
    // IsThisEnabled reads the control's own flag and IsEnabled takes its parents into account as
    // well, so a control inside a disabled parent counts as disabled.
    auto enabled = [&](int nId) {
        return Page(WINDOW).FindWindow(nId)->IsThisEnabled() && Page(WINDOW).FindWindow(nId)->IsEnabled();
    };
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_SOLID_RADIO));
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_SOLID_COLOR));
    Click(*Page(WINDOW).FindWindow(CProjectWizardWindowStyle::ID_BACKGROUND_RADIO), wxEVT_RADIOBUTTON);
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_SOLID_RADIO));
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_SOLID_COLOR));
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_GRADIENT_TOP_COLOR));
    Click(*Page(WINDOW).FindWindow(CProjectWizardWindowStyle::ID_GRADIENT_RADIO), wxEVT_RADIOBUTTON);
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_SOLID_COLOR));
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_GRADIENT_TOP_COLOR));
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_GRADIENT_BOTTOM_COLOR));
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_IMAGE_EDIT));
    Click(*Page(WINDOW).FindWindow(CProjectWizardWindowStyle::ID_IMAGE_RADIO), wxEVT_RADIOBUTTON);
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_IMAGE_EDIT));
    EXPECT_TRUE(enabled(CProjectWizardWindowStyle::ID_BROWSE_IMAGE_BUTTON));
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_GRADIENT_TOP_COLOR));

    m_UI.QueueFiles({"/pictures/back.png"});
    Press(Page(WINDOW), CProjectWizardWindowStyle::ID_BROWSE_IMAGE_BUTTON);
    EXPECT_EQ(Control<wxTextCtrl>(WINDOW, CProjectWizardWindowStyle::ID_IMAGE_EDIT).GetValue(), "/pictures/back.png");
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_EQ(m_UI.FileRequests()[0].strTitle, CString("Select Image File"));

    // Image was the last fill chosen, which is the 2 expected in m_BackgroundStyle below; the mode
    // and the fill are kept in separate answers.
    Click(*Page(WINDOW).FindWindow(CProjectWizardWindowStyle::ID_WINDOW_ONLY_RADIO), wxEVT_RADIOBUTTON);
    EXPECT_FALSE(enabled(CProjectWizardWindowStyle::ID_IMAGE_EDIT));
    EXPECT_EQ(m_Answers.m_WindowMode, WIZARD_WINDOW_ONLY);
    EXPECT_EQ(m_Answers.m_BackgroundStyle, 2);  // the fill is still remembered
}

TEST_F(ProjectWizardTest, TheThemePageNamesTheProjectsThemeAtOnceAndFallsBackToTheFirstTheme)
{
    // A second theme makes the fallback visible: with TSY8 Default alone, falling back to the
    // first theme and keeping the default would look the same.
    ASSERT_TRUE(Doc().m_ThemeManager.CreateThemeFromTheme(Doc().m_ThemeManager.FindTheme("TSY8 Default"), "Autumn"));
    m_Answers.m_ThemeName = "Not Installed";
    auto& themes = Control<wxChoice>(THEME, CProjectWizardThemePage::ID_THEME_COMBO);
    Page(THEME).TransferDataToWindow();
    EXPECT_EQ(themes.GetStringSelection(), "Autumn");  // the first in alphabetical order
    // The fallback is not just displayed: the name goes back into the answers and the document, so
    // both agree with the theme on show.
    EXPECT_EQ(m_Answers.m_ThemeName, CString("Autumn"));
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, CString("Autumn"));
    themes.SetStringSelection("TSY8 Default");
    Click(themes, wxEVT_CHOICE);
    EXPECT_EQ(Doc().m_Parts.m_ProjectData.m_ProjectTheme, CString("TSY8 Default"));
}

TEST_F(ProjectWizardTest, TheLanguagesFollowTheCheckMarksAndNextChecksThemInOrder)
{
    Show(LANGUAGES);
    auto& list = Control<wxCheckListBox>(LANGUAGES, CProjectWizardLanguages::ID_LANGUAGE_LIST);
    auto& defaults = Control<wxChoice>(LANGUAGES, CProjectWizardLanguages::ID_DEFAULT_COMBO);
    CheckRow(list, "French *", true);
    EXPECT_EQ(m_Answers.m_Languages.GetCount(), 2);
    EXPECT_EQ(defaults.GetCount(), 2u);
    CheckRow(list, "English *", false);
    // The default went with English: French, the first left, is the default now.
    EXPECT_EQ(defaults.GetStringSelection(), "French");
    // One language is left, so the head is French and must carry the default flag itself, not just
    // be selected in the combo.
    EXPECT_TRUE(static_cast<const CTSYLanguageMap*>(m_Answers.m_Languages.GetHead())->m_Default);

    CheckRow(list, "French *", false);
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(LANGUAGES));
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("You must check at least one language."));
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, CString("Notice"));
    CheckRow(list, "French *", true);
    CheckRow(list, "English *", true);
    defaults.SetStringSelection("English");
    Click(defaults, wxEVT_CHOICE);
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(DEPENDENCIES));
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
    // Counts the flags instead of stopping at the first: the choice must move the default, not add
    // a second one.
    int nDefaults = 0;
    for (const auto* pLanguage : ObjectsOf<const CTSYLanguageMap>(m_Answers.m_Languages)) {
        nDefaults += pLanguage->m_Default ? 1 : 0;
        if (pLanguage->m_Default) {
            EXPECT_EQ(pLanguage->m_Name, CString("English"));
        }
    }
    EXPECT_EQ(nDefaults, 1);
}

TEST_F(ProjectWizardTest, TheVisualBasicFileIsCheckedOnlyWithTheScanOn)
{
    Show(DEPENDENCIES);
    auto& file = Control<wxTextCtrl>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_PROJECT_FILE_EDIT);
    file.ChangeValue("/nowhere/app.vbp");
    Next();  // the scan is off: no check
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(OPTIONS));
    EXPECT_TRUE(m_UI.Boxes().empty());

    Show(DEPENDENCIES);
    auto& scan = Control<wxCheckBox>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_SCAN_CHECK);
    scan.SetValue(true);
    Click(scan, wxEVT_CHECKBOX);
    EXPECT_TRUE(file.IsEnabled());
    // An empty path and a missing file are told apart by their messages, and each refused Next
    // adds one box, giving one and then two.
    file.ChangeValue("");
    Next();
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, CString("Specify a Visual Basic project file."));
    file.ChangeValue("/nowhere/app.vbp");
    Next();
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[1].strText, CString("The specified Visual Basic project file does not exist."));
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(DEPENDENCIES));

    // Version 5.0 stays chosen through Browse.
    auto& vb5 = Control<wxRadioButton>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_VB5_RADIO);
    vb5.SetValue(true);
    m_UI.QueueFiles({m_Tree.Write("vb/app.vbp", "Type=Exe\r\n")});
    Press(Page(DEPENDENCIES), CProjectWizardRuntimesPage::ID_BROWSE_BUTTON);
    EXPECT_EQ(file.GetValue(), wxString(m_Tree.Path("vb/app.vbp").GetString()));
    EXPECT_TRUE(vb5.GetValue());
    auto& templates = Control<wxCheckListBox>(DEPENDENCIES, CProjectWizardRuntimesPage::ID_TEMPLATE_LIST);
    const int nRow = templates.FindString("Visual Basic 6.0 Runtime");
    ASSERT_NE(nRow, wxNOT_FOUND);
    // Check raises no event, so the chosen module reaches m_SelectedModules through Next, which
    // reads the list as it leaves the page.
    templates.Check(static_cast<unsigned>(nRow));
    Next();
    EXPECT_EQ(Wizard().GetCurrentPage(), &Page(OPTIONS));
    EXPECT_EQ(m_Answers.m_VBVersion, WIZARD_VB5);
    ASSERT_EQ(m_Answers.m_SelectedModules.GetCount(), 1);
    EXPECT_EQ(m_Answers.m_SelectedModules.GetHead(), CString("Visual Basic 6.0 Runtime"));
}

TEST_F(ProjectWizardTest, FinishWithAnUnchangedTreeReturnsTheSeededSystems)
{
    // The words are set before the wizard exists: zeros clear what the seed left, and one filled
    // word at index 5 gives a pattern in which a shifted or dropped word would show.
    m_Answers.m_OSCondition.SetSize(kOSConditionWords);
    for (INT_PTR i = 0; i < kOSConditionWords; ++i)
        m_Answers.m_OSCondition[i] = 0;
    m_Answers.m_OSCondition[5] = 0xFFFF;
    OSCondition seeded;
    seeded.Copy(m_Answers.m_OSCondition);
    Page(OPTIONS).TransferDataToWindow();
    Show(OPTIONS);
    // Changing one answer on the same page proves that the transfer ran: m_RequireAdmin becomes 0
    // while the conditions stay as they were.
    Control<wxCheckBox>(OPTIONS, CProjectWizardOptionsPage::ID_ADMIN_CHECK).SetValue(false);
    ASSERT_TRUE(Page(OPTIONS).TransferDataFromWindow());
    EXPECT_EQ(m_Answers.m_RequireAdmin, 0);
    ASSERT_EQ(m_Answers.m_OSCondition.GetSize(), seeded.GetSize());
    for (INT_PTR i = 0; i < seeded.GetSize(); ++i)
        EXPECT_EQ(m_Answers.m_OSCondition[i], seeded[i]) << i;
}

TEST_F(ProjectWizardTest, RunningTheWizardToFinishAndCancellingIt)
{
    // An existing folder lets the walk pass the source page; a missing one would open the
    // question, and no answer is queued for it.
    m_Answers.m_SourceFolder = m_Tree.MakeFolder("src");
    // Run blocks until the wizard closes, so the walk is queued beforehand and runs inside Run's
    // own event loop.
    Wizard().CallAfter([this] {
        // Six presses lead from General at index 0 to Options at index 6; the seventh press ends
        // the wizard.
        for (int i = 0; i < 6; ++i)
            Next();
        EXPECT_EQ(Wizard().GetCurrentPage(), &Page(OPTIONS));
        Next();  // Finish
    });
    EXPECT_TRUE(Wizard().Run());

    // A second wizard, because the first has finished. It is not held in m_pWizard, so TearDown
    // does not know it and the test destroys it itself.
    auto* pSecond = new CProjectWizard(nullptr, Doc(), m_Answers);
    pSecond->CallAfter([pSecond] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
        press.SetEventObject(pSecond->FindWindow(wxID_CANCEL));
        pSecond->ProcessWindowEvent(press);
    });
    EXPECT_FALSE(pSecond->Run());
    pSecond->Destroy();
}

TEST_F(ProjectWizardTest, SavesAPictureOfEveryPage)
{
    std::filesystem::create_directories(TESSALY_BINARY_DIR "/screenshots");
    // The names follow the page order, since i picks both the page and the name; the array needs
    // an entry for each index below kPageCount.
    const char* names[] = {"general", "source_folder", "window", "theme", "languages", "dependencies", "options"};
    Wizard().SetPosition(wxPoint(60, 60));
    for (size_t i = 0; i < CProjectWizard::kPageCount; ++i) {
        SCOPED_TRACE(names[i]);
        Show(static_cast<EPage>(i));
        // This is the window's own Show, not the fixture's Show, which has just selected the page.
        // The window is shown modeless so that the loop keeps control.
        Wizard().Show();
        const wxString strPath = wxString(TESSALY_BINARY_DIR "/screenshots/project_wizard_") + names[i] + ".png";
        EXPECT_TRUE(SaveWindowSnapshot(Wizard(), strPath));
    }
    Wizard().Hide();
}
