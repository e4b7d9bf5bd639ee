// The main window's Languages command over a real session: French added through the sheet reaches every
// screen and package, is saved and opened again, and the built setup carries its language file; Cancel
// leaves the project byte for byte; the page refuses to be left without exactly one default language.

#include "designer/ui/MainFrame.h"

#include "common/ShellFunctions.h"
#include "designer/ui/tests/DesignSessionFixture.h"

#include "common/ui/VLResizePropSheet.h"
#include "designer/ui/MainFrameCommands.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/FakeOpener.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "platform/ui/wx/tests/support/TopLevelSearch.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/ShellExecute.h"
#include "project/StaticLanguageManager.h"
#include "project/TSYLanguageFile.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYPackage.h"
#include "project/ui/LanguagesListCtrl.h"
#include "screens/LanguageListRules.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/LanguageAddDlg.h"
#include "screens/ui/LanguageManager.h"

#include <wx/bookctrl.h>
#include <wx/listbox.h>

namespace {

// Drives the Languages sheet from inside its own modal loop and then looks at the document, the
// saved file and the built setup. A test queues a lambda with CallAfter and sends the command; the
// command does not return until the lambda has pressed OK or Cancel, so checks on the document
// come after it. Messages go to the fixture's recorder and are read from there. The number here is
// the primary id that French tables carry, used both for a lookup that must fail and for the ids
// expected after French was added.
constexpr int kFrench = 12;

class MainFrameLanguagesTest : public CDesignSessionFixture {
protected:
    // Gives null when no such sheet is open or its first page is of another type. Callers assert
    // on the result, since everything they do next goes through the page.
    static CLanguageManager* OpenPage()
    {
        CVLResizePropSheet* pSheet = FindModal<CVLResizePropSheet>();
        return pSheet ? dynamic_cast<CLanguageManager*>(pSheet->GetBookCtrl()->GetPage(0)) : nullptr;
    }
    static void AddFrench(CLanguageManager& page)
    {
        // The answer has to be arranged before the command below runs, because the dialog it opens
        // is modal. English is already in the sample project, so the dialog must not offer it
        // again.
        AnswerModal<CLanguageAddDlg>([](CLanguageAddDlg& dlg) {
            EXPECT_EQ(dlg.GetLanguageList()->FindString("English"), wxNOT_FOUND);
            dlg.GetLanguageList()->SetStringSelection("French");
            PressButton(dlg, wxID_OK);
        });
        page.RunCommand(ID_LIST_ADD);
    }
    /// Every screen of every stage and every package, each with its tables' primary ids.
    std::vector<std::vector<int>> TableLanguages()
    {
        std::vector<std::vector<int>> result;
        // Adds one entry per screen or package, even when it has no tables: the empty entry then
        // fails the caller's comparison instead of going unnoticed.
        auto add = [&result](const CObList& tables) {
            std::vector<int> ids;
            for (const auto* pTable : ObjectsOf<const CTSYLanguageFile>(tables))
                ids.push_back(pTable->m_Language.m_Primary);
            // Sorted so that the comparison does not depend on the order in which the tables are
            // kept.
            std::sort(ids.begin(), ids.end());
            result.push_back(ids);
        };
        // Three stages of the install and three of the uninstall; the "during" stages keep their
        // screens one level deeper, in m_Screens.
        for (CObList* pList :
             {&Doc().m_Parts.m_BeforeScreens, &Doc().m_Parts.m_DuringScreens.m_Screens, &Doc().m_Parts.m_AfterScreens,
              &Doc().m_Parts.m_UninstallData.m_BeforeScreens, &Doc().m_Parts.m_UninstallData.m_DuringScreens.m_Screens,
              &Doc().m_Parts.m_UninstallData.m_AfterScreens})
            for (auto* pScreen : ObjectsOf<CTSYScreenBase>(*pList))
                add(pScreen->GetLanguageFiles());
        for (auto* pPackage : ObjectsOf<CTSYPackage>(Doc().m_Parts.m_Packages))
            add(pPackage->m_Languages);
        return result;
    }
};

}  // namespace

