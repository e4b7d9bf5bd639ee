#pragma once
// Which commands of a list page apply, from the list's row count and its selection: the page's buttons
// and its context menu ask the same questions.

struct CListPageStates {
    int nRows = 0;
    int nSelected = 0;
    int nSelectedRow = -1;  // the one selected row when exactly one is selected, else -1

    /// At least one row is selected.
    bool CanRemove() const { return nSelected > 0; }
    /// Exactly one row is selected.
    bool CanEdit() const { return nSelected == 1; }
    /// Exactly one row is selected, the list holds more than one, and the row is not the first.
    bool CanMoveUp() const { return CanEdit() && nRows > 1 && nSelectedRow > 0; }
    /// The same, for a row that is not the last.
    bool CanMoveDown() const { return CanEdit() && nRows > 1 && nSelectedRow >= 0 && nSelectedRow < nRows - 1; }
    /// Fewer rows are selected than there are.
    bool CanSelectAll() const { return nSelected < nRows; }

    /// Whether a shared list command applies, given what the page's undo store and the clipboard allow;
    /// every other command does.
    bool IsListCommandEnabled(int nCommand, bool bCanUndo, bool bCanRedo, bool bCanPaste) const;
};
