#pragma once
// The control messages that control windows send, with their details in the order the screen sees them.
// Each sends through the control's model (nothing reaches a screen without one); texts from windows are
// escaped for a Lua string.

#include "platform/mfc/String.h"

class CPackageTreeData;
class CTSYCtrlBase;

class CCtrlWindowMessages {
public:
    /// 110 without details (push button).
    static void SendClick(CTSYCtrlBase& ctrl);
    /// 110 with Checked (check box, radio button).
    static void SendChecked(CTSYCtrlBase& ctrl, bool bChecked);
    /// 115, 155 or 160 with Text.
    static void SendText(CTSYCtrlBase& ctrl, int nMsgID, const CString& strText);
    /// 130 without details (list boxes).
    static void SendSelectionChanged(CTSYCtrlBase& ctrl);
    /// 130 with Text (the item's text, empty when none) and CurSel (the index from 1, -1 when none).
    static void SendComboSelection(CTSYCtrlBase& ctrl, int nIndex, const CString& strItem);
    /// 130 or 135 of a package-tree item: TotalSizeVisible, Expanded, Description, Size, State, strCtrlID,
    /// nCtrlID, Type.
    static void SendTreeItem(CTSYCtrlBase& ctrl, const CPackageTreeData& item, int nState, int nMsgID);
};
