#pragma once
// The entries of an entry-list screen (buttons, check boxes, combo boxes, edit fields, radio buttons) as
// their settings page edits them, without the page's windows: the ordered entries read from and written
// into the screen, the lowest free number, adding, editing with a backup of the screen, removing, moving,
// undo and redo of the entries together with every message table of the screen, and the clipboard text
// of copied entries with their texts in every language, pasted with new numbers where theirs are taken.
// The kind gives the parameters and the record; rows are indexes into the entries, in display order.

#include "common/Undo.h"
#include "screendesign/MemoryBackup.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

#include <memory>
#include <vector>

class CScreenEntryKind;
class CTSYLanguageMap;
class CTSYScreenItemsBase;

class CScreenEntryList : public CUndo {
public:
    static constexpr int kUndoLevels = 25;

    /// Borrows all three; the language is the document's current one, which the screen's accessor is set
    /// to after every step that may have changed it.
    CScreenEntryList(const CScreenEntryKind& kind, CTSYScreenItemsBase& screen, const CTSYLanguageMap& current);
    /// Deletes the entries.
    ~CScreenEntryList() override;

    const CScreenEntryKind& GetKind() const { return m_Kind; }
    CTSYScreenItemsBase& GetScreen() const { return m_Screen; }
    /// The entries, owned, in display order (a list control may bind to it).
    CObList& GetEntries() { return m_Entries; }
    int GetCount() const { return static_cast<int>(m_Entries.GetCount()); }
    /// Null outside the rows.
    CObject* GetAt(int nRow) const;
    /// The lowest number the screen does not use; -99 when all are used.
    int GetFreeNumber() const;
    /// Fewer entries than the kind allows.
    bool CanAdd() const;

    /// The entries of the screen's used numbers, in the screen's order; a number whose controls are
    /// missing is left out.
    void LoadFromScreen();
    /// The entries' numbers in display order become the screen's used numbers; each entry's fields go
    /// into its controls.
    void SaveToScreen();
    void SelectCurrentLanguage();
    /// The undo lists emptied and the first snapshot taken.
    void StartUndo();

    /// A new entry for the free number as the unused controls of it hold it, Enabled and Visible on;
    /// null when no number is free, the list is full or the controls are missing.
    std::unique_ptr<CObject> PrepareNewEntry() const;
    /// Appends the entry (its ids built from its number) and takes its number; returns its row.
    int AddEntry(std::unique_ptr<CObject> pEntry);

    /// Keeps the screen before an entry's dialog writes texts into its tables; false when it could not.
    [[nodiscard]] bool BeginEdit();
    /// The dialog's values are in the entry: a snapshot.
    void CommitEdit();
    /// The screen as BeginEdit kept it.
    void CancelEdit();

    /// Frees the rows' numbers (the screen restores their controls) and deletes their entries; the texts
    /// stay. Returns how many were removed; a snapshot when any.
    int Remove(const std::vector<int>& rows);
    /// Swaps the row with its neighbour (step -1 or 1); the new row, or -1 when nothing moved.
    int Move(int nRow, int nStep);
    /// A step back or forward over the entries and the tables, written into the screen; false when there
    /// was none or it did not load.
    bool UndoStep();
    bool RedoStep();

    /// The clipboard text of the rows' entries followed by the screen's tables; empty when none was
    /// written.
    CString BuildCopyText(const std::vector<int>& rows) const;
    /// The entries of a clipboard text inserted before the row (at the end for GetCount()), while the list
    /// has room; a number that is taken (or none) is replaced by the free one, and the texts of the pasted
    /// numbers go into every table under the numbers they got. Returns the rows of the pasted entries;
    /// none, and nothing changed, when the text has no root of the kind.
    std::vector<int> Paste(const CString& strText, int nInsertRow);

    // The snapshot: the entries, then the screen's tables.
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;

private:
    /// Kept unless it is none, outside the numbers or used.
    bool IsUsableNumber(int nNumber) const;
    void InsertEntry(CObject* pEntry, int nRow);

    const CScreenEntryKind& m_Kind;
    CTSYScreenItemsBase& m_Screen;
    const CTSYLanguageMap& m_CurrentLanguage;
    CObList m_Entries;
    CMemoryBackup m_EditBackup;
};
