#pragma once
// The layout canvas of a Custom screen: a picture of the empty installer window with the screen's window
// title, and on it the screen's controls, live and in design mode. It is the screens' canvas (the control
// windows are its children and forward their mouse input to it) and the editor model's host: mouse, keys,
// scrolling and the context menu go to the model, which edits the screen; the window paints what the
// model draws, runs the property dialogs and posts the notices to its parent page.
//
// Notices to the parent: EVT_SCREEN_CTRL_SELECTED (the control as client data, or none; GetInt() is 1
// when controls were added, removed or changed), WM_SCREENEDIT_RESELECT_LANGUAGE after every property
// dialog, and WM_SCREENEDIT_PROPERTIES (GetInt() the request) when properties were asked for without a
// control.

#include "screendesign/ScreenEditor.h"
#include "screens/ui/ScreenCanvasWnd.h"

#include "common/ui/CanvasScroller.h"

#include <wx/bitmap.h>

#include <memory>

class CObList;
class CTSYLanguageMap;
class CTSYScreenCustom;
class wxMenu;

/// After a property dialog the page selects the project's current language again.
wxDECLARE_EVENT(WM_SCREENEDIT_RESELECT_LANGUAGE, wxCommandEvent);
/// Properties were asked for with no control under the mouse or selected.
wxDECLARE_EVENT(WM_SCREENEDIT_PROPERTIES, wxCommandEvent);

class CScreenEditorWnd : public CScreenCanvasWnd, public CScreenEditor {
public:
    enum { IDC_SCREEN_EDIT = 454 };

    /// A child of the page with the window title "ScreenEdit"; the screen's client area is nWidth by
    /// nHeight pixels. The screen, the packages and the current language are borrowed.
    CScreenEditorWnd(wxWindow* pParent, CTSYScreenCustom& screen, CObList& packages,
                     const CTSYLanguageMap& currentLanguage, int nWidth, int nHeight);
    /// The scroller lets go of the window first.
    ~CScreenEditorWnd() override;

    using CScreenEditor::HitTest;
    using wxWindow::HitTest;

    /// The eleven insert commands, labelled with the types' display names.
    static void AppendInsertItems(wxMenu& menu);
    /// The context menu as it opens now: insert and order pop-ups, then Properties, Cut, Copy, Paste and
    /// Remove, each enabled by the editor's rules.
    std::unique_ptr<wxMenu> BuildContextMenu() const;
    CCanvasScroller& GetScroller() { return m_Scroller; }

    void OnBrowserEvent(int nEvent, const CString& strAddress, int nCtrlID) override;

protected:
    // CScreenEditor
    ICanvas* GetEditorCanvas() override { return this; }
    void PostSelectionNotice(CTSYCtrlBase* pCtrl, bool bChanged) override;
    void PostLanguageNotice() override;
    void PostPropertiesRequest(int nRequest) override;
    void Redraw(const CRect* pArea) override;
    int RunPropertyDialog(CTSYCtrlBase& ctrl) override;
    void DrawSamplePicture(ICanvas& canvas, CPoint ptAt) override;

    // CScreenCanvasWnd
    void PaintCanvas() override;

private:
    /// The empty window with its frame, caption and title, drawn once.
    void MakeSamplePicture();
    void UpdateDisplaySize();
    void SyncScrollPosition();
    void PostToParent(wxEventType type, CTSYCtrlBase* pCtrl, int nValue);

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetCursor(wxSetCursorEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    CCanvasScroller m_Scroller;
    wxBitmap m_SamplePicture;
    CPoint m_ptLastMouse;
};
