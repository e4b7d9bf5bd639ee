#pragma once
// The preview of installer screens: a window of the screen's size, titled with the screen's window title,
// whose canvas shows the first screen of a list with its controls live, until the user closes it. In
// capture mode it only makes the window (hidden) and shows the screen on it, for a picture to be taken.

#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

#include <wx/weakref.h>

class CScreenCanvasWnd;
class CTSYScreenBase;
class wxDialog;
class wxKeyEvent;
class wxWindow;

class CScreenController {
public:
    /// The client area of an installer screen, in pixels.
    static constexpr int kScreenWidth = 497;
    static constexpr int kScreenHeight = 362;

    CScreenController() = default;
    CScreenController(const CScreenController&) = delete;
    CScreenController& operator=(const CScreenController&) = delete;
    ~CScreenController();

    /// Shows the first screen of the list (CTSYScreenBase objects, not owned) over the parent: modally
    /// until the user closes it, or, with bCapture, returning at once with the window made but hidden.
    void Run(CObList& screens, wxWindow* pParent, const CString& strName, BOOL bCapture);
    /// Lays the screen out, makes its control windows and shows or hides each by its Visible flag.
    void ShowScreen(CTSYScreenBase* pScreen);
    /// Destroys the screen's control windows and the window.
    void ClosePreview();

    wxDialog* GetWindow() const { return m_pWindow.get(); }
    CScreenCanvasWnd* GetCanvasWnd() const { return m_pCanvas; }

private:
    void CreateWindow(wxWindow* pParent, CTSYScreenBase* pScreen);
    /// Alt+key goes to the controls' mnemonics, in list order.
    void OnCharHook(wxKeyEvent& event);

    wxWeakRef<wxDialog> m_pWindow;
    CScreenCanvasWnd* m_pCanvas = nullptr;  // a child of the window
    CTSYScreenBase* m_pScreen = nullptr;  // not owned
};
