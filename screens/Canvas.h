#pragma once
// The window a screen is previewed or edited on, with its device context while the screen paints. The
// window layer implements it; the models lay out, paint and create control windows through it.

#include "screens/CtrlWindow.h"
#include "screens/TextMeasurer.h"

#include "platform/mfc/Point.h"

#include <memory>
#include <optional>

class CScreenCtrlMsg;

class ICanvas : public ITextMeasurer {
public:
    // Control windows.
    /// A new hidden window, or null when it cannot be created.
    virtual std::unique_ptr<ICtrlWindow> CreateCtrlWindow(const SCtrlWindowSpec& spec) = 0;
    /// The next (or previous) tab stop after the window, wrapping round; null when there is none.
    virtual ICtrlWindow* GetNextTabStop(ICtrlWindow* pFrom, bool bPrevious) = 0;
    /// The control window that has the keyboard focus, or null.
    virtual ICtrlWindow* GetFocusWindow() = 0;

    // The window itself.
    virtual void InvalidateRect(const CRect& rect, bool bErase) = 0;
    /// Closes the preview (the close message).
    virtual void Close() = 0;
    /// Tells the editor that this control is now the current one (WM_USER+34, posted).
    virtual void PostCtrlSelected(CTSYCtrlBase* pCtrl) = 0;
    /// Whether the application draws with visual styles.
    virtual bool UsesVisualStyles() const = 0;
    /// Sees every control message on its way to the screen.
    virtual void OnCtrlMessage(const CScreenCtrlMsg& /*msg*/) {}

    // Drawing, during a paint.
    virtual void FillRect(const CRect& rect, COLORREF color) = 0;
    /// A one-pixel frame.
    virtual void FrameRect(const CRect& rect, COLORREF color) = 0;
    virtual void DrawLine(const CPoint& ptFrom, const CPoint& ptTo, COLORREF color) = 0;
    /// Transparent background. A font with an angle draws one line turned by it, from the rectangle's left
    /// edge (DT_VCENTER centres it by the font's height).
    virtual void DrawText(const CString& strText, const CRect& rect, const CVLFont& font, COLORREF color,
                          UINT nFormat) = 0;
    /// An image file stretched into the rectangle; false when it cannot be drawn.
    virtual bool DrawImage(const CString& strPath, const CRect& rect) = 0;
    /// A visual-style background (class, part, state); false when it cannot be drawn.
    virtual bool DrawThemeBackground(const char* pszClass, int nPart, int nState, const CRect& rect) = 0;
    /// A rectangle with a one-pixel pen, filled unless no fill is given; with corners rounded by an
    /// ellipse of nCorner x nCorner when nCorner is above 0.
    virtual void DrawRectangle(const CRect& rect, COLORREF penColor, std::optional<COLORREF> fill, int nCorner) = 0;
};
