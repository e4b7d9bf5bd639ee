#pragma once
// The settings page of a list screen (buttons, check boxes, combo boxes, edit fields, radio buttons): the
// top and bottom instructions in the selected language, the list of the screen's entries with Add,
// Remove, Edit, Move up and Move down, the list commands of its keys and context menu (undo, redo, cut,
// copy, paste, select all and none), and the language selector. The rules live in CScreenEntryList; a
// page of a kind gives the kind, the entry dialog and its own values.

#include "screendesign/ScreenEntryList.h"
#include "screendesign/ui/ScreenSettingsPage.h"

#include <cstdint>
#include <memory>

class CScreenEntriesListCtrl;
class CSpinEdit;
class wxRadioButton;
class wxButton;
class wxContextMenuEvent;

/// The page's window ids that differ from kind to kind.
struct SEntryPageIds {
    int nInstructionsFrame;
    int nListFrame;
    int nList;
};

class CScreenPropsEntryList : public CScreenSettingsPage {
public:
    enum {
        ID_TOP_INSTRUCTIONS = 1672,
        ID_BOTTOM_INSTRUCTIONS = 1674,
        ID_ADD = 1328,
        ID_REMOVE = 1329,
        ID_EDIT = 1331,
        ID_MOVE_UP = 1334,
        ID_MOVE_DOWN = 1335,
        ID_FIRST_LIST_BUTTON = ID_ADD,
        ID_LAST_LIST_BUTTON = ID_MOVE_DOWN,
        ID_SETTINGS_FRAME = 1014,
        ID_COLUMNS_LABEL = 1759,
        ID_COLUMNS = 1760,
        ID_COLUMNS_SPIN = 1485,
        ID_DISTRIBUTE_LABEL = 1761,
        ID_DOWN_COLUMNS = 1762,
        ID_ACROSS_ROWS = 1763,
    };

    CScreenPropsEntryList(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc, CTSYScreenItemsBase& screen,
                          std::unique_ptr<CScreenEntryKind> pKind, const SEntryPageIds& ids);
    ~CScreenPropsEntryList() override;

    bool OnKillActive() override { return TransferDataFromWindow(); }

    CScreenEntryList& GetEntryList() { return m_Entries; }
    CScreenEntriesListCtrl* GetList() const { return m_pList; }
    /// Whether the command applies now (the buttons' and the context menu's rule).
    bool IsCommandEnabled(int nCommand) const;
    /// Runs a command of the shared list set (Add, Remove, ... Properties) as its key or menu item does.
    void RunCommand(int nCommand);
    /// The context menu's items, enabled by IsCommandEnabled.
    std::unique_ptr<wxMenu> BuildContextMenu() const;

protected:
    /// Builds the page: instructions, the list with its buttons beside the kind's own controls (null for
    /// none), the language row; then the list's first rows and snapshot.
    void CreatePage(wxSizer* pOwnControls);
    /// The kind's list control.
    virtual CScreenEntriesListCtrl* CreateList(wxWindow* pParent, int nId) = 0;
    /// Runs the kind's entry dialog on the entry (the screen and its number are the entry's); true on OK.
    virtual bool RunEntryDialog(CObject& entry) = 0;
    /// The dialog on a copy of the record, read back on OK.
    template <typename TDialog, typename TRecord>
    bool RunDialogOn(CObject& entry)
    {
        auto& record = static_cast<TRecord&>(entry);
        TDialog dialog(this, &m_Screen, record);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        record = dialog.m_Entry;
        return true;
    }
    /// The columns field (1 to 4) and the two fill directions of the check box and radio button pages,
    /// in their group box.
    wxSizer* CreateColumnControls();
    /// Loading shows the values; saving refuses columns outside 1 to 4 (with the standard prompt).
    bool ExchangeColumns(bool bSave, std::int32_t& nCols, std::int32_t& nDistribute);
    /// After the rows were rebuilt from the entries (the radio page's default choices follow them).
    virtual void OnRowsRefreshed() {}
    /// The bound fields, then the entries (loading only while the list exists).
    void ExchangeScreenControls(bool bSave) override;

    void Add();
    void Edit();
    void Remove();
    void Move(int nStep);
    void UndoRedo(bool bUndo);
    void Copy();
    void Paste();
    void RefreshButtons();
    void RefreshRows();
    void StoreEntries();
    /// The project's current language in the selector and the screen's accessor, after a dialog.
    void ReselectLanguage();

    CTSYScreenItemsBase& m_ItemsScreen;
    std::unique_ptr<CScreenEntryKind> m_pKind;
    CScreenEntryList m_Entries;

private:
    wxSizer* CreateListButtons();
    void OnButton(wxCommandEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnSelectionNotice(wxCommandEvent& event);
    void OnEditNotice(wxCommandEvent& event);
    void OnListContextMenu(wxContextMenuEvent& event);

    SEntryPageIds m_Ids;
    CScreenEntriesListCtrl* m_pList = nullptr;
    CSpinEdit* m_pColumns = nullptr;
    wxRadioButton* m_pDownColumns = nullptr;
    wxRadioButton* m_pAcrossRows = nullptr;
};
