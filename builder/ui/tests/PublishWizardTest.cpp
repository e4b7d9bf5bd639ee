// The Publish Wizard's pages driven through their handlers and, for the order of the pages and their
// buttons, through the running wizard: the media type's custom size, the output location's checks and
// its question before a setup is replaced, and a failing build reaching the finished page.

#include "builder/ui/PublishWizard.h"

#include "builder/PubWizardData.h"
#include "builder/ui/PublishWizardBuildingStatus.h"
#include "builder/ui/PublishWizardFinishedPage.h"
#include "builder/ui/PublishWizardMediaType.h"
#include "builder/ui/PublishWizardOutputLocation.h"
#include "builder/ui/tests/WizardSteps.h"
#include "common/ui/HistoryEdit.h"
#include "document/tests/DesignDocFixture.h"
#include "files/ui/TSYEdit.h"
#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/ModalAnswer.h"
#include "project/BuildConfig.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// Each test starts from a new document whose first build configuration names the folder "out" and
// the file MySetup.exe, with a wizard built but not yet running. A test either calls a page's
// handlers directly or runs the wizard through a list of steps. The accessors below look into
// m_pWizard at each call, so they are valid only between SetUp and TearDown.
class PublishWizardTest : public CDesignDocFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Doc().OnNewDocument());
        m_pConfig = Doc().m_Parts.m_BuildConfigs.GetFirst();
        m_pConfig->m_OutputFolder = m_Tree.MakeFolder("out");
        m_pConfig->m_Filename = "MySetup.exe";
        // The record copies its start values from the configuration, so folder and name have to be
        // set before this call, and the record has to be filled before the wizard is built over
        // it.
        m_Data.LoadFromConfig(*m_pConfig);
        m_pWizard = new CPublishWizard(nullptr, Doc(), m_Data);
    }
    void TearDown() override
    {
        // Destroy() on a top-level window only schedules the deletion, which the idle processing
        // then carries out. Without that call the wizard would outlive the test and its m_Data.
        m_pWizard->Destroy();
        wxTheApp->ProcessIdle();
    }

    CPublishWizardMediaType& Media() const { return *m_pWizard->GetMediaTypePage(); }
    CPublishWizardOutputLocation& Location() const { return *m_pWizard->GetOutputLocationPage(); }
    // nId has to be the id of one of the wizard's buttons, since the cast takes whatever window
    // FindWindow returns.
    wxButton& Button(int nId) const { return *static_cast<wxButton*>(m_pWizard->FindWindow(nId)); }

    /// Runs the wizard through the steps; true when it ended with Finish.
    bool RunWizard(std::vector<std::pair<CWizardSteps::EPage, CWizardSteps::CStep>> steps)
    {
        // The driver has to exist before Run(), which returns only when the wizard ends. The last
        // step of a list therefore has to close the wizard, by Cancel or Finish. AllRan() then
        // catches a wizard that ended before its steps were used up.
        CWizardSteps driver(std::move(steps));
        const bool bFinished = m_pWizard->Run();
        EXPECT_TRUE(driver.AllRan());
        return bFinished;
    }

    /// Runs a wizard of its own over the record through the steps; true when it ended with Finish.
    bool RunWizardOver(CPubWizardData& data, std::vector<std::pair<CWizardSteps::EPage, CWizardSteps::CStep>> steps)
    {
        // A wizard of its own gives each call fresh pages, with nothing left in them from an
        // earlier run. It is deleted before the return because the record it works on belongs to
        // the caller.
        auto* pWizard = new CPublishWizard(nullptr, Doc(), data);
        CWizardSteps driver(std::move(steps));
        const bool bFinished = pWizard->Run();
        EXPECT_TRUE(driver.AllRan());
        pWizard->Destroy();
        wxTheApp->ProcessIdle();
        return bFinished;
    }

    CBuildConfig* m_pConfig = nullptr;
    CPubWizardData m_Data;
    CPublishWizard* m_pWizard = nullptr;
};

}  // namespace

