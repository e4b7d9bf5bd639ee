/*
 * Runs CWxUserInterface against the real toolkit, from text conversion and the clipboard to
 * message boxes and file dialogs. A modal call blocks until its dialog closes, so the answers are
 * prepared beforehand as callbacks and given to a CNativeDialogDriver, which must exist before the
 * call. Small factories build these callbacks, and AnswerBox and ChooseFiles combine them with a
 * new interface object for each call. The system clipboard outlives a single test, so each
 * clipboard test starts by setting its own text.
 */
#include "platform/ui/wx/WxUserInterface.h"

#include "platform/ui/wx/WxText.h"
#include "platform/ui/wx/tests/support/NativeDialogDriver.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stattext.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <stdlib.h>

// The double bar that ends an MFC-style filter goes, while the bars between pairs stay. A filter
// without that ending, or an empty one, comes back as it was.
TEST(WxUserInterfaceTest, WildcardDropsTheEmptyTrailingPairs)
{
    struct SRow {
        const char* pszFilter;
        const char* pszExpected;
    };
    const SRow rows[] = {
        {"Projects (*.ty8)|*.ty8|All files (*.*)|*.*||", "Projects (*.ty8)|*.ty8|All files (*.*)|*.*"},
        {"Text|*.txt", "Text|*.txt"},
        {"", ""},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszFilter);
        EXPECT_EQ(CWxUserInterface::WxWildcard(row.pszFilter), CString(row.pszExpected));
    }
}

TEST(WxUserInterfaceTest, TextsCrossTheEdgeInTheCodePage)
{
    // The literal is split because a hex escape takes as many hex digits as follow: written in one
    // piece, the e would become part of \xDF.
    const CString strBytes("Gr\xFC\xDF"
                           "e \x80");  // "Grüße €" in Windows-1252
    const wxString strWide = ToWx(strBytes);
    // The single byte \x80 becomes the three UTF-8 bytes of the euro sign, which shows that the
    // conversion follows Windows-1252 and not Latin-1, where 0x80 is a control character.
    EXPECT_EQ(strWide,
              wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F"
                                 "e \xE2\x82\xAC"));
    EXPECT_EQ(FromWx(strWide), strBytes);
    // A character outside the code page turns into a question mark, so this direction can lose
    // text.
    EXPECT_EQ(FromWx(wxString::FromUTF8("\xE4\xB8\xAD")), CString("?"));  // no place in the page
}

TEST(WxUserInterfaceTest, ClipboardTextRoundTripsThroughTheSystemClipboard)
{
    CWxUserInterface ui;
    // The accented letters are single code page bytes, so the round trip covers the conversion
    // both ways as well as the clipboard.
    const CString strText("<TessalyClip>\xE9t\xE9</TessalyClip>");
    ASSERT_TRUE(ui.SetClipboardText(strText));
    CString strRead;
    ASSERT_TRUE(ui.GetClipboardText(strRead));
    EXPECT_EQ(strRead, strText);
}

// The text is read again only when the clipboard changed hands; a copy that goes around the seam, as the
// code editor's own copy does, is a change too.
TEST(WxUserInterfaceTest, ClipboardTextCopiedAroundTheSeamIsReadOnceTheDisplayTellsOfIt)
{
    CWxUserInterface ui;
    ASSERT_TRUE(ui.SetClipboardText("first"));
    CString strRead;
    // This read comes before the outside copy, so the interface has already seen "first" and has
    // to notice that its text is out of date.
    ASSERT_TRUE(ui.GetClipboardText(strRead));
    EXPECT_EQ(strRead, CString("first"));
    {
        // The locker opens the clipboard and closes it at the end of this block. The block must
        // end before the loop below reads the clipboard through the interface again.
        wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        // SetData takes ownership of the data object, so it must not be deleted here.
        ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject("second")));
    }
    const wxLongLong start = wxGetLocalTimeMillis();
    // The news of a new clipboard owner arrives as an event, so the loop yields to let it in
    // before each read. Old text is accepted meanwhile, but a failed read ends the test, and after
    // 3 seconds the check below reports whatever was read last.
    while (strRead != CString("second") && wxGetLocalTimeMillis() - start < 3000) {
        wxYield();
        wxMilliSleep(5);
        ASSERT_TRUE(ui.GetClipboardText(strRead));
    }
    EXPECT_EQ(strRead, CString("second"));
}

