#pragma once
// The window of a control while its screen is shown, as the control models drive it. The window layer
// implements it once per window kind; operations of other kinds keep the defaults (nothing, or -1).
// Item indexes are counted from 0, as the system's list windows count them.

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

class CTSYCtrlBase;
class ICanvas;
class CStyleData;
class CVLFont;

/// The kinds of control windows.
enum ECtrlWindowKind : int {
    CTRL_WND_BUTTON,
    CTRL_WND_CHECK_BOX,
    CTRL_WND_RADIO_BUTTON,
    CTRL_WND_GROUP_BOX,
    CTRL_WND_COMBO_BOX,
    CTRL_WND_EDIT,
    CTRL_WND_SCROLLING_EDIT,
    CTRL_WND_WEB_BROWSER,
    CTRL_WND_LIST_BOX,
    CTRL_WND_CHECK_LIST_BOX,
    CTRL_WND_PROGRESS_BAR,
    CTRL_WND_PACKAGE_TREE,
};

/// What a control asks the canvas to create. Windows are created hidden; the rectangle is in canvas
/// coordinates.
struct SCtrlWindowSpec {
    int nKind = CTRL_WND_BUTTON;
    DWORD dwStyle = 0;  // WS_*, BS_*, ES_*, CBS_*, LBS_*, PBS_* of platform/win32/WindowStyles.h
    DWORD dwExStyle = 0;  // WS_EX_*
    CRect rect;
    int nID = 0;
    CString strText;
    CTSYCtrlBase* pModel = nullptr;  // the window keeps a pointer back to its control
    const CStyleData* pCustomColors = nullptr;  // the style when it uses custom colours, else null
    bool bDesignMode = false;
};

class ICtrlWindow {
public:
    virtual ~ICtrlWindow() = default;

    // Every kind.
    /// False once the window itself is gone (the object may outlive it).
    virtual bool IsLive() const = 0;
    /// Destroys the window; the object stays until it is deleted.
    virtual void Destroy() = 0;
    virtual void Show(bool bShow) = 0;
    virtual void Enable(bool bEnable) = 0;
    virtual void Move(const CRect& rect, bool bRepaint) = 0;
    virtual CString GetText() const = 0;
    virtual void SetText(const CString& strText) = 0;
    virtual void SetFont(const CVLFont& font) = 0;
    virtual void SetFocus() = 0;
    /// Redraws at once (update now, erase, invalidate).
    virtual void Redraw() = 0;
    virtual int GetKind() const = 0;
    virtual CTSYCtrlBase* GetModel() const = 0;
    /// Posts a click (BM_CLICK): the window handles it after the current key message.
    virtual void PostClick() {}
    /// Draw with the system theme (true) or with the colours given at creation.
    virtual void SetUseTheme(bool /*bUseTheme*/) {}

    // Buttons, check boxes and radio buttons.
    virtual void SetDefaultButtonStyle(bool /*bDefault*/) {}
    virtual bool IsDefaultButton() const { return false; }
    /// 0 clear, 1 checked.
    virtual int GetCheck() const { return 0; }
    virtual void SetCheck(int /*nCheck*/) {}
    /// Radio button: checks itself and clears the other buttons of its group.
    virtual void CheckInGroup() {}
    /// Check box and radio button: the screen's control area (their automatic width stays inside it).
    virtual void SetControlArea(const CRect& /*rect*/) {}

    // Combo boxes and list boxes.
    virtual int GetItemCount() const { return 0; }
    /// The new item's index, -1 on failure.
    virtual int AddItem(const CString& /*strText*/) { return -1; }
    /// Before nIndex (-1: at the end); the new item's index, -1 on failure.
    virtual int InsertItem(int /*nIndex*/, const CString& /*strText*/) { return -1; }
    /// The number of items left, -1 on failure.
    virtual int DeleteItem(int /*nIndex*/) { return -1; }
    virtual void ResetContent() {}
    virtual CString GetItemText(int /*nIndex*/) const { return CString(); }
    virtual void SetItemText(int /*nIndex*/, const CString& /*strText*/) {}
    virtual DWORD_PTR GetItemData(int /*nIndex*/) const { return 0; }
    virtual void SetItemData(int /*nIndex*/, DWORD_PTR /*dwData*/) {}
    /// The first item after nStart (wrapping round) whose text equals the text without regard to case.
    virtual int FindStringExact(int /*nStart*/, const CString& /*strText*/) const { return -1; }
    /// -1 when none is selected.
    virtual int GetCurSel() const { return -1; }
    /// -1 clears the selection.
    virtual void SetCurSel(int /*nIndex*/) {}
    virtual bool GetItemSelected(int /*nIndex*/) const { return false; }
    virtual void SetItemSelected(int /*nIndex*/, bool /*bSelected*/) {}
    virtual int GetItemCheck(int /*nIndex*/) const { return 0; }
    virtual void SetItemCheck(int /*nIndex*/, int /*nCheck*/) {}
    virtual void SetRedraw(bool /*bRedraw*/) {}
    /// List boxes: recomputes the horizontal scroll extent.
    virtual void UpdateHorizontalExtent() {}
    /// Combo boxes: the open list shows nLines items.
    virtual void SetDropDownLines(int /*nLines*/) {}
    /// Combo boxes: no text selected in the edit field.
    virtual void ClearEditSelection() {}

    // Edit fields.
    virtual void SetReadOnly(bool /*bReadOnly*/) {}
    virtual void SetSelection(int /*nStart*/, int /*nEnd*/, bool /*bNoScroll*/) {}
    /// Masked input: the prompt character, the mask and the input data.
    virtual void SetMask(char /*chPrompt*/, const CString& /*strMask*/, const CString& /*strInput*/) {}

    // Progress bars.
    virtual void SetRange(int /*nMin*/, int /*nMax*/) {}
    virtual void SetXPStyleBars(bool /*bXPStyle*/) {}
    virtual COLORREF GetBackColor() const { return 0; }
    virtual COLORREF GetFrameColor() const { return 0; }
    virtual bool GetUseTheme() const { return false; }
    /// Draws the bar's text into the rectangle of the canvas (the canvas paints the bar in its place).
    virtual void PaintText(ICanvas& /*canvas*/, const CRect& /*rect*/) {}

    // Web browser.
    virtual void Navigate(const CString& /*strAddress*/) {}
    /// False when the browser has no document to load into.
    virtual bool LoadHTML(const CString& /*strHTML*/) { return false; }
};