TEST_F(PublishWizardTest, TheMediaTypeDescribesTheModeAndOffersTheCustomSizeForItsModeOnly)
{
    // The description is wrapped to its width at its blanks.
    const auto description = [this] {
        wxString text = Media().GetDescription()->GetLabel();
        text.Replace("\n", " ");
        return text;
    };
    // The wizard isn't running here, so the page has to be filled by hand before its controls show
    // the record's values.
    Media().TransferDataToWindow();
    EXPECT_EQ(
        description(),
        "Creates a single setup executable on your hard drive suitable for Web, email, LAN, or local distribution.");
    EXPECT_FALSE(Media().GetCustomSize()->IsEnabled());
    // Choosing a mode has to update the description and the custom size controls at once, with no
    // page change in between.
    Media().ChooseMode(2);
    EXPECT_EQ(description(), "Creates a setup in 650 MB segments suitable for CD-ROM/R/RW distribution.");
    Media().ChooseMode(5);
    EXPECT_EQ(description(), "Lets you choose a custom segment size.");
    EXPECT_TRUE(Media().GetCustomSize()->IsEnabled());
    EXPECT_TRUE(Media().GetCustomUnit()->IsEnabled());
}

TEST_F(PublishWizardTest, NextChecksTheCustomSizeInItsUnitAndKeepsTheAnswersAsTyped)
{
    // At unit 1 the limit lies between 2097152, which passes, and 2097153, which is refused:
    // 2097152 times 1024 is 2147483648 bytes, which is 2 GB. Zero and negative sizes share one
    // message, and text that isn't a number has its own.
    struct {
        int nMode;
        const char* pszSize;
        int nUnit;
        const char* pszBox;  // null: the page moves on
    } const rows[] = {
        {5, "2097153", 1, "Custom size must be less than 2 GB"},
        {5, "0", 0, "Custom size must be greater than 0 bytes."},
        {5, "-3", 2, "Custom size must be greater than 0 bytes."},
        {5, "lots", 2, "Please enter an integer."},
        {3, "0", 0, nullptr},  // only the custom mode's size is checked
        {5, "2097152", 1, nullptr},
    };
    Media().TransferDataToWindow();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nMode << "|" << row.pszSize << "|" << row.nUnit);
        Media().ChooseMode(row.nMode);
        Media().GetCustomSize()->ChangeValue(row.pszSize);
        Media().GetCustomUnit()->SetSelection(row.nUnit);
        // The boxes add up over the rows, so a refused row is checked against the count from just
        // before its call: exactly one more, and the newest one is its own.
        const size_t nBoxes = m_UI.Boxes().size();
        EXPECT_EQ(Media().TransferDataFromWindow(), row.pszBox == nullptr);
        if (!row.pszBox)
            continue;
        ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
        EXPECT_EQ(m_UI.Boxes().back().strCaption, "Notice");
    }
    // These are the values of the last row, which replaced those of the accepted row before it.
    // The last row therefore has to stay one that the page accepts.
    EXPECT_EQ(m_Data.m_nSegmentSizeMode, 5);
    EXPECT_EQ(m_Data.m_nCustomSize, 2097152);  // as typed, not in bytes
    EXPECT_EQ(m_Data.m_nCustomSizeUnit, 1);
    EXPECT_TRUE(m_Data.m_bChanged);
}

