/*
 * Checks how the language list turns its entries into cell text and which clicks it reports to its
 * parent window. The fixture fills an object list with two languages, gives the control its
 * columns and has it build the rows, so a test starts from a finished list. Send passes events
 * through the control's own handlers, and counters bound to the frame record what comes out.
 */
#include "project/ui/LanguagesListCtrl.h"

#include "common/ObjectListFunctions.h"
#include "platform/mfc/ObList.h"
#include "project/TSYLanguageMap.h"

#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

namespace {

class LanguagesListCtrlTest : public testing::Test {
protected:
    LanguagesListCtrlTest()
    {
        m_pFrame->Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent&) { ++m_nSelChanges; });
        m_pFrame->Bind(EVT_MANAGERLIST_EDITITEM, [this](wxCommandEvent&) { ++m_nEditRequests; });
        AddLanguage("English", TRUE, "");
        AddLanguage("Deutsch", FALSE, "german.ini");
        m_pList->AddColumn("Language", 78);
        m_pList->AddColumn("Default", 53);
        m_pList->AddColumn("Language File", 312);
        m_pList->AddColumn("language", 40);  // column names are compared with regard to case
        // Entries and columns are both in place before InitList, which builds the rows from them.
        m_pList->SetObjectList(&m_Languages);
        EXPECT_TRUE(m_pList->InitList());
    }
    ~LanguagesListCtrlTest() override
    {
        // Destroying the frame takes the list control with it as its child; the entries came from
        // new in AddLanguage and are freed separately.
        m_pFrame->Destroy();
        DeleteAllObjects(m_Languages);
    }

    void AddLanguage(const char* pszName, BOOL bDefault, const char* pszMsgFile)
    {
        auto* pLanguage = new CTSYLanguageMap;
        pLanguage->m_Name = pszName;
        pLanguage->m_Default = bDefault;
        pLanguage->m_MsgFile = pszMsgFile;
        m_Languages.AddTail(pLanguage);
    }
    wxString Cell(int nRow, int nColumn) const { return m_pList->GetCellText(nRow, nColumn); }
    void Send(wxEventType type)
    {
        // ProcessEvent runs the handlers before it returns, so the counters can be read right
        // after Send.
        wxDataViewEvent event(type, m_pList, wxDataViewItem());
        event.SetEventObject(m_pList);
        m_pList->GetEventHandler()->ProcessEvent(event);
    }

    CObList m_Languages;
    wxFrame* m_pFrame = new wxFrame(nullptr, wxID_ANY, "Languages", wxDefaultPosition, wxSize(520, 160));
    CLanguagesListCtrl* m_pList = new CLanguagesListCtrl(m_pFrame);
    int m_nSelChanges = 0;
    int m_nEditRequests = 0;
};

}  // namespace

TEST_F(LanguagesListCtrlTest, RowsShowTheNameTheDefaultFlagAndTheMessageFile)
{
    ASSERT_EQ(m_pList->GetRowCount(), 2);
    EXPECT_EQ(Cell(0, 0), "English");
    EXPECT_EQ(Cell(0, 1), "TRUE");
    // English has an empty message file, and the cell shows a fixed text in its place.
    EXPECT_EQ(Cell(0, 2), "[Same as Default Language]");
    EXPECT_EQ(Cell(1, 0), "Deutsch");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(1, 2), "german.ini");
    EXPECT_EQ(Cell(0, 3), "");
}

TEST_F(LanguagesListCtrlTest, ClicksTellTheParentAndADoubleClickAsksForNoEdit)
{
    m_pList->SelectAndFocusRow(1);
    Send(wxEVT_DATAVIEW_SELECTION_CHANGED);
    EXPECT_EQ(m_nSelChanges, 1);
    // The control answers an activation with a second selection notice, taking the count from 1 to
    // 2, and sends no edit request.
    Send(wxEVT_DATAVIEW_ITEM_ACTIVATED);
    EXPECT_EQ(m_nSelChanges, 2);
    EXPECT_EQ(m_nEditRequests, 0);
}
