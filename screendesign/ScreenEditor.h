#pragma once
// The custom-screen editor without its window: the pictured window's geometry, hit testing, selection,
// the mouse and keyboard input with its rectangle trackers, the editing operations (insert, nudge, order,
// remove, clipboard, property dialogs) and the painting order. The editor window derives from it and
// supplies the host operations: the canvas the control windows live on, redrawing, the notices to its
// page, the sample picture and the property dialogs.
//
// Three coordinate systems: window coordinates are the mouse's; canvas coordinates add the scroll
// position; screen coordinates, in which every control keeps its rectangle, are canvas coordinates less
// the client origin (the top-left corner of the pictured window's client area).
//
// The selection lives in the controls' selected flags; every way of selecting clears it first, so at most
// one control is selected, though the operations visit every selected control.

#include "screendesign/ScreenEditorRectTracker.h"

#include "platform/mfc/ObList.h"
#include "platform/mfc/Point.h"
#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

#include <optional>

class CTSYCtrlBase;
class CTSYLanguageMap;
class CTSYScreenCustom;
class ICanvas;

class CScreenEditor {
public:
    /// What a point of the window hits.
    enum EHit : int {
        HIT_OUTSIDE = 0,  // beside the pictured window
        HIT_FRAME = 1,  // the pictured window's frame or caption
        HIT_CLIENT = 2,  // its client area, no control
        HIT_CONTROL = 3,  // a control
        HIT_CONTROL_TRACKER = 4,  // the selected control or a handle of its tracker
        HIT_SCREEN_HANDLE = 5,  // a handle of the selected pictured window
    };
    enum ENudge : int { NUDGE_UP = 0, NUDGE_RIGHT = 1, NUDGE_DOWN = 2, NUDGE_LEFT = 3 };
    /// What GetControlNames lists.
    enum EControlNames : int { NAMES_ID = 0, NAMES_MESSAGE_ID = 1, NAMES_CONSTANT = 2 };
    /// The request that goes with the properties notice.
    enum EPropertiesRequest : int { PROPERTIES_PLAIN = 0, PROPERTIES_FROM_KEY = 1, PROPERTIES_CTRL_HELD = 0x8000 };

    static constexpr int kNudgeStep = 1;
    static constexpr int kNudgeShiftStep = 10;
    /// Room around the pictured window on the scrolled canvas.
    static constexpr int kDisplayMargin = 20;
    /// A nudge redraws the moved controls' places widened by this much.
    static constexpr int kNudgeRedrawMargin = 10;
    /// The white background reaches this far beyond the window's client area.
    static constexpr int kBackgroundOverhang = 2000;

    /// The screen and the project's packages are borrowed; the current language is the project's.
    CScreenEditor(CTSYScreenCustom& screen, CObList& packages, const CTSYLanguageMap& currentLanguage, int nWidth,
                  int nHeight);
    virtual ~CScreenEditor() = default;
    CScreenEditor(const CScreenEditor&) = delete;
    CScreenEditor& operator=(const CScreenEditor&) = delete;

    CTSYScreenCustom& GetCustomScreen() const { return m_Screen; }
    CObList& GetPackages() const { return m_Packages; }

    // Geometry, in canvas coordinates.
    const CRect& GetPicturedFrame() const { return m_rcFrame; }
    const CRect& GetPicturedClient() const { return m_rcClient; }
    /// The scrolled canvas: the pictured window with a margin.
    CSize GetDisplaySize() const;
    CPoint GetScrollPosition() const { return m_ptScroll; }
    void SetScrollPosition(CPoint ptScroll) { m_ptScroll = ptScroll; }
    /// Adding it turns canvas coordinates into window coordinates.
    CPoint GetDrawingOffset() const { return CPoint(-m_ptScroll.x, -m_ptScroll.y); }
    /// The control's rectangle in canvas coordinates.
    CRect GetCanvasRectOf(const CTSYCtrlBase& ctrl) const;
    CPoint WindowToScreen(CPoint ptWindow) const;

    // Selection.
    /// The hit of the window point, and the control hit (null when none).
    int HitTest(CPoint ptWindow, CTSYCtrlBase** ppCtrl) const;
    CTSYCtrlBase* GetFirstSelected() const;
    /// Clears every control's selected flag and tells the page.
    void DeselectAll();
    bool IsScreenSelected() const { return m_bScreenSelected; }
    /// "Pointer" ends insert mode; any other name inserts a control of that name at the next press.
    void SetInsertType(const CString& strName);
    bool IsInsertMode() const { return m_bInsertMode; }