TEST_F(PublishWizardTest, TheOutputLocationNeedsAFolderAndANameAndAsksBeforeASetupIsReplaced)
{
    Location().TransferDataToWindow();
    EXPECT_EQ(Location().GetFolderEdit()->GetValue(), ToWx(m_pConfig->m_OutputFolder));
    EXPECT_EQ(Location().GetFolderEdit()->GetPathCompletion(), TSYEDIT_COMPLETE_FOLDERS);
    Location().GetFolderEdit()->ChangeValue("");
    Location().GetFileNameEdit()->ChangeValue("");
    EXPECT_FALSE(Location().Next());
    // With the folder back in place only the name is still empty, so the second refusal can come
    // from the name alone.
    Location().GetFolderEdit()->ChangeValue(ToWx(m_pConfig->m_OutputFolder));
    EXPECT_FALSE(Location().Next());
    ASSERT_EQ(m_UI.Boxes().size(), 2u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "The output folder cannot be empty.");  // the folder is tested first
    EXPECT_EQ(m_UI.Boxes()[1].strText, "The setup filename cannot be empty.");

    // An existing file under the typed name is what brings up the question. Write returns the path
    // that the message has to show in full.
    const CString strOld = m_Tree.Write("out/Web.exe", "the setup of a build before");
    Location().GetFileNameEdit()->ChangeValue("Web.exe");
    // The answer has to be queued before Next(), because the box is shown and answered inside that
    // call.
    m_UI.QueueAnswer(IDNO);
    EXPECT_FALSE(Location().Next());
    ASSERT_EQ(m_UI.Boxes().size(), 3u);
    EXPECT_EQ(m_UI.Boxes()[2].strText, "The file:\n\n" + strOld + "\n\nalready exists.  Do you want to overwrite it?");
    EXPECT_EQ(m_UI.Boxes()[2].strCaption, "Output File Exists");
    // Neither the two refusals nor the No may leave a trace in the record. Only the accepted
    // Next() below stores the name and marks the record as changed.
    EXPECT_FALSE(m_Data.m_bChanged);

    m_UI.QueueAnswer(IDYES);
    EXPECT_TRUE(Location().Next());
    EXPECT_EQ(m_Tree.Read("out/Web.exe"), "the setup of a build before");  // the build replaces it, or keeps it
    EXPECT_EQ(m_Data.m_strFileName, "Web.exe");
    EXPECT_TRUE(m_Data.m_bChanged);
}

TEST_F(PublishWizardTest, OnlyTheOutputLocationGoesBackAndItsNextButtonTakesItsOwnLabel)
{
    // The flags start as the opposite of what is expected, so a step that never ran can't pass for
    // a good result.
    bool bMediaBack = true;
    bool bLocationBack = false;
    wxString strLocationNext;
    wxString strNextAfterBack;
    const bool bFinished = RunWizard({
        {CWizardSteps::MEDIA_TYPE,
         [&](CPublishWizard&) {
             bMediaBack = Button(wxID_BACKWARD).IsEnabled();
             // The page has changed by the time PressNext returns, so the same step can read the
             // buttons of the output location and go back again. That is why the list has no step
             // for that page; its second entry runs when the media type is shown again.
             m_pWizard->PressNext();
             bLocationBack = Button(wxID_BACKWARD).IsEnabled();
             strLocationNext = Button(wxID_FORWARD).GetLabel();
             PressButton(*m_pWizard, wxID_BACKWARD);
         }},
        {CWizardSteps::MEDIA_TYPE,
         [&](CPublishWizard&) {
             // The label belongs to the page, not to the wizard: after Back the button has to read
             // "&Next >" again and not keep the "N&ext" of the output location.
             strNextAfterBack = Button(wxID_FORWARD).GetLabel();
             PressButton(*m_pWizard, wxID_CANCEL);
         }},
    });
    EXPECT_FALSE(bFinished);
    EXPECT_FALSE(bMediaBack);
    EXPECT_TRUE(bLocationBack);
    EXPECT_EQ(strLocationNext, "N&ext");
    EXPECT_EQ(strNextAfterBack, "&Next >");
}

