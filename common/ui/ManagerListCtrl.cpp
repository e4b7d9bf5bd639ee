/*
 * Shows the objects of a bound list as rows and keeps the two in step while the user edits.
 * AddColumn gathers the columns and InitList creates them; from then on a drawn cell is looked up
 * by row, passed to the virtual GetItemText and shortened for display. A list key becomes a menu
 * event, which lands in OnCommand when UseListCommands has bound the command there and otherwise
 * travels on to the page. OnCommand runs the same public operations a page can call directly, but
 * the undo checkpoint is taken there and not in the operations, so a direct call leaves none.
 */
#include "common/ui/ManagerListCtrl.h"

#include "common/ClipboardFunctions.h"
#include "common/ClipboardObjectKind.h"
#include "common/TextFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/wx/WxText.h"
#include "shell/AppProfile.h"

#include <algorithm>
#include <array>

wxDEFINE_EVENT(EVT_MANAGERLIST_SELCHANGED, wxCommandEvent);
wxDEFINE_EVENT(EVT_MANAGERLIST_EDITITEM, wxCommandEvent);

namespace {

constexpr int kUndoLevels = 25;
constexpr int kUndoGrowBytes = 32768;
constexpr int kDefaultColumnWidth = 100;
constexpr int kMaxCellText = 255;

struct SListKey {
    int nKeyCode;
    int nModifiers;
    int nCommand;
};

// Modifiers must match exactly: Ctrl+Z finds Undo, Ctrl+Shift+Z finds nothing. Letters stand in
// upper case because a wxWidgets key-down event reports them that way.
constexpr std::array<SListKey, 12> kListKeys = {{
    {'Z', wxMOD_CONTROL, ID_LIST_UNDO},
    {'Y', wxMOD_CONTROL, ID_LIST_REDO},
    {'X', wxMOD_CONTROL, ID_LIST_CUT},
    {'C', wxMOD_CONTROL, ID_LIST_COPY},
    {'V', wxMOD_CONTROL, ID_LIST_PASTE},
    {'A', wxMOD_CONTROL, ID_LIST_SELECT_ALL},
    {'U', wxMOD_CONTROL, ID_LIST_SELECT_NONE},
    {WXK_INSERT, wxMOD_NONE, ID_LIST_ADD},
    {WXK_DELETE, wxMOD_NONE, ID_LIST_REMOVE},
    {WXK_UP, wxMOD_ALT, ID_LIST_MOVE_UP},
    {WXK_DOWN, wxMOD_ALT, ID_LIST_MOVE_DOWN},
    {'P', wxMOD_CONTROL, ID_LIST_PROPERTIES},
}};

// The commands the control itself can carry out; Add and Properties belong to the page.
constexpr std::array kOwnCommands = {ID_LIST_UNDO,    ID_LIST_REDO,       ID_LIST_CUT,         ID_LIST_COPY,
                                     ID_LIST_PASTE,   ID_LIST_SELECT_ALL, ID_LIST_SELECT_NONE, ID_LIST_REMOVE,
                                     ID_LIST_MOVE_UP, ID_LIST_MOVE_DOWN};

// UseListCommands leaves these three unbound when it gets no clipboard kind; that is what lets
// OnCommand dereference the kind without testing it.
bool IsClipboardCommand(int nCommand)
{
    return nCommand == ID_LIST_CUT || nCommand == ID_LIST_COPY || nCommand == ID_LIST_PASTE;
}

}  // namespace

CManagerListCtrl::CManagerListCtrl(wxWindow* pParent, wxWindowID nId)
    : CVirtualListCtrl(pParent, nId),
      CUndo(kUndoLevels, kUndoGrowBytes)
{
    Bind(wxEVT_KEY_DOWN, &CManagerListCtrl::OnKeyDown, this);
}

