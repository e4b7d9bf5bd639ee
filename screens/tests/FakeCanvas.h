/*
 * Lets screen and control code run without real windows. CFakeCanvas hands out CFakeCtrlWindow
 * objects that belong to the caller, and each one lists itself in the canvas's m_Windows from
 * construction to destruction, so the canvas must outlive them. A test sets the canvas switches,
 * focus and tab stops beforehand, runs the model code, and then reads the recorded calls, messages
 * and window state.
 */
#pragma once
// A canvas and control windows in memory for the model tests: texts are measured on a fixed grid, every
// drawing call is recorded, windows keep their state where a test can read it.

#include "screens/Canvas.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlBase.h"

#include "common/VLFont.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One entry of any list-like control; selection and check mark are kept per item so that multiple
// selection works.
struct SFakeItem {
    CString strText;
    DWORD_PTR dwData = 0;
    bool bSelected = false;
    int nCheck = 0;
};

// One class plays every kind of control, and the kind matters only for the sort flag. Its methods
// store or count and do not call back into the model, so a test has to trigger any reaction to
// user input itself.
class CFakeCtrlWindow : public ICtrlWindow {
public:
    // Text and rectangle are copied out of the spec, so m_Spec still shows the values at creation
    // after SetText or Move.
    CFakeCtrlWindow(const SCtrlWindowSpec& spec, std::vector<CFakeCtrlWindow*>& registry)
        : m_Spec(spec),
          m_strText(spec.strText),
          m_Rect(spec.rect),
          m_Registry(registry)
    {
        m_Registry.push_back(this);
    }
    ~CFakeCtrlWindow() override { std::erase(m_Registry, this); }

    bool IsLive() const override { return m_bLive; }
    // Marks the window dead without deleting it. It stays in the registry until its owner deletes
    // it, which is why FindWindow also asks IsLive.
    void Destroy() override { m_bLive = false; }
    void Show(bool bShow) override { m_bShown = bShow; }
    void Enable(bool bEnable) override { m_bEnabled = bEnable; }
    void Move(const CRect& rect, bool) override { m_Rect = rect; }
    CString GetText() const override { return m_strText; }
    void SetText(const CString& strText) override
    {
        m_strText = strText;
        // Counts calls even when the text is unchanged, so a test can detect needless updates.
        ++m_nSetTextCalls;
    }
    void SetFont(const CVLFont& font) override { m_Font = font; }
    void SetFocus() override { ++m_nFocusCalls; }
    void Redraw() override { ++m_nRedraws; }
    int GetKind() const override { return m_Spec.nKind; }
    CTSYCtrlBase* GetModel() const override { return m_Spec.pModel; }
    void PostClick() override { ++m_nClicks; }
    void SetUseTheme(bool bUseTheme) override { m_bUseTheme = bUseTheme; }

    void SetDefaultButtonStyle(bool bDefault) override { m_bDefault = bDefault; }
    bool IsDefaultButton() const override { return m_bDefault; }
    int GetCheck() const override { return m_nCheck; }
    void SetCheck(int nCheck) override
    {
        m_nCheck = nCheck;
        ++m_nSetCheckCalls;
    }
    // Checks this window alone; other buttons of the group keep their state.
    void CheckInGroup() override
    {
        m_nCheck = 1;
        ++m_nCheckInGroupCalls;
    }
    void SetControlArea(const CRect& rect) override { m_ControlArea = rect; }