// The last argument of SetClipboardData decides the outcome: false adds the format beside what is
// there, true clears the rest first. The steps build on one another, so their order matters.
TEST(WxUserInterfaceTest, NamedFormatDataJoinsTheSystemClipboardOrReplacesIt)
{
    CWxUserInterface ui;
    // Zero bytes in the middle and values above 0x7F show that the data travels by length, not as
    // a string that ends at the first zero.
    const std::vector<BYTE> notes = {0x02, 0x00, 0xFF, 0x80, 0x00, 0x7F};
    const std::vector<BYTE> other = {'o', 'k', 0};
    std::vector<BYTE> data;
    CString strText;
    ASSERT_TRUE(ui.SetClipboardText("kept"));
    // Setting the text just above emptied the clipboard of other formats, so nothing from an
    // earlier run can be found here.
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_NOTES"));
    EXPECT_FALSE(ui.GetClipboardData("TSY_WX_NOTES", data));

    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_NOTES", notes, false));
    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_OTHER", other, false));
    // The text must still be there after two formats have joined it.
    ASSERT_TRUE(ui.GetClipboardText(strText));
    EXPECT_EQ(strText, "kept");
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_NOTES", data));
    EXPECT_EQ(data, notes);
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_OTHER", data));
    EXPECT_EQ(data, other);

    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_NOTES", other, false));  // replaces its own format only
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_NOTES", data));
    EXPECT_EQ(data, other);
    EXPECT_TRUE(ui.HasClipboardData("TSY_WX_OTHER"));

    // Replacing leaves this format alone on the clipboard: the text and the notes are both gone.
    ASSERT_TRUE(ui.SetClipboardData("TSY_WX_OTHER", notes, true));
    EXPECT_FALSE(ui.GetClipboardText(strText));
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_NOTES"));
    ASSERT_TRUE(ui.GetClipboardData("TSY_WX_OTHER", data));
    EXPECT_EQ(data, notes);

    // Plain text replaces as well, so the named format does not survive it.
    ASSERT_TRUE(ui.SetClipboardText("text"));
    EXPECT_FALSE(ui.HasClipboardData("TSY_WX_OTHER"));
}

TEST(WxUserInterfaceTest, StatusTextReachesTheFrameAndIsSkippedWithoutABar)
{
    CWxUserInterface ui;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "status");
    ui.SetStatusFrame(pFrame);
    ui.SetStatusText("no bar yet");  // must not assert
    // The frame was registered before it had a bar, so the interface has to look for the bar when
    // a text is set, not when the frame is given.
    pFrame->CreateStatusBar();
    ui.SetStatusText("Build finished");
    EXPECT_EQ(pFrame->GetStatusBar()->GetStatusText(), "Build finished");
    pFrame->Destroy();
}

TEST(WxUserInterfaceTest, NestedWaitCursorsEndWithTheOutermost)
{
    CWxUserInterface ui;
    ui.SetWaitCursor(true);
    ui.SetWaitCursor(true);
    ui.SetWaitCursor(false);
    // Two begins and one end leave one begin open, so the cursor still shows busy.
    EXPECT_TRUE(wxIsBusy());
    ui.SetWaitCursor(false);
    EXPECT_FALSE(wxIsBusy());
    // If this end were counted, the depth would fall below zero and the next begin would not show
    // the cursor.
    ui.SetWaitCursor(false);  // an unmatched end is ignored
    EXPECT_FALSE(wxIsBusy());
}

TEST(WxUserInterfaceTest, SnapshotOfAShownWindowIsSavedAsPng)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "snapshot", wxPoint(10, 10), wxSize(240, 120));
    new wxStaticText(pFrame, wxID_ANY, "Tessaly");
    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/wx_seam_snapshot.png";
    ASSERT_TRUE(SaveWindowSnapshot(*pFrame, strPath));
    // The size check proves that a file with content was written; the picture itself is not
    // compared.
    EXPECT_GT(wxFileName::GetSize(strPath), 0);
    pFrame->Destroy();
}

