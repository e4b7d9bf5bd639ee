#include "common/ui/VLResizePropSheet.h"

#include "common/WindowPlacement.h"
#include "common/ui/VLResizePropPage.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "shell/AppProfile.h"
#include "shell/ProgramPictures.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/imaglist.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>

#include <gtest/gtest.h>

namespace {

// A page whose one text field is exchanged with a string the test owns.
class CNamePage : public CVLResizePropPage {
public:
    CNamePage(wxWindow* pBook, const wxString& strTitle, wxString* pName = nullptr) : CVLResizePropPage(pBook, strTitle)
    {
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        auto* pEdit = new wxTextCtrl(this, wxID_ANY);
        if (pName)
            pEdit->SetValidator(wxTextValidator(wxFILTER_NONE, pName));
        pSizer->Add(pEdit, AnchorFlags(0, 0, 1, 1).Border());
        SetSizer(pSizer);
        Bind(EVT_RESIZESHEET_COLORPICKED,
             [this](wxCommandEvent& event) { m_Picked.push_back(static_cast<COLORREF>(event.GetExtraLong())); });
    }
    std::vector<COLORREF> m_Picked;
};

class CResizePropSheetTest : public testing::Test {
protected:
    CResizePropSheetTest() : m_Profile(m_Tree.Path("AppData.ini")) { SetAppProfile(&m_Profile); }
    ~CResizePropSheetTest() override { SetAppProfile(nullptr); }

    // A sheet of the given pages with OK, Cancel and Apply, laid out.
    std::unique_ptr<CVLResizePropSheet> MakeSheet(const CString& strKey, int nWidth = -1, int nHeight = -1,
                                                  int nPages = 2, int nFirstPage = 0)
    {
        auto pSheet = std::make_unique<CVLResizePropSheet>();
        EXPECT_TRUE(pSheet->Create(nullptr, "Sheet", nFirstPage, nWidth, nHeight));
        pSheet->SetPlacementKey(strKey);
        pSheet->CreateButtons(wxOK | wxCANCEL | wxAPPLY);
        for (int i = 0; i < nPages; ++i)
            pSheet->AddPage(new CNamePage(pSheet->GetBookCtrl(), wxString::Format("Page %d", i)));
        return pSheet;
    }

    static wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }

    // The placement the profile holds under the section; false when it holds none that reads.
    bool ReadSaved(const char* pszSection, CWindowPlacement& saved) const
    {
        std::vector<BYTE> data;
        return m_Profile.GetProfileBinary(pszSection, CWindowPlacement::kProfileEntry, data) && saved.FromBytes(data);
    }

    // Shows the sheet, moves it to the rectangle and closes it with OK, as the user would.
    static void CloseWithOKAt(CVLResizePropSheet& sheet, const wxRect& rect)
    {
        sheet.CallAfter([&sheet, rect] {
            sheet.SetSize(rect);
            sheet.EndModal(wxID_OK);
        });
        sheet.ShowModal();
    }

    CTempTree m_Tree;
    CAppProfile m_Profile;
};

}  // namespace

TEST_F(CResizePropSheetTest, FirstShowingWithAKeyIsCentredAtTheInitialSize)
{
    auto pSheet = MakeSheet("FiltersManager", 500, 360);
    pSheet->LayoutDialog();
    const wxRect work = WorkArea();
    EXPECT_EQ(pSheet->GetSize(), wxSize(500, 360));
    EXPECT_EQ(pSheet->GetPosition(), wxPoint((work.width - 500) / 2, (work.height - 360) / 2));
}

TEST_F(CResizePropSheetTest, InitialSizeLargerThanTheWorkAreaIsCutToIt)
{
    const wxRect work = WorkArea();
    auto pSheet = MakeSheet("Big", work.width + 400, -1);
    const wxSize designed = [&] {
        auto pPlain = MakeSheet("");
        pPlain->LayoutDialog();
        return pPlain->GetSize();
    }();
    pSheet->LayoutDialog();
    EXPECT_EQ(pSheet->GetSize().GetWidth(), work.width);
    EXPECT_EQ(pSheet->GetSize().GetHeight(), designed.GetHeight());  // -1 keeps the designed height
    EXPECT_EQ(pSheet->GetPosition().x, 0);
}