TEST_F(MainFrameLanguagesTest, ALanguageFoundNowhereIsSaidInTheProgramsBoxWhileTheSessionRuns)
{
    const CObList noTables;
    CStaticLanguageManager texts;
    texts.SetLanguageFiles(&noTables);
    // Counted first, so that a box shown while the session started does not disturb the check.
    const size_t nBefore = m_Ui.Boxes().size();
    EXPECT_EQ(texts.SelectLanguage(kFrench, CByteArray()), nullptr);
    ASSERT_EQ(m_Ui.Boxes().size(), nBefore + 1);
    EXPECT_EQ(m_Ui.Boxes().back().strText, "Error finding language.");
    EXPECT_EQ(m_Ui.Boxes().back().strCaption, "Tessaly");
    EXPECT_EQ(m_Ui.Boxes().back().nType, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));

    // With the session gone the lookup still returns null but adds no box: the count stays at
    // nBefore + 1. The recorder belongs to the fixture and outlives the session, so it can still
    // be asked.
    m_pSession.reset();
    EXPECT_EQ(texts.SelectLanguage(kFrench, CByteArray()), nullptr);
    EXPECT_EQ(m_Ui.Boxes().size(), nBefore + 1);
}

TEST_F(MainFrameLanguagesTest, FrenchAddedReachesEveryScreenAndPackageAndTheSetup)
{
    const CString strProject = OpenSample();
    ASSERT_TRUE(IsEnabled(ID_PROJECT_LANGUAGES));
    bool bSeen = false;
    // Queued before the command is sent, and run by the event loop of the open sheet. A failed
    // ASSERT in a lambda leaves only the lambda, and one that never ran would fail nothing, so
    // bSeen is checked after the command.
    Frame().CallAfter([&] {
        CLanguageManager* pPage = OpenPage();
        ASSERT_NE(pPage, nullptr);
        bSeen = true;
        EXPECT_EQ(wxGetTopLevelParent(pPage)->GetLabel(), "Languages");
        EXPECT_EQ(pPage->GetList()->GetRowCount(), 2);
        EXPECT_FALSE(pPage->IsCommandEnabled(ID_LIST_UNDO));
        AddFrench(*pPage);
        EXPECT_EQ(pPage->GetList()->GetRowCount(), 3);
        EXPECT_TRUE(pPage->IsCommandEnabled(ID_LIST_UNDO));
        EXPECT_TRUE(SaveWindowSnapshot(*wxGetTopLevelParent(pPage), TESSALY_BINARY_DIR "/screenshots/languages.png"));
        PressButton(*wxGetTopLevelParent(pPage), wxID_OK);
    });
    Command(ID_PROJECT_LANGUAGES);
    ASSERT_TRUE(bSeen);
    EXPECT_TRUE(Doc().IsModified());
    ASSERT_TRUE(Frame().SaveProject());

    // A new session reads the project from disk, so the checks below see what was saved and not
    // what the sheet left in memory.
    StartSession(CCommandLine());
    ASSERT_TRUE(Frame().OpenProject(strProject));
    ASSERT_EQ(Doc().m_Parts.m_Languages.GetCount(), 3);
    const std::vector<std::vector<int>> tables = TableLanguages();
    // Without this an empty result would pass the loop below unchecked.
    ASSERT_FALSE(tables.empty());
    for (const std::vector<int>& ids : tables)
        EXPECT_EQ(ids, (std::vector<int>{7, 9, kFrench}));

    // Placed after the checks on the saved project, which therefore count even where no setup can
    // be built.
    if (!HaveRuntime())
        GTEST_SKIP() << "the setup runtime stand-ins were not built (no mingw-w64)";
    // The private home has BuildConfirm on, so the Yes must be waiting before the build starts.
    m_Ui.QueueAnswer(IDYES);
    ASSERT_EQ(Frame().RunBuildCommand(), 0) << Output().GetLastLine();
    const SInspection inspection = InspectSetup(SetupPath());
    EXPECT_EQ(inspection.nStatus, 0) << inspection.strReport;
    EXPECT_NE(inspection.strReport.find("language files: 3"), std::string::npos) << inspection.strReport;
}

TEST_F(MainFrameLanguagesTest, CancelAfterChangesLeavesTheProjectByteForByte)
{
    const CString strProject = OpenSample();
    // The baseline is what the document itself writes, not the text of the sample as opened: both
    // sides then come from the same writer, and a difference can only come from the sheet.
    const std::string before = ProjectBytes(strProject);
    Frame().CallAfter([&] {
        CLanguageManager* pPage = OpenPage();
        ASSERT_NE(pPage, nullptr);
        AddFrench(*pPage);
        pPage->GetList()->SelectAndFocusRow(1);
        pPage->RunCommand(ID_LIST_REMOVE);
        PressButton(*wxGetTopLevelParent(pPage), wxID_CANCEL);
    });
    Command(ID_PROJECT_LANGUAGES);
    EXPECT_FALSE(Doc().IsModified());
    // Compared inside EXPECT_TRUE so that a failure prints the short message and not two whole
    // project files.
    EXPECT_TRUE(ProjectBytes(strProject) == before) << "the project changed";
}