namespace {

constexpr const char* kEscape = "Escape";

// Builds an answer that runs later, while the dialog is open. The label is captured by value
// because the caller's string may be gone by then. The Escape name selects the key, and other
// strings are taken as button labels.
CNativeDialogDriver::CAnswer Press(const std::string& strButton)
{
    return [strButton](GtkWidget& dialog) {
        if (strButton == kEscape)
            PressDialogKey(dialog, WXK_ESCAPE);
        else
            EXPECT_TRUE(ClickDialogButton(dialog, strButton))
                << "no button " << strButton << " among " << DialogButtonLabels(dialog);
    };
}

// The box shown through the seam, answered by the real pointer on its buttons or the real Escape key: one
// press for each time the box is shown.
int AnswerBox(UINT nType, const std::vector<std::string>& presses)
{
    CWxUserInterface ui;
    std::vector<CNativeDialogDriver::CAnswer> answers;
    for (const std::string& strPress : presses)
        answers.push_back(Press(strPress));
    CNativeDialogDriver driver(answers);
    // The icon flag is combined with the button type, so the rows also show that it does not
    // disturb the choice of buttons.
    const int nAnswer = ui.MessageBox("Go on?", "Confirm", nType | MB_ICONQUESTION);
    // The count must match exactly: a box that closes too early leaves answers unused, even if the
    // result happens to be right.
    EXPECT_EQ(driver.Answered(), presses.size());
    return nAnswer;
}

}  // namespace

// A box without Cancel cannot be escaped: it comes back until one of its buttons answers it.
TEST(WxUserInterfaceTest, EveryButtonOfEveryBoxKindAnswersWhatItSays)
{
    struct SRow {
        UINT nType;
        std::vector<std::string> presses;
        int nExpected;
    };
    // Each row lists the presses in the order the box is shown. For MB_YESNO with Escape and then
    // Yes, the first showing is escaped, the box comes back, and the second gives IDYES. MB_OK
    // needs no second showing, because Escape counts as its one button.
    const SRow rows[] = {
        {MB_OK, {"OK"}, IDOK},
        {MB_OK, {kEscape}, IDOK},
        {MB_OKCANCEL, {"OK"}, IDOK},
        {MB_OKCANCEL, {"Cancel"}, IDCANCEL},
        {MB_OKCANCEL, {kEscape}, IDCANCEL},
        {MB_YESNO, {"Yes"}, IDYES},
        {MB_YESNO, {"No"}, IDNO},
        {MB_YESNO, {kEscape, "Yes"}, IDYES},
        {MB_YESNOCANCEL, {"Yes"}, IDYES},
        {MB_YESNOCANCEL, {"No"}, IDNO},
        {MB_YESNOCANCEL, {"Cancel"}, IDCANCEL},
        {MB_YESNOCANCEL, {kEscape}, IDCANCEL},
        {MB_RETRYCANCEL, {"Retry"}, IDRETRY},
        {MB_RETRYCANCEL, {"Cancel"}, IDCANCEL},
        {MB_RETRYCANCEL, {kEscape}, IDCANCEL},
        {MB_ABORTRETRYIGNORE, {"Abort"}, IDABORT},
        {MB_ABORTRETRYIGNORE, {"Retry"}, IDRETRY},
        {MB_ABORTRETRYIGNORE, {"Ignore"}, IDIGNORE},
        {MB_ABORTRETRYIGNORE, {kEscape, "Retry"}, IDRETRY},
    };
    for (const SRow& row : rows) {
        // A table row has no name of its own, so the trace names the type and the presses, as in
        // "type 4, Escape, then Yes" for MB_YESNO.
        SCOPED_TRACE(testing::Message() << "type " << row.nType << ", " << row.presses.front()
                                        << (row.presses.size() > 1 ? ", then " + row.presses.back() : ""));
        EXPECT_EQ(AnswerBox(row.nType, row.presses), row.nExpected);
    }
}