TEST_F(CResizePropSheetTest, DestroyedSheetSavesItsPlacement)
{
    MakeSheet("UninstallEvents", 480, 320)->LayoutDialog();
    std::vector<BYTE> data;
    ASSERT_TRUE(m_Profile.GetProfileBinary("UninstallEvents", CWindowPlacement::kProfileEntry, data));
    CWindowPlacement saved;
    ASSERT_TRUE(saved.FromBytes(data));
    EXPECT_EQ(saved.m_rcNormalPosition.Width(), 480);
    EXPECT_EQ(saved.m_rcNormalPosition.Height(), 320);
}

TEST_F(CResizePropSheetTest, WithoutAKeyNothingIsAppliedOrSaved)
{
    auto pSheet = MakeSheet("", 700, 500);
    pSheet->LayoutDialog();
    EXPECT_NE(pSheet->GetSize(), wxSize(700, 500));
    pSheet.reset();
    std::vector<BYTE> data;
    EXPECT_FALSE(m_Profile.GetProfileBinary("", CWindowPlacement::kProfileEntry, data));
}

TEST_F(CResizePropSheetTest, ClosedPlacementIsRestoredAtTheNextOpening)
{
    {
        auto pSheet = MakeSheet("ScreenManager", 500, 360);
        pSheet->LayoutDialog();
        CloseWithOKAt(*pSheet, wxRect(40, 50, 620, 430));
    }
    CWindowPlacement saved;
    ASSERT_TRUE(ReadSaved("ScreenManager", saved));
    EXPECT_TRUE(saved.m_rcNormalPosition.EqualRect(CRect(40, 50, 660, 480)));
    EXPECT_EQ(saved.m_nShowCmd, static_cast<UINT>(CWindowPlacement::SHOW_NORMAL));

    auto pAgain = MakeSheet("ScreenManager", 500, 360);
    pAgain->LayoutDialog();
    EXPECT_EQ(pAgain->GetRect(), wxRect(40, 50, 620, 430));
}

// OK's owner goes on with its work before the profile is written: the placement is the one at the close,
// written when the sheet goes.
TEST_F(CResizePropSheetTest, PlacementAtTheCloseIsWrittenWhenTheSheetGoes)
{
    auto pSheet = MakeSheet("ScreenProps", 500, 360);
    pSheet->LayoutDialog();
    CloseWithOKAt(*pSheet, wxRect(30, 40, 600, 420));
    CWindowPlacement saved;
    EXPECT_FALSE(ReadSaved("ScreenProps", saved));
    pSheet->SetSize(wxRect(90, 80, 510, 370));
    pSheet.reset();
    ASSERT_TRUE(ReadSaved("ScreenProps", saved));
    EXPECT_TRUE(saved.m_rcNormalPosition.EqualRect(CRect(30, 40, 630, 460)));
}

TEST_F(CResizePropSheetTest, SavedPlacementOffTheScreenComesBackOntoIt)
{
    CWindowPlacement placement;
    const wxRect work = WorkArea();
    placement.m_rcNormalPosition = CRect(work.GetRight() + 2000, 100, work.GetRight() + 2400, 400);
    ASSERT_TRUE(m_Profile.WriteProfileBinary("ActionProps", CWindowPlacement::kProfileEntry, placement.ToBytes()));

    auto pSheet = MakeSheet("ActionProps");
    pSheet->LayoutDialog();
    EXPECT_TRUE(work.Contains(pSheet->GetRect()));
    EXPECT_EQ(pSheet->GetSize(), wxSize(400, 300));
}

TEST_F(CResizePropSheetTest, PlacementOfTheWrongSizeIsIgnoredForTheInitialSize)
{
    ASSERT_TRUE(
        m_Profile.WriteProfileBinary("ProjFileProps", CWindowPlacement::kProfileEntry, std::vector<BYTE>(40, 0)));
    auto pSheet = MakeSheet("ProjFileProps", 450, 330);
    pSheet->LayoutDialog();
    EXPECT_EQ(pSheet->GetSize(), wxSize(450, 330));
}