    int GetItemCount() const override { return static_cast<int>(m_Items.size()); }
    // In a sorted control the item goes before the first one that is greater, ignoring case, and
    // so after its equals. Adding "Banana" to "Apple" and "cherry" returns 1.
    int AddItem(const CString& strText) override
    {
        auto it = m_Items.end();
        if (IsSorted())
            it = std::find_if(m_Items.begin(), m_Items.end(),
                              [&](const SFakeItem& item) { return item.strText.CompareNoCase(strText) > 0; });
        // The insertion may move the storage, so the index is computed from the iterator it
        // returns.
        it = m_Items.insert(it, SFakeItem{strText});
        return static_cast<int>(it - m_Items.begin());
    }
    // Any index out of range, -1 included, appends. The sort flag is not consulted here.
    int InsertItem(int nIndex, const CString& strText) override
    {
        if (nIndex < 0 || nIndex > GetItemCount())
            nIndex = GetItemCount();
        m_Items.insert(m_Items.begin() + nIndex, SFakeItem{strText});
        return nIndex;
    }
    // Returns the number of items left, or -1 if there was no such item.
    int DeleteItem(int nIndex) override
    {
        if (nIndex < 0 || nIndex >= GetItemCount())
            return -1;
        m_Items.erase(m_Items.begin() + nIndex);
        return GetItemCount();
    }
    void ResetContent() override
    {
        m_Items.clear();
        m_nCurSel = -1;
    }
    CString GetItemText(int nIndex) const override { return Valid(nIndex) ? m_Items[nIndex].strText : CString(); }
    void SetItemText(int nIndex, const CString& strText) override
    {
        if (Valid(nIndex))
            m_Items[nIndex].strText = strText;
    }
    DWORD_PTR GetItemData(int nIndex) const override { return Valid(nIndex) ? m_Items[nIndex].dwData : 0; }
    void SetItemData(int nIndex, DWORD_PTR dwData) override
    {
        if (Valid(nIndex))
            m_Items[nIndex].dwData = dwData;
    }
    // Starts after nStart and wraps round, testing nStart itself last: with three items and nStart
    // 1 the order is 2, 0, 1. Pass -1 to search from the top. With no items the loop does not run,
    // so there is no division by zero.
    int FindStringExact(int nStart, const CString& strText) const override
    {
        const int nCount = GetItemCount();
        for (int i = 1; i <= nCount; ++i) {
            const int nIndex = (nStart + i) % nCount;
            if (m_Items[nIndex].strText.CompareNoCase(strText) == 0)
                return nIndex;
        }
        return -1;
    }
    int GetCurSel() const override { return m_nCurSel; }
    // An invalid index clears the selection. The per-item flags are brought into line here,
    // whereas SetItemSelected leaves m_nCurSel alone.
    void SetCurSel(int nIndex) override
    {
        m_nCurSel = Valid(nIndex) ? nIndex : -1;
        for (int i = 0; i < GetItemCount(); ++i)
            m_Items[i].bSelected = i == m_nCurSel;
    }
    bool GetItemSelected(int nIndex) const override { return Valid(nIndex) && m_Items[nIndex].bSelected; }
    void SetItemSelected(int nIndex, bool bSelected) override
    {
        if (Valid(nIndex))
            m_Items[nIndex].bSelected = bSelected;
    }
    int GetItemCheck(int nIndex) const override { return Valid(nIndex) ? m_Items[nIndex].nCheck : 0; }
    void SetItemCheck(int nIndex, int nCheck) override
    {
        if (Valid(nIndex))
            m_Items[nIndex].nCheck = nCheck;
    }
    void SetRedraw(bool bRedraw) override { m_bRedraw = bRedraw; }
    void UpdateHorizontalExtent() override { ++m_nExtentUpdates; }
    void SetDropDownLines(int nLines) override { m_nDropDownLines = nLines; }
    void ClearEditSelection() override { m_bEditSelectionCleared = true; }

    void SetReadOnly(bool bReadOnly) override { m_bReadOnly = bReadOnly; }
    void SetSelection(int nStart, int nEnd, bool bNoScroll) override
    {
        m_nSelStart = nStart;
        m_nSelEnd = nEnd;
        m_bNoScroll = bNoScroll;
    }
    // The input replaces the text without counting as a SetText call.
    void SetMask(char chPrompt, const CString& strMask, const CString& strInput) override
    {
        m_chPrompt = chPrompt;
        m_strMask = strMask;
        m_strText = strInput;
    }

    void SetRange(int nMin, int nMax) override
    {
        m_nMin = nMin;
        m_nMax = nMax;
    }
    void SetXPStyleBars(bool bXPStyle) override { m_bXPStyle = bXPStyle; }
    // Fixed and different from the frame colour, so a test can tell the two apart in recorded
    // calls.
    COLORREF GetBackColor() const override { return RGB(1, 2, 3); }
    COLORREF GetFrameColor() const override { return RGB(4, 5, 6); }
    bool GetUseTheme() const override { return m_bUseTheme; }
    void PaintText(ICanvas&, const CRect&) override { ++m_nTextPaints; }

    void Navigate(const CString& strAddress) override { m_Navigations.push_back(strAddress); }
    bool LoadHTML(const CString& strHTML) override
    {
        m_LoadedHTML.push_back(strHTML);
        return true;
    }

