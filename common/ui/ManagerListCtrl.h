#pragma once
// The report list the list pages build on: one row per object of a bound object list, cell texts asked
// for when a row is drawn (a virtual list), column widths kept in the application profile, the selection
// operations every page uses, the list pages' command set with its keys and the clipboard exchange, and
// snapshot undo of the bound list for an owner that keeps its undo in the list.
//
// Rows mirror the bound list: row i shows the object the control took for row i when the list was last
// refreshed or the object was inserted. The owner changes the bound list and then calls RefreshList, or
// InsertObject for one new object it has put into the list.

#include "common/ListCommands.h"
#include "common/Undo.h"
#include "common/ui/VirtualListCtrl.h"
#include "platform/mfc/String.h"

#include <functional>
#include <vector>

class CObject;
class CObList;
class IClipboardObjectKind;

/// Sent to the parent after a click or key changed the selection (the parent updates its buttons).
wxDECLARE_EVENT(EVT_MANAGERLIST_SELCHANGED, wxCommandEvent);
/// Sent to the parent on a double click of one row: GetInt() the row, GetClientData() its object.
wxDECLARE_EVENT(EVT_MANAGERLIST_EDITITEM, wxCommandEvent);

class CManagerListCtrl : public CVirtualListCtrl, public CUndo {
public:
    CManagerListCtrl(wxWindow* pParent, wxWindowID nId = wxID_ANY);
    /// Saves the column widths; never deletes the bound list or its objects.
    ~CManagerListCtrl() override;

    // Set-up, before InitList.
    /// Adds a column: its name is its header text, the key of its cell texts and its profile entry (unless
    /// an entry is given). A width of 0 or less means 100 pixels.
    void AddColumn(const CString& strName, int nWidth = 0, const CString& strProfileEntry = CString());
    /// The profile section of the widths; empty (the default) = widths are neither read nor written.
    void SetProfileSection(const CString& strSection) { m_strProfileSection = strSection; }
    /// The list whose objects the rows show (not owned); null unbinds.
    void SetObjectList(CObList* pList) { m_pObjectList = pList; }
    CObList* GetObjectList() const { return m_pObjectList; }

    /// Once per control: creates the columns (profile widths first) and fills the rows; later calls return
    /// TRUE at once. FALSE, creating nothing, when there are no columns.
    virtual BOOL InitList();
    /// The text of one cell; the default is empty.
    virtual CString GetItemText(CObject* pObject, int nColumn, const CString& strColumnName) const;
    /// After every click and key press (not after the changes the control's operations make); the default
    /// does nothing.
    virtual void OnSelectionChanged() {}
    /// On a double click of exactly one row; the default does nothing.
    virtual void OnItemDoubleClicked(int nRow, CObject* pObject);
    /// The cell as shown: the object's text of the column, prepared by PrepareCellText.
    wxString GetCellText(int nRow, int nColumn) const override;

    /// Rebuilds every row from the bound list; the selection is not kept. Nothing without a bound list.
    void RefreshList();
    /// Shows a row for the object at the index (clamped to the end); the rows below move down with their
    /// selection. Nothing for a null object.
    void InsertObject(CObject* pObject, int nRow);

    /// The object of the one selected row; null unless exactly one row is selected.
    CObject* GetSelectedObject() const;
    /// Removes every node of the bound list holding the object and its rows, and deletes the object once.
    void DeleteObject(CObject* pObject);
    /// Deletes the selected rows and their objects, then selects and focuses the row at the first one
    /// removed (the last row when that is past the end); returns how many were deleted.
    int DeleteSelected();
    /// Swaps the one selected object with its neighbour, in the bound list and the rows; the moved row
    /// stays selected and focused. FALSE (nothing moved) unless exactly one row is selected, it is not
    /// already at that end, and both objects are in the bound list.
    BOOL MoveSelectedUp();
    BOOL MoveSelectedDown();
    void SelectAll();
    /// Clears the selected and focused state of every row.
    void DeselectAll();
    /// The row that is both focused and selected, else the row count.
    int GetInsertIndex() const;

    // Clipboard exchange.
    /// Copies the selected rows' objects, in row order; false (clipboard untouched) when nothing was
    /// selected or written.
    bool CopySelected(const IClipboardObjectKind& kind);
    /// Inserts the clipboard's objects at the insertion point, selected, in clipboard order, calling
    /// afterEach (when given) once each is in; returns how many (0 when the clipboard holds no text of the
    /// kind's format).
    int PasteFromClipboard(const IClipboardObjectKind& kind, const std::function<void()>& afterEach = {});
    /// TRUE when the clipboard text carries the kind's format (the Paste command is offered).
    static bool CanPaste(const IClipboardObjectKind& kind);

    /// Wires the shared commands (undo, redo, cut, copy, paste, select all and none, remove, move up and
    /// down) on the control and their keys. Each change takes a checkpoint of the undo owner, which is the
    /// page's undo or the control itself; an undo or redo refreshes the rows. Without a kind the clipboard
    /// commands are left to the page. Add and Properties always go on to the page.
    void UseListCommands(CUndo& undo, const IClipboardObjectKind* pKind);
    /// The command of a key press with its modifiers (wxMOD_*); 0 when it is none of the list keys. Keys
    /// pressed in the list become their commands whether or not UseListCommands wired them here.
    static int GetListCommandForKey(int nKeyCode, int nModifiers);
    /// Runs one command as a menu command of the control (the control's own handler or the page's).
    void RunListCommand(int nCommand);

    // The undo owner's side: the snapshot is the bound list.
    void Serialize(CArchive& ar) override;
    /// Deletes every object of the bound list.
    void DeleteContents() override;

    /// Writes the widths of the columns created under the profile section (nothing without one).
    void SaveColumnWidths() const;

    /// The shown text of a cell text: CR LF pairs become a space; beyond 255 characters the first 252 and
    /// "...".
    static CString PrepareCellText(const CString& strText);

protected:
    /// For the derived lists' notification overrides.
    void SendSelectionChangedToParent();
    void SendEditItemToParent(int nRow, CObject* pObject);

private:
    void OnUserSelection() override;
    void OnUserActivation() override;
    void OnKeyDown(wxKeyEvent& event);
    void OnCommand(wxCommandEvent& event);
    BOOL MoveSelected(int nStep);

    CObList* m_pObjectList = nullptr;
    std::vector<CString> m_ColumnNames;
    std::vector<CString> m_ProfileEntries;  // parallel to the names
    std::vector<int> m_ColumnWidths;
    CString m_strProfileSection;
    int m_nColumnCount = 0;
    BOOL m_bInitialised = FALSE;
    CUndo* m_pCommandUndo = nullptr;
    const IClipboardObjectKind* m_pClipboardKind = nullptr;
};
