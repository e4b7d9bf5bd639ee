/*
 * Lists screens in two columns and lets the user reorder them by dragging. A drag leaves its row
 * number in m_nDragRow, the drop takes it from there, and DropRow moves the object within the
 * list, refreshes the rows and then tells the parent.
 */
#include "screendesign/ui/ScreensListCtrl.h"

#include "platform/mfc/ObList.h"
#include "screens/TSYScreenBase.h"

#include <wx/dataobj.h>

wxDEFINE_EVENT(EVT_LISTITEMDROPPED, wxCommandEvent);

namespace {

constexpr int kIdWidth = 146;
constexpr int kTypeWidth = 125;

}  // namespace

CScreensListCtrl::CScreensListCtrl(wxWindow* pParent) : CManagerListCtrl(pParent, ID_LIST)
{
    AddColumn("Screen ID", kIdWidth, "Col0");
    AddColumn("Screen Type", kTypeWidth, "Col1");
    SetProfileSection("ScreenManager");
    // A row is dragged as its number: only this list takes it.
    EnableDragSource(wxDF_UNICODETEXT);
    EnableDropTarget(wxDF_UNICODETEXT);
    Bind(wxEVT_DATAVIEW_ITEM_BEGIN_DRAG, &CScreensListCtrl::OnBeginDrag, this);
    Bind(wxEVT_DATAVIEW_ITEM_DROP_POSSIBLE, &CScreensListCtrl::OnDropPossible, this);
    Bind(wxEVT_DATAVIEW_ITEM_DROP, &CScreensListCtrl::OnDrop, this);
}

CString CScreensListCtrl::GetItemText(CObject* pObject, int nColumn, const CString&) const
{
    const auto* pScreen = dynamic_cast<const CTSYScreenBase*>(pObject);
    if (!pScreen)
        return CString();
    return nColumn == 0 ? pScreen->m_Name : CString(pScreen->GetKindName());
}

void CScreensListCtrl::OnSelectionChanged()
{
    SendSelectionChangedToParent();
}

void CScreensListCtrl::OnItemDoubleClicked(int nRow, CObject* pObject)
{
    SendEditItemToParent(nRow, pObject);
}

bool CScreensListCtrl::DropRow(int nOldRow, int nDropRow)
{
    CObList* pList = GetObjectList();
    const POSITION posOld = pList ? pList->FindIndex(nOldRow) : nullptr;
    // The row count itself is a valid drop row, meaning the end; a drop on the row's own place
    // changes nothing.
    if (!posOld || nDropRow < 0 || nDropRow > GetRowCount() || nDropRow == nOldRow)
        return false;
    CObject* pMoved = pList->GetAt(posOld);
    // Inserting before removing lets nDropRow count in the unchanged list: with A B C D, moving
    // row 0 to 2 puts A before C, and removing the old place leaves B A C D. For the row count
    // FindIndex finds no position, so the screen goes to the tail.
    const POSITION posBefore = pList->FindIndex(nDropRow);
    if (posBefore)
        pList->InsertBefore(posBefore, pMoved);
    else
        pList->AddTail(pMoved);
    pList->RemoveAt(posOld);
    RefreshList();
    wxCommandEvent event(EVT_LISTITEMDROPPED, GetId());
    event.SetEventObject(this);
    event.SetInt(nDropRow);
    event.SetExtraLong(nOldRow);
    GetParent()->GetEventHandler()->ProcessEvent(event);
    return true;
}

void CScreensListCtrl::OnBeginDrag(wxDataViewEvent& event)
{
    m_nDragRow = RowOfItem(event.GetItem());
    if (m_nDragRow < 0) {
        event.Veto();
        return;
    }
    // The number only gives the drag something to carry; OnDrop reads m_nDragRow instead.
    event.SetDataObject(new wxTextDataObject(wxString::Format("%d", m_nDragRow)));
}

void CScreensListCtrl::OnDropPossible(wxDataViewEvent& event)
{
    if (m_nDragRow < 0)
        event.Veto();
}

void CScreensListCtrl::OnDrop(wxDataViewEvent& event)
{
    const int nOld = m_nDragRow;
    // Cleared before the move, so one drag moves at most one row.
    m_nDragRow = -1;
    const int nRow = RowOfItem(event.GetItem());
    // Dropped below the last row: to the end.
    if (nOld >= 0)
        (void)DropRow(nOld, nRow < 0 ? GetRowCount() : nRow);
}