CManagerListCtrl::~CManagerListCtrl()
{
    // Has to run here, while the window and its columns still exist to be asked for their widths.
    SaveColumnWidths();
    Unbind(wxEVT_KEY_DOWN, &CManagerListCtrl::OnKeyDown, this);
    // UseListCommands may have bound all of these, some or none; unbinding a handler that was not
    // bound does nothing.
    for (int nCommand : kOwnCommands)
        Unbind(wxEVT_MENU, &CManagerListCtrl::OnCommand, this, nCommand);
}

void CManagerListCtrl::AddColumn(const CString& strName, int nWidth, const CString& strProfileEntry)
{
    // The three vectors grow together, so one index addresses a column's name, profile entry and
    // width.
    m_ColumnNames.push_back(strName);
    m_ProfileEntries.push_back(strProfileEntry.IsEmpty() ? strName : strProfileEntry);
    m_ColumnWidths.push_back(nWidth);
}

BOOL CManagerListCtrl::InitList()
{
    if (m_bInitialised)
        return TRUE;
    m_bInitialised = TRUE;
    if (m_ColumnNames.empty())
        return FALSE;
    for (size_t i = 0; i < m_ColumnNames.size(); ++i) {
        // The width is settled in steps: the caller's if positive, else the default, and that
        // result is the fallback for the profile. A column added with width 0 opens at 100, or at
        // 140 if the profile holds 140.
        int nWidth = m_ColumnWidths[i] > 0 ? m_ColumnWidths[i] : kDefaultColumnWidth;
        if (!m_strProfileSection.IsEmpty())
            nWidth = GetAppProfile().GetProfileInt(m_strProfileSection, m_ProfileEntries[i], nWidth);
        AddTextColumn(ToWx(m_ColumnNames[i]), nWidth);
    }
    // Until this is set GetCellText answers with empty text and SaveColumnWidths writes nothing. A
    // column added after this point is in the name vector but not in the count, so it is never
    // drawn or saved.
    m_nColumnCount = static_cast<int>(m_ColumnNames.size());
    RefreshList();
    return TRUE;
}

CString CManagerListCtrl::GetItemText(CObject*, int, const CString&) const
{
    return CString();
}

void CManagerListCtrl::OnItemDoubleClicked(int, CObject*) {}

wxString CManagerListCtrl::GetCellText(int nRow, int nColumn) const
{
    CObject* pObject = GetObjectAt(nRow);
    if (!pObject || nColumn < 0 || nColumn >= m_nColumnCount)
        return wxString();
    const CString& strName = m_ColumnNames[static_cast<size_t>(nColumn)];
    return ToWx(PrepareCellText(GetItemText(pObject, nColumn, strName)));
}

void CManagerListCtrl::RefreshList()
{
    if (!m_pObjectList)
        return;
    std::vector<CObject*> rows;
    rows.reserve(static_cast<size_t>(m_pObjectList->GetCount()));
    // GetNext returns the object at pos and moves pos on; pos becomes null after the last node and
    // ends the loop.
    for (POSITION pos = m_pObjectList->GetHeadPosition(); pos;)
        rows.push_back(m_pObjectList->GetNext(pos));
    SetRows(std::move(rows));
}

// Touches the rows only. The caller puts the object into the bound list itself, as
// PasteFromClipboard does just before calling this.
void CManagerListCtrl::InsertObject(CObject* pObject, int nRow)
{
    if (pObject)
        InsertRow(nRow, pObject);
}

CObject* CManagerListCtrl::GetSelectedObject() const
{
    const std::vector<int> selected = GetSelectedRows();
    return selected.size() == 1 ? GetObjectAt(selected.front()) : nullptr;
}

// An object that is not in the bound list is not deleted, though any rows showing it are removed.
void CManagerListCtrl::DeleteObject(CObject* pObject)
{
    if (!m_pObjectList || !pObject)
        return;
    bool bFound = false;
    for (POSITION pos = m_pObjectList->GetHeadPosition(); pos;) {
        // GetNext has already moved pos past this node, so removing the node through the saved
        // position leaves the walk intact.
        POSITION posThis = pos;
        if (m_pObjectList->GetNext(pos) == pObject) {
            m_pObjectList->RemoveAt(posThis);
            bFound = true;
        }
    }
    // One delete however often the list held it: deleting per node would free the object twice.
    if (bFound)
        delete pObject;
    // The row is looked up afresh after each removal, because the rows below have moved up by one.
    for (int nRow = FindRow(pObject); nRow >= 0; nRow = FindRow(pObject))
        RemoveRow(nRow);
}