    bool IsSorted() const
    {
        // Combo boxes use a different style bit for sorting than the other kinds, so the kind has
        // to be looked at first.
        const DWORD dwSortFlag = m_Spec.nKind == CTRL_WND_COMBO_BOX ? 0x100 : 0x2;
        return (m_Spec.dwStyle & dwSortFlag) != 0;
    }

    SCtrlWindowSpec m_Spec;
    CString m_strText;
    CRect m_Rect;
    CRect m_ControlArea;
    CVLFont m_Font;
    bool m_bLive = true;
    // False until Show is called, whatever the spec holds.
    bool m_bShown = false;
    bool m_bEnabled = true;
    bool m_bUseTheme = false;
    bool m_bDefault = false;
    bool m_bReadOnly = false;
    bool m_bRedraw = true;
    bool m_bXPStyle = false;
    // Once set it stays set; a test that needs a second check must reset it.
    bool m_bEditSelectionCleared = false;
    bool m_bNoScroll = false;
    int m_nCheck = 0;
    int m_nCurSel = -1;
    int m_nDropDownLines = 0;
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    int m_nMin = 0;
    int m_nMax = 0;
    char m_chPrompt = 0;
    CString m_strMask;
    int m_nClicks = 0;
    int m_nFocusCalls = 0;
    int m_nRedraws = 0;
    int m_nSetTextCalls = 0;
    int m_nSetCheckCalls = 0;
    int m_nCheckInGroupCalls = 0;
    int m_nExtentUpdates = 0;
    int m_nTextPaints = 0;
    std::vector<SFakeItem> m_Items;
    std::vector<CString> m_Navigations;
    std::vector<CString> m_LoadedHTML;

private:
    bool Valid(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }

    std::vector<CFakeCtrlWindow*>& m_Registry;
};

/// Characters are kCharWidth wide; a line is the font's character height plus 2 pixels high.
class CFakeCanvas : public ICanvas {
public:
    static constexpr int kCharWidth = 6;

    // The height may be negative, so its size is taken: -11 gives a line of 13.
    static int LineHeight(const CVLFont& font) { return std::abs(font.m_Height) + 2; }

    // Wraps by character count, ignoring words and line ends. Eleven characters in a width of 40
    // give 6 per line, so 2 lines and a width of 36; with a font height of -11 the result is 26.
    int CalcText(const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat) override
    {
        ++m_nMeasurements;
        // A failed measurement is still counted and leaves the rectangle untouched.
        if (m_bCannotMeasure)
            return -1;
        const int nLength = strText.GetLength();
        int nLines = 1;
        int nWidth = nLength * kCharWidth;
        if ((nFormat & DT_WORDBREAK) && !(nFormat & DT_SINGLELINE) && rect.Width() > 0) {
            // A width below one character would give 0 per line and a division by zero, hence at
            // least 1.
            const int nPerLine = std::max(1, static_cast<int>(rect.Width()) / kCharWidth);
            nLines = std::max(1, (nLength + nPerLine - 1) / nPerLine);
            nWidth = std::min(nWidth, nPerLine * kCharWidth);
        }
        // Left and top stay; only the far edges move to fit the text.
        rect.right = rect.left + nWidth;
        rect.bottom = rect.top + nLines * LineHeight(font);
        return rect.Height();
    }

    std::unique_ptr<ICtrlWindow> CreateCtrlWindow(const SCtrlWindowSpec& spec) override
    {
        // A refused window leaves no trace in m_CreatedIDs, which otherwise keeps the IDs in
        // creation order even after the windows are gone.
        if (m_bRefuseWindows)
            return nullptr;
        m_CreatedIDs.push_back(spec.nID);
        return std::make_unique<CFakeCtrlWindow>(spec, m_Windows);
    }
    ICtrlWindow* GetNextTabStop(ICtrlWindow* pFrom, bool bPrevious) override
    {
        if (m_TabStops.empty())
            return nullptr;
        auto it = std::find(m_TabStops.begin(), m_TabStops.end(), pFrom);
        const int nCount = static_cast<int>(m_TabStops.size());
        // A window that is not in the list gets a start value that leads to the first stop going
        // forward and to the last going back: with three stops, (-1 + 1) % 3 = 0 and (0 + 2) % 3 =
        // 2.
        int nIndex = it == m_TabStops.end() ? (bPrevious ? 0 : -1) : static_cast<int>(it - m_TabStops.begin());
        // Going back adds nCount - 1 instead of subtracting 1, which keeps the left side of % from
        // going negative.
        nIndex = (nIndex + (bPrevious ? nCount - 1 : 1)) % nCount;
        return m_TabStops[nIndex];
    }
    ICtrlWindow* GetFocusWindow() override { return m_pFocus; }
    void InvalidateRect(const CRect& rect, bool) override { m_Invalidated.push_back(rect); }
    void Close() override { ++m_nCloseCalls; }
    void PostCtrlSelected(CTSYCtrlBase* pCtrl) override { m_Selected.push_back(pCtrl); }
    bool UsesVisualStyles() const override { return m_bVisualStyles; }
    void OnCtrlMessage(const CScreenCtrlMsg& msg) override
    {
        // Formatted during the call, so nothing refers to msg afterwards.
        m_Messages.emplace_back(static_cast<const char*>(msg.FormatLuaPreamble()));
    }

