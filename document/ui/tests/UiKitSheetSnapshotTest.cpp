// One sheet holding a control of each kind of the kit, saved as a picture for a person to look at.

#include "common/ObjectListFunctions.h"
#include "common/VLFont.h"
#include "common/ui/CanvasScroller.h"
#include "common/ui/ManagerListCtrl.h"
#include "common/ui/PopupMenuButton.h"
#include "common/ui/VLCheckBoxTreeCtrl.h"
#include "common/ui/VLISImageButton.h"
#include "common/ui/VLPropertyGridItemColor.h"
#include "common/ui/VLPropertyGridItemFont.h"
#include "common/ui/VLResizePropPage.h"
#include "common/ui/VLResizePropSheet.h"
#include "common/ui/VLStaticHyperlink.h"
#include "common/ui/VLXTPopupButton.h"
#include "common/ui/tests/PrimerFileListCtrl.h"
#include "common/ui/tests/ScriptedFontServices.h"
#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "platform/mfc/ObList.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "project/PrimerFile.h"
#include "project/TSYLanguageMap.h"
#include "project/ui/LanguagesListCtrl.h"
#include "project/ui/OSCheckTreeCtrl.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

namespace {

// A canvas larger than its window, drawn at the scroll position.
class CKitCanvas : public wxWindow {
public:
    // Ties the scroller to this window: size events keep it up to date, and painting reads the
    // position from it.
    explicit CKitCanvas(wxWindow* pParent)
        : wxWindow(pParent, wxID_ANY, wxDefaultPosition, wxSize(200, 150), wxHSCROLL | wxVSCROLL | wxBORDER_SUNKEN)
    {
        SetBackgroundColour(*wxWHITE);
        m_Scroller.AttachWnd(this);
        Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
            m_Scroller.OnSize();
            // Skipping lets the window's default size handling run as well.
            event.Skip();
        });
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            // A paint handler has to create a wxPaintDC even if it draws nothing, as this is what
            // marks the area as painted on Windows.
            wxPaintDC dc(this);
            const wxPoint origin = m_Scroller.ScrollPosition();
            // Moves the origin back by the scroll position so that the drawing below can use
            // canvas coordinates. Scrolled 10 pixels right, the rectangle at x = 100 appears at x
            // = 90 of the window.
            dc.SetDeviceOrigin(-origin.x, -origin.y);
            dc.SetBrush(*wxBLUE_BRUSH);
            dc.DrawRectangle(100, 80, 160, 100);
            dc.DrawText("canvas", 110, 60);
        });
    }
    CCanvasScroller m_Scroller;
};

// Three 16 x 16 tab pictures in one strip.
wxBitmap TabStrip()
{
    wxBitmap strip(3 * CVLResizePropSheet::kTabPictureSize, CVLResizePropSheet::kTabPictureSize, 24);
    wxMemoryDC dc(strip);
    const wxColour colours[] = {wxColour(220, 60, 40), wxColour(40, 150, 60), wxColour(40, 80, 200)};
    for (int i = 0; i < 3; ++i) {
        dc.SetBrush(wxBrush(colours[i]));
        dc.SetPen(*wxBLACK_PEN);
        // Each square keeps a margin of 2 pixels inside its 16-pixel cell; the third starts at 2 *
        // 16 + 2 = 34.
        dc.DrawRectangle(i * 16 + 2, 2, 12, 12);
    }
    return strip;
}

// Creates a 48 x 24 picture of one colour; both calls return 0 on success. A failed ASSERT leaves
// only this function, which must return void for the macro to compile, and the caller carries on.
void FillPicture(CISImageEx& picture, COLORREF colour)
{
    ASSERT_EQ(picture.Create(48, 24, 24), 0u);
    ASSERT_EQ(picture.Fill(colour), 0u);
}

// Stacks a caption above a control and returns the sizer for the caller to place. The proportion
// decides whether the control takes up spare height in the column; without bExpand it keeps its
// own width.
wxSizer* Labelled(wxWindow* pPage, const wxString& strLabel, wxWindow* pControl, int nProportion = 0,
                  bool bExpand = true)
{
    auto* pColumn = new wxBoxSizer(wxVERTICAL);
    pColumn->Add(new wxStaticText(pPage, wxID_ANY, strLabel), wxSizerFlags().Border(wxBOTTOM, 2));
    wxSizerFlags flags(nProportion);
    pColumn->Add(pControl, bExpand ? flags.Expand() : flags);
    return pColumn;
}