TEST_F(CResizePropSheetTest, LastActivePageIsKeptForTheOwnerAndTheFirstPageIsSelected)
{
    auto pSheet = MakeSheet("", -1, -1, 3, 2);
    pSheet->LayoutDialog();
    EXPECT_EQ(pSheet->GetBookCtrl()->GetSelection(), 2);
    pSheet->CallAfter([&] {
        pSheet->GetBookCtrl()->SetSelection(1);
        pSheet->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(pSheet->ShowModal(), wxID_CANCEL);
    EXPECT_EQ(pSheet->GetLastActivePage(), 1);
}

TEST_F(CResizePropSheetTest, ApplyButtonShowsNoMnemonic)
{
    auto pSheet = MakeSheet("");
    auto* pApply = dynamic_cast<wxButton*>(pSheet->FindWindow(wxID_APPLY));
    ASSERT_NE(pApply, nullptr);
    pApply->SetLabel("&Apply");
    pSheet->LayoutDialog();
    EXPECT_EQ(pApply->GetLabel(), "Apply");
}

TEST_F(CResizePropSheetTest, TabPictureIIsShownOnTabI)
{
    wxBitmap strip(5 * CVLResizePropSheet::kTabPictureSize, CVLResizePropSheet::kTabPictureSize, 24);
    {
        wxMemoryDC dc(strip);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
    auto pSheet = MakeSheet("", -1, -1, 5);
    pSheet->SetTabBitmap(strip);
    pSheet->LayoutDialog();
    wxBookCtrlBase* pBook = pSheet->GetBookCtrl();
    ASSERT_NE(pBook->GetImageList(), nullptr);
    EXPECT_EQ(pBook->GetImageList()->GetImageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pBook->GetPageImage(static_cast<size_t>(i)), i);
    }
}

TEST_F(CResizePropSheetTest, TabBitmapThatCouldNotBeLoadedGivesNoPictures)
{
    auto pSheet = MakeSheet("", -1, -1, 2);
    pSheet->SetTabBitmap(wxBitmap());
    pSheet->LayoutDialog();
    EXPECT_EQ(pSheet->GetBookCtrl()->GetImageList(), nullptr);
}

TEST_F(CResizePropSheetTest, TabBitmapOfTheProgramGivesEachTabItsPicture)
{
    struct {
        int nBitmapId;
        int nPages;
        int nPictures;
    } const rows[] = {
        {BITMAP_PROJECT_SETTINGS_TABS, 5, 5},
        {BITMAP_SCREEN_TABS, 4, 4},
        {BITMAP_PROJECT_FILE_TABS, 2, 2},
        {1, 2, 0},  // no picture of the program
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nBitmapId);
        auto pSheet = MakeSheet("", -1, -1, row.nPages);
        pSheet->SetTabBitmap(row.nBitmapId);
        pSheet->LayoutDialog();
        const wxImageList* pPictures = pSheet->GetBookCtrl()->GetImageList();
        ASSERT_EQ(pPictures ? pPictures->GetImageCount() : 0, row.nPictures);
        for (int i = 0; i < row.nPictures; ++i)
            EXPECT_EQ(pSheet->GetBookCtrl()->GetPageImage(static_cast<size_t>(i)), i);
    }
}

TEST_F(CResizePropSheetTest, PagesExchangeTheirDataWithTheSheet)
{
    wxString strFirst = "alpha";
    wxString strSecond = "beta";
    auto pSheet = std::make_unique<CVLResizePropSheet>();
    ASSERT_TRUE(pSheet->Create(nullptr, "Data"));
    pSheet->CreateButtons(wxOK | wxCANCEL);
    auto* pFirst = new CNamePage(pSheet->GetBookCtrl(), "First", &strFirst);
    auto* pSecond = new CNamePage(pSheet->GetBookCtrl(), "Second", &strSecond);
    pSheet->AddPage(pFirst);
    pSheet->AddPage(pSecond);
    pSheet->LayoutDialog();

    ASSERT_TRUE(pSheet->TransferDataToWindow());
    auto* pSecondEdit = dynamic_cast<wxTextCtrl*>(pSecond->GetChildren().GetFirst()->GetData());
    ASSERT_NE(pSecondEdit, nullptr);
    EXPECT_EQ(pSecondEdit->GetValue(), "beta");  // a page that was never shown gets its data too
    pSecondEdit->SetValue("gamma");
    ASSERT_TRUE(pSheet->TransferDataFromWindow());
    EXPECT_EQ(strSecond, "gamma");
    EXPECT_EQ(strFirst, "alpha");
}

TEST_F(CResizePropSheetTest, SmallIconIsTheProgramsIcon)
{
    auto* pMain = new wxFrame(nullptr, wxID_ANY, "main");
    wxBitmap picture(16, 16, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(*wxBLUE_BRUSH);
        dc.Clear();
    }
    wxIcon icon;
    icon.CopyFromBitmap(picture);
    pMain->SetIcon(icon);
    wxTheApp->SetTopWindow(pMain);

    auto pSheet = MakeSheet("");
    pSheet->SetSmallIcon(true);
    pSheet->LayoutDialog();
    EXPECT_FALSE(pSheet->GetIcons().IsEmpty());
    // Icon resource 128 in both its sizes, not the main window's one picture.
    EXPECT_EQ(pSheet->GetIcons().GetIconCount(), 2u);
    auto pPlain = MakeSheet("");
    pPlain->LayoutDialog();
    EXPECT_TRUE(pPlain->GetIcons().IsEmpty());

    wxTheApp->SetTopWindow(nullptr);
    pMain->Destroy();
}

TEST_F(CResizePropSheetTest, ColourPickerStartsItsPollAndStopsWhenSwitchedOff)
{
    auto pSheet = MakeSheet("");
    pSheet->LayoutDialog();
    EXPECT_FALSE(pSheet->IsColorPollRunning());
    pSheet->EnableColorPicker(true);
    EXPECT_TRUE(pSheet->IsColorPollRunning());
    pSheet->BeginColorPick();
    EXPECT_TRUE(pSheet->IsPicking());
    EXPECT_FALSE(pSheet->IsColorPollRunning());  // the capture follows the mouse while picking
    pSheet->EnableColorPicker(false);
    EXPECT_FALSE(pSheet->IsPicking());
    EXPECT_FALSE(pSheet->IsColorPollRunning());
    pSheet->BeginColorPick();  // off: no picking
    EXPECT_FALSE(pSheet->IsPicking());
}

TEST_F(CResizePropSheetTest, PickedColourGoesToTheActivePageOnlyInsideTheMainWindow)
{
    // Clear of the windows other tests leave on the screen.
    auto* pMain = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(20, 760), wxSize(300, 200));
    auto* pSwatch = new wxWindow(pMain, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
    pSwatch->SetBackgroundColour(wxColour(200, 40, 10));
    pMain->Show();
    wxTheApp->SetTopWindow(pMain);
    YieldTurns(20, 10);

    auto pSheet = MakeSheet("");
    pSheet->LayoutDialog();
    pSheet->SetSize(wxRect(400, 300, 300, 200));
    pSheet->Show();
    auto* pPage = dynamic_cast<CNamePage*>(pSheet->GetActivePage());
    ASSERT_NE(pPage, nullptr);
    pSheet->EnableColorPicker(true);

    const auto clickAt = [&](const wxPoint& screen) {
        pSheet->BeginColorPick();
        wxMouseEvent click(wxEVT_LEFT_DOWN);
        click.SetPosition(pSheet->ScreenToClient(screen));
        click.SetEventObject(pSheet.get());
        pSheet->GetEventHandler()->ProcessEvent(click);
    };
    clickAt(pSwatch->GetScreenRect().GetPosition() + wxPoint(150, 100));
    ASSERT_EQ(pPage->m_Picked.size(), 1u);
    EXPECT_EQ(pPage->m_Picked[0], RGB(200, 40, 10));

    clickAt(pMain->GetScreenRect().GetBottomRight() + wxPoint(40, 40));  // outside the main window
    EXPECT_EQ(pPage->m_Picked.size(), 1u);

    pSheet->EnableColorPicker(false);
    pSheet.reset();
    wxTheApp->SetTopWindow(nullptr);
    pMain->Destroy();
}

TEST(VLResizePropPageTest, AnchorsBecomeSizerFlags)
{
    struct {
        int nLeft, nTop, nRight, nBottom;
        int nProportion;
        bool bExpand;
        bool bRight;
    } const rows[] = {
        {0, 0, 1, 1, 1, true, false},  // follows all four edges: grows both ways
        {0, 0, 1, 0, 0, true, false},  // widens only
        {0, 1, 1, 1, 0, true, false},  // moves down with the bottom, widens
        {1, 1, 1, 1, 0, false, true},  // moves with the bottom right corner
        {0, 1, 0, 1, 0, false, false},  // moves down, keeps to the left
        {0, 0, 0, 1, 1, false, false},  // grows in height only
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nLeft << row.nTop << row.nRight << row.nBottom);
        const wxSizerFlags flags = CVLResizePropPage::AnchorFlags(row.nLeft, row.nTop, row.nRight, row.nBottom);
        EXPECT_EQ(flags.GetProportion(), row.nProportion);
        EXPECT_EQ((flags.GetFlags() & wxEXPAND) != 0, row.bExpand);
        EXPECT_EQ((flags.GetFlags() & wxALIGN_RIGHT) != 0, row.bRight);
    }
}