    // Input, in window coordinates. A press that starts tracking takes its release.
    void OnLeftButtonDown(CPoint ptWindow);
    void OnMouseMove(CPoint ptWindow);
    void OnLeftButtonUp(CPoint ptWindow);
    void OnRightButtonDown(CPoint ptWindow);
    void OnDoubleClick(CPoint ptWindow, bool bCtrlHeld);
    /// Arrows nudge, Delete removes, Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste; false for other keys.
    bool OnKeyDown(UINT nKey, bool bShiftHeld, bool bCtrlHeld);
    /// The cursor for the window point (EEditorCursor).
    int GetCursor(CPoint ptWindow) const;
    bool IsTracking() const { return m_Tracking.has_value(); }

    // Commands of the window and of its context menu (EScreenEditorCommand).
    bool IsCommandEnabled(int nCommand) const;
    void RunCommand(int nCommand);

    // Editing operations.
    /// A control of the type: a rectangle wider or taller than 1 pixel is kept (grown to the minimum
    /// size), a point gets the type's default size.
    void InsertControl(const CRect& rcScreen, int nType);
    void NudgeSelected(int nDirection, int nStep);
    /// One of the four order commands on the first selected control.
    void OrderSelected(int nCommand);
    void RemoveSelected();
    /// The first selected control onto the clipboard as "TSY80_CB_CONTROL" text.
    void CopySelected();
    void CutSelected();
    /// Every readable control of the clipboard text; at the right-click point, or where they were.
    void PasteControls(bool bAtRightClickPoint);
    /// The first selected control's dialog; without one the page is told (the request).
    void ShowSelectedProperties(int nRequest = PROPERTIES_PLAIN);
    /// The control's dialog over a backup of the screen: Cancel reads the backup back.
    void ShowControlProperties(CTSYCtrlBase* pCtrl);
    /// One entry per control in list order, footer buttons and empty texts left out.
    void GetControlNames(CStringList& names, int nKind) const;
    /// Selects the first control whose constant name is the name exactly; false when none is.
    bool SelectControlByConstantName(const CString& strName);
    /// Shows the screen in the project's current language, laid out anew.
    void RefreshLanguage();
    /// The browser of a control window (ID 100 to 4000) finished its page: the first HTML scrolling text
    /// of that ID loads its waiting text.
    void OnDocumentComplete(int nCtrlID);

    // Painting.
    /// The whole picture in window coordinates; rcWindow is the window's client area.
    void Paint(ICanvas& canvas, const CRect& rcWindow);
    /// Lays the screen out and creates its control windows unless that is done.
    void EnsureLayout();
    bool IsLayoutDone() const { return m_bLayoutDone; }
    void InvalidateLayout() { m_bLayoutDone = false; }

protected:
    /// The window the control windows are made on and the screen is laid out on.
    virtual ICanvas* GetEditorCanvas() = 0;
    /// The selection notice (the control or none; whether controls were added, removed or changed).
    virtual void PostSelectionNotice(CTSYCtrlBase* pCtrl, bool bChanged) = 0;
    /// After a property dialog: the page selects the project's language again.
    virtual void PostLanguageNotice() = 0;
    /// Properties asked for without a control (EPropertiesRequest).
    virtual void PostPropertiesRequest(int nRequest) = 0;
    /// Redraws the area (window coordinates) at once; null: the whole window.
    virtual void Redraw(const CRect* pArea) = 0;
    /// The control's modal dialog; IDOK after the dialog's values reached the control, IDCANCEL, or 0
    /// when the type has no dialog.
    virtual int RunPropertyDialog(CTSYCtrlBase& ctrl) = 0;
    /// The picture of the empty window with its frame's top-left corner at the point.
    virtual void DrawSamplePicture(ICanvas& canvas, CPoint ptAt) = 0;

private:
    struct STracking {
        CScreenEditorRectTracker tracker;
        CTSYCtrlBase* pCtrl = nullptr;  // null for the rubber band of an insertion
    };

    void ClearSelection();
    void Select(CTSYCtrlBase* pCtrl);
    int HitControls(CPoint ptCanvas, CTSYCtrlBase** ppCtrl) const;
    CScreenEditorRectTracker MakeControlTracker(const CTSYCtrlBase& ctrl) const;
    CScreenEditorRectTracker MakeFrameTracker() const;
    void EndRubberBand(const CRect& rcWindow);
    void EndControlTracking(CTSYCtrlBase& ctrl, const CRect& rcWindow);
    /// Adds a new control to the screen and gives it a live window in design mode.
    void PlaceControl(CTSYCtrlBase* pCtrl);
    void PaintTrackers(ICanvas& canvas) const;
    void ScrollFooterWindow(CTSYCtrlBase& ctrl) const;

    CTSYScreenCustom& m_Screen;
    CObList& m_Packages;
    const CTSYLanguageMap& m_CurrentLanguage;
    CRect m_rcFrame;
    CRect m_rcClient;
    int m_nWidth;
    int m_nHeight;
    CPoint m_ptScroll;
    bool m_bLayoutDone = false;
    bool m_bInsertMode = false;
    CString m_strInsertType;
    bool m_bScreenSelected = false;
    CPoint m_ptRightClick;
    std::optional<STracking> m_Tracking;
};
