#include "screendesign/ui/ScreensListCtrl.h"

#include "platform/mfc/ObList.h"
#include "screens/TSYScreenBase.h"

wxDEFINE_EVENT(EVT_LISTITEMDROPPED, wxCommandEvent);

namespace {

constexpr int kIdWidth = 146;
constexpr int kTypeWidth = 125;

}  // namespace

CScreensListCtrl::CScreensListCtrl(wxWindow* pParent) : CManagerListCtrl(pParent, ID_LIST)
{
    AddColumn("Screen ID", kIdWidth);
    AddColumn("Screen Type", kTypeWidth);
    SetProfileSection("ScreenManager");
    Bind(wxEVT_LIST_BEGIN_DRAG, &CScreensListCtrl::OnBeginDrag, this);
    Bind(wxEVT_LEFT_UP, &CScreensListCtrl::OnLeftUp, this);
}

CString CScreensListCtrl::GetItemText(CObject* pObject, int nColumn, const CString&) const
{
    const auto* pScreen = dynamic_cast<const CTSYScreenBase*>(pObject);
    if (!pScreen)
        return CString();
    return nColumn == 0 ? pScreen->m_Name : CString(pScreen->GetKindName());
}

bool CScreensListCtrl::DropRow(int nOldRow, int nDropRow)
{
    CObList* pList = GetObjectList();
    const POSITION posOld = pList ? pList->FindIndex(nOldRow) : nullptr;
    if (!posOld || nDropRow < 0 || nDropRow > GetRowCount() || nDropRow == nOldRow)
        return false;
    CObject* pMoved = pList->GetAt(posOld);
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

void CScreensListCtrl::OnBeginDrag(wxListEvent& event)
{
    m_nDragRow = static_cast<int>(event.GetIndex());
    CaptureMouse();
}

void CScreensListCtrl::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (m_nDragRow < 0)
        return;
    if (HasCapture())
        ReleaseMouse();
    int nFlags = 0;
    long nRow = HitTest(event.GetPosition(), nFlags);
    if (nRow == wxNOT_FOUND)
        nRow = GetRowCount();
    const int nOld = m_nDragRow;
    m_nDragRow = -1;
    (void)DropRow(nOld, static_cast<int>(nRow));
}
