#pragma once
// The control types (CtrlType) and every table keyed by them: names, first control IDs, default sizes,
// message id and script constant patterns, default texts.

#include "platform/mfc/Size.h"
#include "platform/mfc/String.h"

enum ECtrlType : int {
    CTRL_TYPE_BUTTON = 1,
    CTRL_TYPE_STATIC_TEXT = 2,
    CTRL_TYPE_SCROLLING_TEXT = 3,
    CTRL_TYPE_COMBO_BOX = 4,
    CTRL_TYPE_RADIO_BUTTON = 5,
    CTRL_TYPE_EDIT_FIELD = 6,
    CTRL_TYPE_PROGRESS_BAR = 7,
    CTRL_TYPE_SELECT_PACKAGES = 8,
    CTRL_TYPE_CATEGORY = 9,  // a name for package categories; no control class
    CTRL_TYPE_CHECK_BOX = 10,
    CTRL_TYPE_LIST_BOX = 11,
    CTRL_TYPE_GROUP_BOX = 12,
};

/// The first ID and item number of a type without a first ID.
constexpr int kNoCtrlItem = -99;
/// Every control is at least this wide and high.
constexpr int kCtrlMinSize = 10;

/// The screen's name of a type ("Button", ...); "NOT_FOUND" for any other number.
const char* GetCtrlTypeName(int nType);
/// What the design user interface shows ("Scrollable Text", ...); empty for 9 and unknown types.
const char* GetCtrlTypeDisplayName(int nType);
/// -99 for 9 and unknown types.
int GetCtrlTypeFirstID(int nType);
CSize GetCtrlTypeDefaultSize(int nType);
/// ID - first ID + 1; -99 for a type without a first ID.
int GetCtrlItemNumber(int nType, int nID);
/// First ID + number - 1; -99 for a type without a first ID.
int GetCtrlIDFromItemNumber(int nType, int nItemNumber);
/// "IDS_CTRL_BUTTON_%02d", ...; empty for 9 and unknown types.
const char* GetCtrlTypeMessageIDPattern(int nType);
/// "CTRL_BUTTON_%02d", ...; empty for 9 and unknown types.
const char* GetCtrlTypeConstantPattern(int nType);
/// "Button 01", "Option 03", "Your text goes here.", ...; empty for types without one.
CString GetCtrlTypeDefaultText(int nType, int nID);
/// The pattern formatted with the item number when it holds "%" and the item number is not -99, else the
/// pattern as it stands.
CString FormatCtrlPattern(const char* pszPattern, int nItemNumber);