// A page with the kit's controls in three rows: buttons, then lists and trees, then editors. The
// controls are given the addresses of the caller's lists, colour and font, so the caller keeps
// these alive until the sheet has been deleted.
class CControlsPage : public CVLResizePropPage {
public:
    CControlsPage(wxWindow* pBook, CObList& primers, CObList& languages, COLORREF& textColor, CVLFont& font)
        : CVLResizePropPage(pBook, "Controls")
    {
        auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
        pButtons->Add(
            Labelled(this, "Pop-up button",
                     new CVLXTPopupButton(this, wxID_ANY, "Add",
                                          wxArtProvider::GetBitmap(wxART_PLUS, wxART_BUTTON, wxSize(16, 16)))),
            wxSizerFlags().Border());
        auto* pDown = new CVLXTPopupButton(this, wxID_ANY, "Options");
        pDown->SetDownArrow(true);
        pButtons->Add(Labelled(this, "Down arrow", pDown), wxSizerFlags().Border());
        pButtons->Add(Labelled(this, "Menu button", new CPopupMenuButton(this, wxID_ANY, "Screens")),
                      wxSizerFlags().Border());
        // Kept in a member because the test later compares this button's size, place and colour
        // with the saved picture.
        m_pImageButton = new CVLISImageButton(this, wxID_ANY);
        FillPicture(m_pImageButton->m_Normal, RGB(70, 130, 180));
        // Called once the picture is filled, so that the button takes up its 48 x 24 size before
        // the sizer asks for it.
        m_pImageButton->PicturesChanged();
        // Not expanded, since stretching to the width of a wider caption would break the size the
        // test expects.
        pButtons->Add(Labelled(this, "Image button", m_pImageButton, 0, false), wxSizerFlags().Border());
        pButtons->Add(Labelled(this, "Hyperlink", new CVLStaticHyperlink(this, wxID_ANY, "www.example.com")),
                      wxSizerFlags().Border());

        auto* pList = new CPrimerFileListCtrl(this);
        pList->AddColumn("Source", 220);
        pList->AddColumn("Delete", 70);
        // The list is set before InitList, which builds the rows from it and from the columns
        // above.
        pList->SetObjectList(&primers);
        pList->InitList();

        auto* pTree = new CVLCheckBoxTreeCtrl(this);
        pTree->m_bTriState = TRUE;
        const wxTreeItemId root = pTree->InsertCheckItem("Packages", TREE_CHECK_MIXED);
        pTree->InsertCheckItem("Unchecked", TREE_CHECK_UNCHECKED, root);
        pTree->InsertCheckItem("Checked", TREE_CHECK_CHECKED, root);
        pTree->InsertCheckItem("Third state", TREE_CHECK_THIRD, root);
        pTree->ExpandAll();

        auto* pOSTree = new COSCheckTreeCtrl(this);
        pOSTree->Expand(pOSTree->GetRootItem());

        auto* pViews = new wxBoxSizer(wxHORIZONTAL);
        // The three views share the row's width 3 : 2 : 2, so 700 pixels, borders aside, become
        // 300, 200 and 200.
        pViews->Add(Labelled(this, "Manager list", pList, 1), wxSizerFlags(3).Expand().Border());
        pViews->Add(Labelled(this, "Check-box tree", pTree, 1), wxSizerFlags(2).Expand().Border());
        pViews->Add(Labelled(this, "OS condition tree", pOSTree, 1), wxSizerFlags(2).Expand().Border());

        // The two items get pointers to the caller's colour and font, beside the starting colour
        // passed by value.
        auto* pGrid = new wxPropertyGrid(this, wxID_ANY, wxDefaultPosition, wxSize(260, 150));
        pGrid->Append(new CVLPropertyGridItemColor("Text colour", RGB(255, 128, 64), &textColor));
        pGrid->Append(new CVLPropertyGridItemFont("Heading font", &font));
        m_pCanvas = new CKitCanvas(this);
        auto* pLanguageColumn = new wxBoxSizer(wxVERTICAL);
        pLanguageColumn->Add(Labelled(this, "Language selector", new CLanguageSelectorComboBox(this)),
                             wxSizerFlags().Expand());
        auto* pLanguages = new CLanguagesListCtrl(this);
        pLanguages->AddColumn("Language", 90);
        pLanguages->AddColumn("Default", 60);
        pLanguages->SetObjectList(&languages);
        pLanguages->InitList();
        pLanguageColumn->Add(Labelled(this, "Languages list", pLanguages, 1), wxSizerFlags(1).Expand().Border(wxTOP));

        auto* pEditors = new wxBoxSizer(wxHORIZONTAL);
        pEditors->Add(Labelled(this, "Property grid items", pGrid, 1), wxSizerFlags(3).Expand().Border());
        pEditors->Add(Labelled(this, "Canvas scroller", m_pCanvas, 1), wxSizerFlags(2).Expand().Border());
        pEditors->Add(pLanguageColumn, wxSizerFlags(2).Expand().Border());

        auto* pTop = new wxBoxSizer(wxVERTICAL);
        // Added without a proportion, so the button row keeps its height when the page grows.
        pTop->Add(pButtons);
        pTop->Add(pViews, AnchorFlags(0, 0, 1, 1));
        pTop->Add(pEditors, AnchorFlags(0, 1, 1, 1));
        SetSizer(pTop);
    }
    CVLISImageButton* m_pImageButton = nullptr;
    CKitCanvas* m_pCanvas = nullptr;
};

}  // namespace