namespace {

// A scratch folder with files of the given names.
class CScratchFolder {
public:
    explicit CScratchFolder(const std::vector<std::string>& names)
    {
        // mkdtemp writes the unique name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char szTemplate[] = "/tmp/tessaly-dialogs-XXXXXX";
        m_strPath = mkdtemp(szTemplate);
        for (const std::string& strName : names)
            wxFile(Path(strName), wxFile::write).Write("x");
    }
    // The folder goes with all its contents, including anything a test added after construction.
    ~CScratchFolder() { wxFileName::Rmdir(m_strPath, wxPATH_RMDIR_RECURSIVE); }
    // An empty name gives the folder itself, and a name gives the full path of an entry, whether
    // or not it exists.
    std::string Path(const std::string& strName = "") const
    {
        return strName.empty() ? m_strPath : m_strPath + "/" + strName;
    }

private:
    std::string m_strPath;
};

// The location field takes a typed path in every file chooser.
CNativeDialogDriver::CAnswer TypePathAndPress(const std::string& strPath, const std::string& strButton)
{
    return [strPath, strButton](GtkWidget& dialog) {
        // Ctrl+L opens the location field of the GTK file chooser, so the typed path goes there
        // and not into a search.
        PressDialogKey(dialog, 'L', wxMOD_CONTROL);
        EXPECT_TRUE(TypeIntoDialog(dialog, strPath));
        EXPECT_TRUE(ClickDialogButton(dialog, strButton))
            << "no button " << strButton << " among " << DialogButtonLabels(dialog);
    };
}

// The save dialog's name field has the focus when it opens.
CNativeDialogDriver::CAnswer TypeNameAndSave(const std::string& strName)
{
    return [strName](GtkWidget& dialog) {
        EXPECT_TRUE(TypeIntoDialog(dialog, strName));
        EXPECT_TRUE(ClickDialogButton(dialog, "Save"));
    };
}

// Runs one file dialog from start to finish. The answers are used in order, one for each dialog
// that opens, including a question raised by the chooser. The paths start empty on each call, so
// what is returned comes from this dialog alone.
std::vector<CString> ChooseFiles(const SFileDialogRequest& request, std::vector<CNativeDialogDriver::CAnswer> answers,
                                 bool& bChosen)
{
    CWxUserInterface ui;
    // The driver must be in place before FileDialog, which does not return until the dialog has
    // been answered.
    CNativeDialogDriver driver(std::move(answers));
    std::vector<CString> paths;
    bChosen = ui.FileDialog(request, paths);
    return paths;
}

}  // namespace

TEST(WxUserInterfaceTest, FileDialogsReturnWhatTheUserChose)
{
    // The text file is there to be filtered out: it must be missing from the result when
    // everything listed is chosen.
    const CScratchFolder folder({"a.ty8", "b.ty8", "notes.txt"});
    SFileDialogRequest open;
    open.strTitle = "Open";
    open.strFilter = "Project Files (*.ty8)|*.ty8|All files (*.*)|*.*||";
    bool bChosen = false;

    // The typed path is absolute, so this case does not depend on the folder the dialog opens in.
    std::vector<CString> paths = ChooseFiles(open, {TypePathAndPress(folder.Path("b.ty8"), "Open")}, bChosen);
    EXPECT_TRUE(bChosen);
    EXPECT_EQ(paths, std::vector<CString>{CString(folder.Path("b.ty8"))});

    paths = ChooseFiles(open, {Press("Cancel")}, bChosen);
    EXPECT_FALSE(bChosen);
    EXPECT_TRUE(paths.empty());

    // Every file the filter shows, chosen at once.
    open.bMultiSelect = true;
    // Choosing from the list needs the dialog to open in the scratch folder, because no path is
    // typed this time.
    open.strInitialFolder = folder.Path();
    paths = ChooseFiles(open, {[](GtkWidget& dialog) {
                            // The click gives the list the focus, so that Ctrl+A selects its rows
                            // and not the text of some other field.
                            EXPECT_TRUE(ClickDialogList(dialog));
                            PressDialogKey(dialog, 'A', wxMOD_CONTROL);
                            EXPECT_TRUE(ClickDialogButton(dialog, "Open"));
                        }},
                        bChosen);
    EXPECT_TRUE(bChosen);
    // The order in which the chooser returns a selection is not part of the check, so the paths
    // are sorted before comparing.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<CString>{CString(folder.Path("a.ty8")), CString(folder.Path("b.ty8"))}));
}

