/*
 * Maps each shared list command to the condition that enables it, taken from the row counts or
 * from the flags passed in.
 */
#include "settings/ListPageStates.h"

#include "common/ListCommands.h"

bool CListPageStates::IsListCommandEnabled(int nCommand, bool bCanUndo, bool bCanRedo, bool bCanPaste) const
{
    switch (nCommand) {
    case ID_LIST_UNDO:
        return bCanUndo;
    case ID_LIST_REDO:
        return bCanRedo;
    case ID_LIST_PASTE:
        return bCanPaste;
    // These four need at least one selected row, so they share one test.
    case ID_LIST_CUT:
    case ID_LIST_COPY:
    case ID_LIST_SELECT_NONE:
    case ID_LIST_REMOVE:
        return CanRemove();
    case ID_LIST_SELECT_ALL:
        return CanSelectAll();
    // With three rows and only row 0 selected, moving up is refused and moving down allowed.
    case ID_LIST_MOVE_UP:
        return CanMoveUp();
    case ID_LIST_MOVE_DOWN:
        return CanMoveDown();
    case ID_LIST_PROPERTIES:
        return CanEdit();
    // Commands not named above stay enabled.
    default:
        return true;
    }
}