TEST_F(PublishWizardTest, AFailedBuildReachesTheFinishedPageWithItsErrorsAndLeavesThePreference)
{
    // A program that doesn't exist makes the build fail before any setup is made, so the test
    // needs no real build to reach the error path.
    m_pConfig->m_PreBuildProg = m_Tree.Path("no such program");
    Doc().m_Preferences.m_OpenFolderAfterBuild = 1;
    bool bBuildingButtons = true;
    wxString strResult;
    bool bOpenFolderEnabled = true;
    const bool bFinished = RunWizard({
        {CWizardSteps::MEDIA_TYPE,
         [&](CPublishWizard&) {
             m_pWizard->PressNext();
             m_pWizard->PressNext();  // the build starts once the building page is up
             // Joined by "or", so a single enabled button is enough to fail the test: during the
             // build the user may go neither back nor forward.
             bBuildingButtons = Button(wxID_BACKWARD).IsEnabled() || Button(wxID_FORWARD).IsEnabled();
         }},
        {CWizardSteps::FINISHED,
         [&](CPublishWizard&) {
             strResult = m_pWizard->GetFinishedPage()->GetLog()->GetValue();
             bOpenFolderEnabled = m_pWizard->GetFinishedPage()->GetOpenFolder()->IsEnabled();
             EXPECT_FALSE(Button(wxID_BACKWARD).IsEnabled());
             // SetValue works on a disabled box too. It makes the box differ from the stored
             // preference of 1, so a Finish that wrote the box back after a failed build would
             // show up as 0 below.
             m_pWizard->GetFinishedPage()->GetOpenFolder()->SetValue(false);
             m_pWizard->PressNext();  // Finish
         }},
    });
    EXPECT_TRUE(bFinished);
    EXPECT_FALSE(bBuildingButtons);
    EXPECT_NE(m_Data.m_nResult, 0);
    EXPECT_GT(m_Data.m_nErrors, 0);
    EXPECT_TRUE(strResult.StartsWith("Build failed.\n\n--------- Errors ---------\n")) << strResult;
    EXPECT_NE(strResult.Find("Error 2001: "), wxNOT_FOUND) << strResult;
    EXPECT_FALSE(bOpenFolderEnabled);
    EXPECT_EQ(Doc().m_Preferences.m_OpenFolderAfterBuild, 1);
    // Both pages were passed with the answers they were loaded with, so the failed build alone
    // doesn't count as a change.
    EXPECT_FALSE(m_Data.m_bChanged);
    // The errors are kept in the record's log as well as in the page's text box. CString's Find
    // returns -1 when nothing is found.
    EXPECT_NE(m_Data.m_strLog.Find("Error 2001: "), -1);
}