TEST(WxUserInterfaceTest, SaveDialogAsksBeforeReplacingAFile)
{
    // One existing file is enough for both cases: new.ty8 saves without a question, while old.ty8
    // raises one.
    const CScratchFolder folder({"old.ty8"});
    SFileDialogRequest save;
    save.bOpen = false;
    save.strTitle = "Save As";
    save.strFilter = "Project Files (*.ty8)|*.ty8||";
    save.strInitialFolder = folder.Path();
    bool bChosen = false;

    // A single answer suffices because the name is free. A replacement question would find no
    // answer prepared for it.
    std::vector<CString> paths = ChooseFiles(save, {TypeNameAndSave("new.ty8")}, bChosen);
    EXPECT_TRUE(bChosen);
    EXPECT_EQ(paths, std::vector<CString>{CString(folder.Path("new.ty8"))});

    // The second answer belongs to the question about replacing the file, which opens as a dialog
    // of its own.
    paths = ChooseFiles(save, {TypeNameAndSave("old.ty8"), Press("Replace")}, bChosen);
    EXPECT_TRUE(bChosen);
    EXPECT_EQ(paths, std::vector<CString>{CString(folder.Path("old.ty8"))});

    // Declining the replacement goes back to the dialog, which the user then cancels.
    paths = ChooseFiles(save, {TypeNameAndSave("old.ty8"), Press("Cancel"), Press("Cancel")}, bChosen);
    EXPECT_FALSE(bChosen);
}

TEST(WxUserInterfaceTest, FolderDialogReturnsTheChosenFolder)
{
    const CScratchFolder folder({});
    wxFileName::Mkdir(folder.Path("Output"));
    CWxUserInterface ui;
    // This marker text tells a value written by the dialog apart from one left alone.
    CString strFolder = "unchanged";
    {
        // Each driver lives in its own block, so the first is gone before the second dialog opens
        // and cannot answer it.
        CNativeDialogDriver driver(TypePathAndPress(folder.Path("Output"), "Open"));
        EXPECT_TRUE(ui.FolderDialog("Output folder", CString(folder.Path()), strFolder));
    }
    EXPECT_EQ(strFolder, CString(folder.Path("Output")));
    {
        CNativeDialogDriver driver(Press(kEscape));
        strFolder = "unchanged";
        // A cancelled dialog returns false and must leave the caller's string as it was, which the
        // marker checks below.
        EXPECT_FALSE(ui.FolderDialog("Output folder", CString(folder.Path()), strFolder));
    }
    EXPECT_EQ(strFolder, CString("unchanged"));
}

TEST(WxUserInterfaceTest, ABoxAskedFromASheetOpensOverTheSheet)
{
    auto* pMain = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(600, 400));
    pMain->Show();
    CWxUserInterface ui;
    // The interface is told of the main frame only, so the box must find the sheet by itself.
    ui.SetParent(pMain);
    wxDialog sheet(pMain, wxID_ANY, "sheet", wxPoint(300, 300), wxSize(300, 200));
    GtkWindow* pParentOfBox = nullptr;
    // ShowModal blocks, so the box has to be asked from inside its event loop. CallAfter queues
    // this work until that loop runs. Capturing by reference works because the locals outlive the
    // modal call.
    sheet.CallAfter([&] {
        CNativeDialogDriver driver([&](GtkWidget& box) {
            // The transient parent is read while the box is open, since its widget may be gone
            // once the button is clicked.
            pParentOfBox = gtk_window_get_transient_for(GTK_WINDOW(&box));
            EXPECT_TRUE(ClickDialogButton(box, "OK"));
        });
        (void)ui.MessageBox("Asked from the sheet", "Notice", MB_OK);
        // Without this ShowModal would not return and the test would hang.
        sheet.EndModal(wxID_OK);
    });
    sheet.ShowModal();
    EXPECT_EQ(pParentOfBox, GTK_WINDOW(sheet.GetHandle()));
    pMain->Destroy();
}
