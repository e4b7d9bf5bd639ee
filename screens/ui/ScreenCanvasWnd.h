#pragma once
// The window a screen is shown on, for the preview and for the custom-screen editor alike: the screen
// paints itself on it, lays its texts out with its device context and makes its control windows on it.
// Mouse input that control windows forward in design mode arrives here as the canvas's own.

#include "screens/Canvas.h"

#include "platform/mfc/Point.h"

#include <wx/window.h>

#include <functional>
#include <string>

class CTSYScreenBase;
class wxDC;

/// Posted to the canvas's parent when a control becomes the current one; the client data is the control.
wxDECLARE_EVENT(EVT_SCREEN_CTRL_SELECTED, wxCommandEvent);

class CScreenCanvasWnd : public wxWindow, public ICanvas {
public:
    CScreenCanvasWnd(wxWindow* pParent, const wxSize& size);
    /// The screen's control windows go with the canvas.
    ~CScreenCanvasWnd() override;

    /// The screen shown from now on (not owned), drawn at the origin.
    void SetScreen(CTSYScreenBase* pScreen, CPoint ptOrigin = CPoint(0, 0));
    CTSYScreenBase* GetScreen() const { return m_pScreen; }
    /// What closing the preview does (the close message).
    void SetCloseHandler(std::function<void()> onClose) { m_OnClose = std::move(onClose); }
    /// Shown every control message on its way to the screen.
    void SetMessageObserver(std::function<void(const CScreenCtrlMsg&)> onMessage)
    {
        m_OnMessage = std::move(onMessage);
    }
    /// Presses the screen's default button: the first push button whose window is the default one.
    void PressDefaultButton();
    /// A web view's event (145: its page is complete) from the window of the control with the id: the
    /// first HTML scrolling text of the screen loads its waiting text.
    virtual void OnBrowserEvent(int nEvent, const CString& strAddress, int nCtrlID);

    // ICanvas
    int CalcText(const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat) override;
    std::unique_ptr<ICtrlWindow> CreateCtrlWindow(const SCtrlWindowSpec& spec) override;
    ICtrlWindow* GetNextTabStop(ICtrlWindow* pFrom, bool bPrevious) override;
    ICtrlWindow* GetFocusWindow() override;
    void InvalidateRect(const CRect& rect, bool bErase) override;
    void Close() override;
    void PostCtrlSelected(CTSYCtrlBase* pCtrl) override;
    bool UsesVisualStyles() const override { return true; }
    void OnCtrlMessage(const CScreenCtrlMsg& msg) override;
    void FillRect(const CRect& rect, COLORREF color) override;
    void FrameRect(const CRect& rect, COLORREF color) override;
    void DrawLine(const CPoint& ptFrom, const CPoint& ptTo, COLORREF color) override;
    void DrawText(const CString& strText, const CRect& rect, const CVLFont& font, COLORREF color,
                  UINT nFormat) override;
    bool DrawImage(const CString& strPath, const CRect& rect) override;
    bool DrawThemeBackground(const char* pszClass, int nPart, int nState, const CRect& rect) override;
    void DrawRectangle(const CRect& rect, COLORREF penColor, std::optional<COLORREF> fill, int nCorner) override;

protected:
    CScreenCanvasWnd(wxWindow* pParent, wxWindowID nId, const wxSize& size, long nStyle, const wxString& strName);
    /// Draws during a paint, through the drawing operations; the screen at its origin unless overridden.
    virtual void PaintCanvas();
    /// The paint's device context while a paint runs, else null.
    wxDC* GetPaintDC() const { return m_pDC; }

private:
    void OnPaint(wxPaintEvent& event);

    CTSYScreenBase* m_pScreen = nullptr;
    CPoint m_ptOrigin;
    wxDC* m_pDC = nullptr;  // while the screen paints
    std::function<void()> m_OnClose;
    std::function<void(const CScreenCtrlMsg&)> m_OnMessage;
};