TEST_F(MainFrameLanguagesTest, TheDefaultCannotGoAndTheListCannotBeLeftWithoutOne)
{
    OpenSample();
    Frame().CallAfter([&] {
        CLanguageManager* pPage = OpenPage();
        ASSERT_NE(pPage, nullptr);
        CLanguagesListCtrl& list = *pPage->GetList();
        int nDefault = -1;
        for (int nRow = 0; nRow < list.GetRowCount(); ++nRow)
            if (static_cast<CTSYLanguageMap*>(list.GetObjectAt(nRow))->m_Default)
                nDefault = nRow;
        // Still -1 if no row is marked as default, and the steps below need a real row.
        ASSERT_GE(nDefault, 0);
        list.SelectAndFocusRow(nDefault);
        EXPECT_FALSE(pPage->IsCommandEnabled(CLanguageManager::ID_MAKE_DEFAULT));
        // Run although the default is selected: the page must refuse with a box and keep both
        // rows.
        pPage->RunCommand(ID_LIST_REMOVE);
        EXPECT_EQ(list.GetRowCount(), 2);
        EXPECT_EQ(m_Ui.Boxes().back().strCaption, "Cannot Remove Item");
        AddFrench(*pPage);
        // French has no message file of its own here: it cannot become the default.
        const auto* pFrench = static_cast<CTSYLanguageMap*>(list.GetObjectAt(2));
        // Ties the two facts together instead of fixing either: an empty message file must go with
        // a disabled command, a filled one with an enabled command.
        EXPECT_EQ(pFrench->m_MsgFile.IsEmpty(), !pPage->IsCommandEnabled(CLanguageManager::ID_MAKE_DEFAULT));
        // The flag is cleared directly on the list's object to reach a state with no default,
        // which the page must then refuse to leave.
        static_cast<CTSYLanguageMap*>(list.GetObjectAt(nDefault))->m_Default = FALSE;
        EXPECT_FALSE(pPage->OnKillActive());
        EXPECT_EQ(m_Ui.Boxes().back().strText, CLanguageListRules::kNoSingleDefault);
        EXPECT_EQ(m_Ui.Boxes().back().strCaption, "Data Validation Error");
        PressButton(*wxGetTopLevelParent(pPage), wxID_CANCEL);
    });
    Command(ID_PROJECT_LANGUAGES);
    EXPECT_EQ(Doc().m_Parts.m_Languages.GetCount(), 2);
}

TEST_F(MainFrameLanguagesTest, TheWebButtonOpensTheLanguageModulesPageAndAFailureIsSaid)
{
    OpenSample();
    Frame().CallAfter([&] {
        CLanguageManager* pPage = OpenPage();
        ASSERT_NE(pPage, nullptr);
        CFakeOpener opener;
        PressButton(*pPage, CLanguageManager::ID_WEB_BUTTON);
        // The opener notes one line for each call, so equality with a single line also proves that
        // the page was opened just once.
        EXPECT_EQ(opener.Arguments(), std::string(CLanguageManager::kLanguageModulesPage) + "\n");
        EXPECT_TRUE(m_Ui.Boxes().empty());
        // With the opener removed, the same button has to take the failure path.
        opener.Remove();
        PressButton(*pPage, CLanguageManager::ID_WEB_BUTTON);
        ASSERT_EQ(m_Ui.Boxes().size(), 1u);
        EXPECT_EQ(m_Ui.Boxes()[0].strCaption, "Error Opening Web Page");
        // Find must give 0, not merely something other than -1: the message has to begin with this
        // text. The error number and the description follow it.
        EXPECT_EQ(
            m_Ui.Boxes()[0].strText.Find("Failed to open the Tessaly Languages download\npage on the Web.  Error # "),
            0);
        EXPECT_NE(
            m_Ui.Boxes()[0].strText.Find(DescribeOpenFailure(CLanguageManager::kLanguageModulesPage, SE_ERR_NOASSOC)),
            -1);
        PressButton(*wxGetTopLevelParent(pPage), wxID_CANCEL);
    });
    Command(ID_PROJECT_LANGUAGES);
}