int CManagerListCtrl::DeleteSelected()
{
    if (!m_pObjectList)
        return 0;
    const std::vector<int> selected = GetSelectedRows();
    int nKeep = selected.empty() ? 0 : selected.front();
    // The objects are collected before anything is removed, since each removal shifts the row
    // numbers in the selection. An object selected in two rows comes up twice; the second
    // DeleteObject finds no node and so deletes nothing.
    std::vector<CObject*> doomed;
    for (int nRow : selected)
        doomed.push_back(GetObjectAt(nRow));
    ClearRowStates();
    for (CObject* pObject : doomed)
        DeleteObject(pObject);
    // With five rows and rows 3 and 4 deleted, nKeep is 3 but three rows are left, so row 2 is
    // chosen. When no rows are left the result is -1 and nothing is selected.
    nKeep = std::min(nKeep, GetRowCount() - 1);
    if (nKeep >= 0)
        SelectAndFocusRow(nKeep);
    return static_cast<int>(doomed.size());
}

BOOL CManagerListCtrl::MoveSelectedUp()
{
    return MoveSelected(-1);
}

BOOL CManagerListCtrl::MoveSelectedDown()
{
    return MoveSelected(1);
}

// nStep is -1 for up and 1 for down; the neighbour's row must exist, so row 0 cannot go up nor the
// last row down.
BOOL CManagerListCtrl::MoveSelected(int nStep)
{
    const std::vector<int> selected = GetSelectedRows();
    if (!m_pObjectList || selected.size() != 1)
        return FALSE;
    const int nRow = selected.front();
    const int nOther = nRow + nStep;
    if (nOther < 0 || nOther >= GetRowCount())
        return FALSE;
    CObject* pObject = GetObjectAt(nRow);
    CObject* pNeighbour = GetObjectAt(nOther);
    POSITION posObject = m_pObjectList->Find(pObject);
    POSITION posNeighbour = m_pObjectList->Find(pNeighbour);
    if (!posObject || !posNeighbour)
        return FALSE;  // the rows no longer mirror the list: move nothing
    // The two nodes stay where they are and exchange their objects, so both positions remain valid
    // for the second SetAt. The rows are swapped only after the list.
    m_pObjectList->SetAt(posObject, pNeighbour);
    m_pObjectList->SetAt(posNeighbour, pObject);
    SwapRows(nRow, nOther);
    ClearRowStates();
    SelectAndFocusRow(nOther);
    return TRUE;
}

void CManagerListCtrl::SelectAll()
{
    SelectAllRows();
}

void CManagerListCtrl::DeselectAll()
{
    ClearRowStates();
}

// Pasted objects go in before this row; the row count as a result means they go to the end.
int CManagerListCtrl::GetInsertIndex() const
{
    const int nFocused = GetFocusedRow();
    if (nFocused >= 0 && IsRowSelected(nFocused))
        return nFocused;
    return GetRowCount();
}

bool CManagerListCtrl::CopySelected(const IClipboardObjectKind& kind)
{
    std::vector<const CObject*> objects;
    for (int nRow : GetSelectedRows())
        objects.push_back(GetObjectAt(nRow));
    // The empty test comes first so that a copy without a selection never reaches the clipboard.
    return !objects.empty() && CopyObjectsToClipboard(kind, objects);
}