    void FillRect(const CRect& rect, COLORREF color) override { Record("fill", rect, color); }
    void FrameRect(const CRect& rect, COLORREF color) override { Record("frame", rect, color); }
    void DrawLine(const CPoint& ptFrom, const CPoint& ptTo, COLORREF color) override
    {
        // The rectangle holds the two end points, so right may be less than left for a line drawn
        // leftwards.
        Record("line", CRect(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y), color);
    }
    void DrawText(const CString& strText, const CRect& rect, const CVLFont& font, COLORREF color, UINT nFormat) override
    {
        Record("text:" + std::string(static_cast<const char*>(strText)), rect, color);
        // Formats and angles grow once per text, not once per call: entry i belongs to the i-th
        // "text:" record, not to m_Calls[i].
        m_TextFormats.push_back(nFormat);
        m_TextAngles.push_back(font.m_Angle);
    }
    bool DrawImage(const CString& strPath, const CRect& rect) override
    {
        Record("image:" + std::string(static_cast<const char*>(strPath)), rect, 0);
        return true;
    }
    bool DrawThemeBackground(const char* pszClass, int, int, const CRect& rect) override
    {
        // Recorded before the result is known, so a refused theme drawing shows up too, followed
        // by whatever the caller draws instead.
        Record("theme:" + std::string(pszClass), rect, 0);
        return m_bThemeDrawingWorks;
    }
    // Only the presence of a fill is recorded, not its colour; a filled rectangle with corner 4
    // reads "rect-filled:4".
    void DrawRectangle(const CRect& rect, COLORREF penColor, std::optional<COLORREF> fill, int nCorner) override
    {
        Record(fill ? "rect-filled:" + std::to_string(nCorner) : "rect-hollow:" + std::to_string(nCorner), rect,
               penColor);
    }

    struct SCall {
        std::string strWhat;
        CRect rect;
        COLORREF color;
    };
    void Record(const std::string& strWhat, const CRect& rect, COLORREF color)
    {
        m_Calls.push_back({strWhat, rect, color});
    }
    // Skips windows that are destroyed but not yet deleted, so a control created again under the
    // same ID is found by its new window. Returns null if none is live.
    CFakeCtrlWindow* FindWindow(int nID) const
    {
        for (CFakeCtrlWindow* pWnd : m_Windows)
            if (pWnd->m_Spec.nID == nID && pWnd->IsLive())
                return pWnd;
        return nullptr;
    }

    bool m_bCannotMeasure = false;
    bool m_bRefuseWindows = false;
    bool m_bVisualStyles = false;
    bool m_bThemeDrawingWorks = true;
    int m_nMeasurements = 0;
    int m_nCloseCalls = 0;
    // Set by the test; SetFocus on a window only counts and does not change this.
    ICtrlWindow* m_pFocus = nullptr;
    std::vector<ICtrlWindow*> m_TabStops;
    std::vector<CFakeCtrlWindow*> m_Windows;  // the windows alive, owned by their controls
    std::vector<int> m_CreatedIDs;
    std::vector<CRect> m_Invalidated;
    std::vector<CTSYCtrlBase*> m_Selected;
    std::vector<SCall> m_Calls;
    std::vector<UINT> m_TextFormats;
    std::vector<int> m_TextAngles;  // of the fonts the texts are drawn with
    std::vector<std::string> m_Messages;  // the Lua preamble of each control message seen
};