// Shows the sheet with all controls, saves it and checks the picture's size and one pixel of it.
// The order at the end matters as much as the setup: the sheet goes before the data its controls
// point to, and the profile is unregistered last.
TEST(UiKitSheetSnapshotTest, SheetWithEveryControlOfTheKitIsSavedAsPng)
{
    // Declared first and so destroyed last, after the document, the font and the profile.
    CScriptedFontServices fontServices;
    CTempTree tree;
    CAppProfile profile(tree.Path("AppData.ini"));
    // Registered before the document and the sheet are made. The profile is a local object, so the
    // pointer has to be taken back before the test ends.
    SetAppProfile(&profile);
    CDirectoryManager dirs(TESSALY_SOURCE_DATA_DIR, tree.MakeFolder("user"));
    CDesignDoc doc(dirs);
    DeleteAllObjects(doc.m_Parts.m_Languages);
    for (const char* pszName : {"English", "Deutsch"}) {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Default = pLanguage->m_Name == "English";
        doc.m_Parts.m_Languages.AddTail(pLanguage);
    }
    COLORREF textColor = 0;
    CVLFont headingFont;
    // The list holds plain pointers; the primer files belong to this test and are deleted at its
    // end.
    CObList primers;
    for (const char* pszPath : {"%SrcDir%\\Redist\\vcredist.exe", "%SrcDir%\\Fonts\\Lato.ttf"}) {
        auto* pPrimer = new CPrimerFile;
        pPrimer->m_SourcePath = pszPath;
        primers.AddTail(pPrimer);
    }

    // Allocated with new because a wxWidgets window deletes itself after Destroy. Create has to
    // succeed before the book control can serve as parent for the pages.
    auto* pSheet = new CVLResizePropSheet;
    ASSERT_TRUE(pSheet->Create(nullptr, "Tessaly ui kit"));
    // The strip has three pictures, as many as the pages added below.
    pSheet->SetTabBitmap(TabStrip());
    pSheet->CreateButtons(wxOK | wxCANCEL | wxAPPLY);
    auto* pControls =
        new CControlsPage(pSheet->GetBookCtrl(), primers, doc.m_Parts.m_Languages, textColor, headingFont);
    pSheet->AddPage(pControls);
    pSheet->AddPage(new CVLResizePropPage(pSheet->GetBookCtrl(), "Second"));
    pSheet->AddPage(new CVLResizePropPage(pSheet->GetBookCtrl(), "Third"));
    pSheet->LayoutDialog();
    // Set after LayoutDialog, so that this size and position are the ones that count in the
    // picture.
    pSheet->SetSize(wxRect(340, 180, 900, 760));  // clear of the other tests' windows
    // The canvas is made larger than its window so that it can scroll. One line step then moves it
    // horizontally, and the picture shows drawing at a shifted origin; wxWidgets uses the same
    // line-down event type for both directions.
    pControls->m_pCanvas->m_Scroller.SetDisplaySize(600, 400);
    pControls->m_pCanvas->m_Scroller.OnHScroll(wxEVT_SCROLLWIN_LINEDOWN, 0);

    const wxString strPath = TESSALY_BINARY_DIR "/screenshots/ui_kit_sheet.png";
    if (wxFileExists(strPath))
        wxRemoveFile(strPath);  // the image read below is this run's
    ASSERT_TRUE(SaveWindowSnapshot(*pSheet, strPath));
    const wxImage shot(strPath);
    ASSERT_TRUE(shot.IsOk());
    // Equal sizes mean one image pixel per window pixel, which the pixel lookup below relies on.
    EXPECT_EQ(shot.GetSize(), pSheet->GetSize());
    // The image button keeps its picture's size in the sizer, and the picture is where the button is.
    EXPECT_EQ(pControls->m_pImageButton->GetSize(), wxSize(48, 24));
    // Subtracting the sheet's screen position turns the button's into a position within the
    // picture, window frame included. The offset (40, 20) lies near the lower right corner of the
    // 48 x 24 button, so a picture drawn too small or clipped would miss it.
    const wxPoint button =
        pControls->m_pImageButton->GetScreenPosition() - pSheet->GetScreenPosition() + wxPoint(40, 20);
    // The expected colour is the one the page filled the button's picture with.
    EXPECT_EQ(
        wxColour(shot.GetRed(button.x, button.y), shot.GetGreen(button.x, button.y), shot.GetBlue(button.x, button.y)),
        wxColour(70, 130, 180));

    // For a top-level window Destroy only queues the deletion, so the idle processing that follows
    // is what really removes the sheet and its controls.
    pSheet->Destroy();
    wxTheApp->ProcessIdle();  // deletes the sheet now, so that it leaves the screen to the next test
    wxTheApp->Yield(true);
    // Comes after the sheet is gone, because its list control was given this list. GetNext moves
    // the position on before the object it returns is deleted.
    for (POSITION pos = primers.GetHeadPosition(); pos;)
        delete primers.GetNext(pos);
    SetAppProfile(nullptr);
}