int CManagerListCtrl::PasteFromClipboard(const IClipboardObjectKind& kind, const std::function<void()>& afterEach)
{
    if (!m_pObjectList)
        return 0;
    std::vector<std::unique_ptr<CObject>> pasted;
    if (!PasteObjectsFromClipboard(kind, pasted) || pasted.empty())
        return 0;
    CWaitCursor wait;
    // Taken before DeselectAll, which clears the focus and selection that GetInsertIndex reads.
    int nRow = GetInsertIndex();
    DeselectAll();
    for (std::unique_ptr<CObject>& pObject : pasted) {
        // nRow moves on with each insertion and so keeps pointing at the row that was there first.
        // With rows A B C and B selected, nRow is 1; X goes before B, nRow becomes 2, which is B
        // again, and Y follows, giving A X Y B C. Past the last row no node is found and the
        // object is appended.
        POSITION posBefore = m_pObjectList->Find(GetObjectAt(nRow));
        // Ownership passes to the bound list here. The emptied pointer stays in the vector, so its
        // size still counts the pasted objects at the end.
        CObject* pNew = pObject.release();
        if (posBefore)
            m_pObjectList->InsertBefore(posBefore, pNew);
        else
            m_pObjectList->AddTail(pNew);
        InsertObject(pNew, nRow);
        SetFocusedRow(nRow);
        SetRowSelected(nRow, true);
        ++nRow;
        // Called with the object already in both the list and the rows, so the callback sees them
        // in step.
        if (afterEach)
            afterEach();
    }
    // nRow is now one past the last pasted row, which may be past the end of the list, hence the
    // limit.
    EnsureRowVisible(std::min(nRow, GetRowCount() - 1));
    return static_cast<int>(pasted.size());
}

bool CManagerListCtrl::CanPaste(const IClipboardObjectKind& kind)
{
    // Looks for the format's tag only and reads no objects, so PasteFromClipboard can still return
    // 0 after this said true.
    return ClipboardTextHasTag(GetClipboardFormat(kind.GetFormat()).pszName);
}

void CManagerListCtrl::UseListCommands(CUndo& undo, const IClipboardObjectKind* pKind)
{
    // Dropping earlier bindings first means a second call replaces the wiring; otherwise one
    // command would be bound twice.
    for (int nCommand : kOwnCommands)
        Unbind(wxEVT_MENU, &CManagerListCtrl::OnCommand, this, nCommand);
    // Both pointers are kept and not owned: the undo and the kind must live as long as commands
    // can arrive.
    m_pCommandUndo = &undo;
    m_pClipboardKind = pKind;
    for (int nCommand : kOwnCommands)
        if (pKind || !IsClipboardCommand(nCommand))
            Bind(wxEVT_MENU, &CManagerListCtrl::OnCommand, this, nCommand);
}

int CManagerListCtrl::GetListCommandForKey(int nKeyCode, int nModifiers)
{
    for (const SListKey& key : kListKeys)
        if (key.nKeyCode == nKeyCode && key.nModifiers == nModifiers)
            return key.nCommand;
    return 0;
}