TEST_F(PublishWizardTest, TheHeaderPictureShowsWhenTheProgramHasIt)
{
    // The program's own header picture is shown from the start.
    EXPECT_TRUE(Media().HasHeaderPicture());
    EXPECT_TRUE(Media().GetHeaderWindow()->IsShown());
    wxImage picture(200, 40);
    picture.SetRGB(wxRect(0, 0, 200, 40), 30, 90, 160);
    const CString strPath = m_Tree.Path("pw.jpi");
    // The type is given outright because the extension .jpi doesn't name the format: the file
    // holds PNG data, and the page has to load it all the same.
    ASSERT_TRUE(picture.SaveFile(ToWx(strPath), wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(Media().LoadHeaderPicture(strPath));
    EXPECT_TRUE(Media().GetHeaderWindow()->IsShown());
    // A failed load hides the header window even though the picture loaded before it was on show,
    // so an old picture never stays in place of a missing one.
    EXPECT_FALSE(Media().LoadHeaderPicture(m_Tree.Path("missing.jpi")));
    EXPECT_FALSE(Media().GetHeaderWindow()->IsShown());
}

// The building page is the dividing line: a Cancel before it drops the typed folder, while a
// Cancel on the finished page comes too late and the new folder stays in the project.
TEST_F(PublishWizardTest, WhatTheBuildingPageWritesIsKeptAndMarksTheProjectExactlyWhenItChangedIt)
{
    using CStep = CWizardSteps::CStep;
    const CString strOther = m_Tree.MakeFolder("other");
    const CStep next = [](CPublishWizard& wizard) { wizard.PressNext(); };
    const CStep cancel = [](CPublishWizard& wizard) { PressButton(wizard, wxID_CANCEL); };
    const CStep otherFolder = [&strOther](CPublishWizard& wizard) {
        wizard.GetOutputLocationPage()->GetFolderEdit()->ChangeValue(ToWx(strOther));
        wizard.PressNext();
    };
    // Goes forward and back within one step, so the mode 2 has already been accepted by Next when
    // the media type page is shown for the second time and singleFileAgain takes it back.
    const CStep segmentsThenBack = [](CPublishWizard& wizard) {
        wizard.GetMediaTypePage()->ChooseMode(2);
        wizard.PressNext();
        PressButton(wizard, wxID_BACKWARD);
    };
    const CStep singleFileAgain = [](CPublishWizard& wizard) {
        wizard.GetMediaTypePage()->ChooseMode(0);
        wizard.PressNext();
    };
    // No row has a step for the building page: its build fails at once and the wizard moves on to
    // the finished page by itself.
    struct {
        const char* pszCase;
        std::vector<std::pair<CWizardSteps::EPage, CStep>> steps;
        bool bChanged;
    } const rows[] = {
        {"a new folder, Cancel on the finished page",
         {{CWizardSteps::MEDIA_TYPE, next},
          {CWizardSteps::OUTPUT_LOCATION, otherFolder},
          {CWizardSteps::FINISHED, cancel}},
         true},
        {"a new folder, Finish",
         {{CWizardSteps::MEDIA_TYPE, next},
          {CWizardSteps::OUTPUT_LOCATION, otherFolder},
          {CWizardSteps::FINISHED, next}},
         true},
        {"nothing changed, Cancel on the finished page",
         {{CWizardSteps::MEDIA_TYPE, next}, {CWizardSteps::OUTPUT_LOCATION, next}, {CWizardSteps::FINISHED, cancel}},
         false},
        {"the mode changed and changed back, Finish",
         {{CWizardSteps::MEDIA_TYPE, segmentsThenBack},
          {CWizardSteps::MEDIA_TYPE, singleFileAgain},
          {CWizardSteps::OUTPUT_LOCATION, next},
          {CWizardSteps::FINISHED, next}},
         false},
        {"a new folder typed, Cancel before the build",
         {{CWizardSteps::MEDIA_TYPE, next},
          {CWizardSteps::OUTPUT_LOCATION,
           [&strOther](CPublishWizard& wizard) {
               wizard.GetOutputLocationPage()->GetFolderEdit()->ChangeValue(ToWx(strOther));
               PressButton(wizard, wxID_CANCEL);
           }}},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // A new document for each row keeps the modified state and undo steps of one row out of
        // the next. The configuration is fetched again for the same reason, and m_pConfig from
        // SetUp isn't used here.
        ASSERT_TRUE(Doc().OnNewDocument());
        CBuildConfig& config = *Doc().m_Parts.m_BuildConfigs.GetFirst();
        const CString strFolder = m_Tree.Path("out");
        config.m_OutputFolder = strFolder;
        config.m_PreBuildProg = m_Tree.Path("no such program");  // the build fails at once
        Doc().CheckPoint();
        // The saved text and the undo count are taken after the row's own edits and the check
        // point, so any difference found later was made by the wizard.
        const std::string strBefore = SavedText("before.ty8");
        const int nUndo = Doc().GetUndoCount();
        CPubWizardData data;
        data.LoadFromConfig(config);
        (void)RunWizardOver(data, row.steps);

        EXPECT_EQ(Doc().IsModified() != FALSE, row.bChanged);
        EXPECT_EQ(Doc().GetUndoCount(), nUndo + (row.bChanged ? 1 : 0));
        EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder, row.bChanged ? strOther : strFolder);
        if (!row.bChanged) {
            // Comparing the whole saved text also catches a write to some other setting, which the
            // check of the folder alone would miss.
            EXPECT_EQ(SavedText("after.ty8"), strBefore);
            continue;
        }
        ASSERT_TRUE(Doc().Undo());  // the change is one step
        // The configuration is looked up anew instead of through the reference above, so the check
        // doesn't depend on Undo() leaving the same object in place.
        EXPECT_EQ(Doc().m_Parts.m_BuildConfigs.GetFirst()->m_OutputFolder, strFolder);
    }
}

TEST_F(PublishWizardTest, BackFromTheOutputLocationChecksAndAsksNothingAndKeepsWhatWasTyped)
{
    (void)m_Tree.Write("out/MySetup.exe", "the setup of a build before");
    struct {
        const char* pszFolder;  // null: the configuration's
        const char* pszFileName;
    } const rows[] = {
        {"", "Web.exe"},  // Next would refuse the empty folder
        {nullptr, "MySetup.exe"},  // Next would ask before the setup there is replaced
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszFileName);
        const wxString strFolder = row.pszFolder ? wxString(row.pszFolder) : ToWx(m_pConfig->m_OutputFolder);
        // Counted before the run and again right after Back, so a message or question raised by
        // Back itself shows as a difference. No answer is queued, as none should be needed.
        const size_t nBoxes = m_UI.Boxes().size();
        size_t nBoxesAfterBack = 0;
        wxString strFolderAgain;
        wxString strFileNameAgain;
        CPubWizardData data;
        data.LoadFromConfig(*m_pConfig);
        const bool bFinished =
            RunWizardOver(data,
                          {{CWizardSteps::MEDIA_TYPE, [](CPublishWizard& wizard) { wizard.PressNext(); }},
                           {CWizardSteps::OUTPUT_LOCATION,
                            [&](CPublishWizard& wizard) {
                                wizard.GetOutputLocationPage()->GetFolderEdit()->ChangeValue(strFolder);
                                wizard.GetOutputLocationPage()->GetFileNameEdit()->ChangeValue(row.pszFileName);
                                PressButton(wizard, wxID_BACKWARD);
                                // If Back were refused, the media type step would never come and
                                // Run() would wait for good. The Cancel ends the wizard, so the
                                // test fails instead of hanging.
                                if (wizard.GetCurrentPage() != wizard.GetMediaTypePage()) {
                                    ADD_FAILURE() << "Back stayed on the page";
                                    PressButton(wizard, wxID_CANCEL);
                                }
                            }},
                           {CWizardSteps::MEDIA_TYPE,
                            [&](CPublishWizard& wizard) {
                                nBoxesAfterBack = m_UI.Boxes().size();
                                wizard.PressNext();
                            }},
                           {CWizardSteps::OUTPUT_LOCATION, [&](CPublishWizard& wizard) {
                                // Read after going forward again: the fields have to show what was
                                // typed, not be filled afresh from the record. In the first row
                                // the record still holds MySetup.exe while the field has to say
                                // Web.exe.
                                strFolderAgain = wizard.GetOutputLocationPage()->GetFolderEdit()->GetValue();
                                strFileNameAgain = wizard.GetOutputLocationPage()->GetFileNameEdit()->GetValue();
                                PressButton(wizard, wxID_CANCEL);
                            }}});
        EXPECT_FALSE(bFinished);
        EXPECT_EQ(nBoxesAfterBack, nBoxes);
        EXPECT_EQ(strFolderAgain, strFolder);
        EXPECT_EQ(strFileNameAgain, row.pszFileName);
        EXPECT_EQ(data.m_strFileName, "MySetup.exe");  // only Next keeps the texts in the record
    }
    EXPECT_EQ(m_Tree.Read("out/MySetup.exe"), "the setup of a build before");
}
