#pragma once
// The rules of a stage's screen list that need no window: which command applies to the rows and the
// selection, the name a pasted screen gets, where a dragged row lands, and the paste itself.

#include "platform/mfc/String.h"

class CObList;
struct CListPageStates;

/// The page's own commands beside the shared list commands.
enum EScreenListCommand : int {
    ID_SCREEN_ADD_TO_GALLERY = 32944,
    ID_SCREEN_IMPORT_TEXTS = 33066,
    ID_SCREEN_EXPORT_LANGUAGE = 33081,  // the placeholder of the language submenu
    ID_SCREEN_PREVIEW = 33091,
    ID_SCREEN_EXPORT_FIRST = 8800,  // + the table's index
    ID_SCREEN_EXPORT_LAST = 9000,
};

class CScreenListRules {
public:
    static constexpr const char* kClipboardFormat = "TSY7_CB_SCREENS";

    /// What the page knows beyond the rows: its undo store and the clipboard.
    struct SContext {
        bool bCanUndo = false;
        bool bCanRedo = false;
        bool bClipboardHasScreens = false;
    };
    /// Whether the command applies now; add and preview always do (preview acts only on one row).
    static bool IsCommandEnabled(int nCommand, const CListPageStates& states, const SContext& context);

    /// The name itself when no screen of the list has it (without regard to case); else the name followed
    /// by a blank and the next free two-digit number.
    static CString MakeUniqueName(const CString& strName, const CObList& screens);
    /// The row where a row dragged from nOldRow and dropped at nDropRow stands afterwards.
    static int GetDroppedRow(int nDropRow, int nOldRow);
    /// The screens of a "TSY7_CB_SCREENS" text inserted before the screen at nIndex (appended when nIndex
    /// is the count or beyond), in the text's order, each with a name unique in the list; how many. 0 when
    /// the text does not parse or has another root.
    static int PasteScreens(const CString& strText, CObList& screens, int nIndex);
};