namespace {

// A page that records what the sheet tells it and answers as the test says.
class CListeningPage : public CVLResizePropPage {
public:
    CListeningPage(wxWindow* pBook, const wxString& strTitle) : CVLResizePropPage(pBook, strTitle) {}
    void OnSetActive() override { m_Heard.push_back("active"); }
    bool OnKillActive() override
    {
        m_Heard.push_back("leave");
        return m_bMayLeave;
    }
    bool OnQueryCancel() override
    {
        m_Heard.push_back("cancel");
        return m_bMayCancel;
    }
    void OnSheetEnding() override { m_Heard.push_back("end"); }
    void OnHelp() override { m_Heard.push_back("help"); }

    bool m_bMayLeave = true;
    bool m_bMayCancel = true;
    std::vector<std::string> m_Heard;
};

}  // namespace

TEST_F(CResizePropSheetTest, PagesHearWhenTheyAreLeftShownCancelledAndEndedAndMayRefuse)
{
    auto pSheet = std::make_unique<CVLResizePropSheet>();
    ASSERT_TRUE(pSheet->Create(nullptr, "Sheet"));
    pSheet->CreateButtons(wxOK | wxCANCEL | wxHELP);
    auto* pFirst = new CListeningPage(pSheet->GetBookCtrl(), "First");
    auto* pSecond = new CListeningPage(pSheet->GetBookCtrl(), "Second");
    pSheet->AddPage(pFirst);
    pSheet->AddPage(pSecond);
    pSheet->LayoutDialog();
    wxBookCtrlBase& book = *pSheet->GetBookCtrl();
    const auto change = [&](int nNew) {
        wxBookCtrlEvent changing(wxEVT_BOOKCTRL_PAGE_CHANGING, book.GetId(), nNew, book.GetSelection());
        changing.SetEventObject(&book);
        book.ProcessWindowEvent(changing);
        if (changing.IsAllowed()) {
            wxBookCtrlEvent changed(wxEVT_BOOKCTRL_PAGE_CHANGED, book.GetId(), nNew, book.GetSelection());
            changed.SetEventObject(&book);
            book.ProcessWindowEvent(changed);
        }
        return changing.IsAllowed();
    };
    pFirst->m_bMayLeave = false;
    EXPECT_FALSE(change(1));
    pFirst->m_bMayLeave = true;
    EXPECT_TRUE(change(1));
    EXPECT_EQ(pFirst->m_Heard, (std::vector<std::string>{"leave", "leave"}));
    EXPECT_EQ(pSecond->m_Heard, (std::vector<std::string>{"active"}));
    book.ChangeSelection(1);

    pSecond->m_bMayLeave = false;  // OK leaves the shown page first
    EXPECT_FALSE(pSheet->Validate());
    wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
    pSheet->ProcessWindowEvent(help);
    EXPECT_EQ(pSecond->m_Heard.back(), "help");

    pSecond->m_bMayCancel = false;
    int nEnded = 0;
    pSheet->CallAfter([&] {
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        pSheet->ProcessWindowEvent(cancel);  // refused: the sheet stays
        pSecond->m_bMayCancel = true;
        pSheet->ProcessWindowEvent(cancel);
        nEnded = 1;
    });
    EXPECT_EQ(pSheet->ShowModal(), wxID_CANCEL);
    EXPECT_EQ(nEnded, 1);
    EXPECT_EQ(std::count(pSecond->m_Heard.begin(), pSecond->m_Heard.end(), "cancel"), 2);
    EXPECT_EQ(std::count(pFirst->m_Heard.begin(), pFirst->m_Heard.end(), "cancel"), 0);  // only the shown page
    EXPECT_EQ(pFirst->m_Heard.back(), "end");
    EXPECT_EQ(pSecond->m_Heard.back(), "end");
}