// A command event climbs to the parent windows when the control has no handler for it, which is
// how Add and Properties reach the page.
void CManagerListCtrl::RunListCommand(int nCommand)
{
    wxCommandEvent event(wxEVT_MENU, nCommand);
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CManagerListCtrl::Serialize(CArchive& ar)
{
    if (m_pObjectList)
        m_pObjectList->Serialize(ar);
}

void CManagerListCtrl::DeleteContents()
{
    if (!m_pObjectList)
        return;
    // The rows go first: the view must not draw a deleted object.
    SetRows({});
    // RemoveHead takes the node out before the object is deleted, so the list never holds a
    // deleted object.
    while (!m_pObjectList->IsEmpty())
        delete m_pObjectList->RemoveHead();
}

void CManagerListCtrl::SaveColumnWidths() const
{
    if (m_strProfileSection.IsEmpty())
        return;
    CAppProfile& profile = GetAppProfile();
    for (int i = 0; i < m_nColumnCount; ++i)
        // Widths are a comfort: a profile that cannot be written costs the user nothing else.
        (void)profile.WriteProfileInt(m_strProfileSection, m_ProfileEntries[static_cast<size_t>(i)], GetColumnWidth(i));
}

CString CManagerListCtrl::PrepareCellText(const CString& strText)
{
    CString strShown = strText;
    // Done before the shortening, so the length limit applies to the text as shown. Only the pair
    // is replaced; a lone line feed stays.
    strShown.Replace("\r\n", " ");
    return TruncateWithEllipsis(strShown, kMaxCellText);
}

void CManagerListCtrl::SendSelectionChangedToParent()
{
    wxWindow* pParent = GetParent();
    if (!pParent)
        return;
    wxCommandEvent event(EVT_MANAGERLIST_SELCHANGED, GetId());
    event.SetEventObject(this);
    pParent->GetEventHandler()->ProcessEvent(event);
}

void CManagerListCtrl::SendEditItemToParent(int nRow, CObject* pObject)
{
    wxWindow* pParent = GetParent();
    if (!pParent)
        return;
    wxCommandEvent event(EVT_MANAGERLIST_EDITITEM, GetId());
    event.SetEventObject(this);
    event.SetInt(nRow);
    // The event is handled before ProcessEvent returns; a handler that keeps the pointer for later
    // must allow for the object being deleted.
    event.SetClientData(pObject);
    pParent->GetEventHandler()->ProcessEvent(event);
}

void CManagerListCtrl::OnUserSelection()
{
    OnSelectionChanged();
}

void CManagerListCtrl::OnUserActivation()
{
    if (CObject* pObject = GetSelectedObject())
        OnItemDoubleClicked(GetSelectedRows().front(), pObject);
    OnSelectionChanged();
}

void CManagerListCtrl::OnKeyDown(wxKeyEvent& event)
{
    const int nCommand = GetListCommandForKey(event.GetKeyCode(), event.GetModifiers());
    // Other keys, such as the plain arrows, go on to the list's own handling. A list key stops
    // here even if nobody carries out its command.
    if (nCommand == 0) {
        event.Skip();
        return;
    }
    RunListCommand(nCommand);
    OnSelectionChanged();
}

void CManagerListCtrl::OnCommand(wxCommandEvent& event)
{
    // Set by the time this runs, because UseListCommands stores it before it binds this handler.
    CUndo& undo = *m_pCommandUndo;
    const int nCommand = event.GetId();
    bool bChanged = false;
    switch (nCommand) {
    case ID_LIST_UNDO:
    case ID_LIST_REDO:
        // A snapshot that did not load whole still leaves what it read; the rows show that.
        (void)(nCommand == ID_LIST_UNDO ? undo.Undo() : undo.Redo());
        // Restoring a snapshot replaces the objects, so the rows have to be rebuilt. The return
        // skips the checkpoint below: an undo must not be recorded as a new change.
        RefreshList();
        return;
    case ID_LIST_CUT:
        // Nothing is deleted unless the copy succeeded, or a failed clipboard write would lose the
        // objects.
        if (CopySelected(*m_pClipboardKind))
            bChanged = DeleteSelected() > 0;
        break;
    case ID_LIST_COPY:
        (void)CopySelected(*m_pClipboardKind);
        break;
    case ID_LIST_PASTE:
        // However many objects are pasted, they make one checkpoint and so one undo step.
        bChanged = PasteFromClipboard(*m_pClipboardKind) > 0;
        break;
    case ID_LIST_SELECT_ALL:
        SelectAll();
        break;
    case ID_LIST_SELECT_NONE:
        DeselectAll();
        break;
    case ID_LIST_REMOVE:
        bChanged = DeleteSelected() > 0;
        break;
    case ID_LIST_MOVE_UP:
        bChanged = MoveSelectedUp();
        break;
    case ID_LIST_MOVE_DOWN:
        bChanged = MoveSelectedDown();
        break;
    default:
        event.Skip();
        return;
    }
    // Taken after the change, and only if there was one: a move at the end of the list or a
    // removal that deleted nothing adds no undo step.
    if (bChanged)
        undo.CheckPoint();
}
