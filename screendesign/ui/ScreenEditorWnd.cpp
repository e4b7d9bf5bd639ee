/*
 * Joins the platform-neutral screen editor to a wxWidgets window. Mouse, key, wheel, scroll and
 * menu events are turned into the editor's own points, key codes and commands. In the other
 * direction the window carries out what the editor asks for: redrawing, property dialogs and
 * notices queued to the parent. The scroller holds the scroll position and the editor a copy of
 * it, so each scrolling or resizing step ends in SyncScrollPosition. The pictured dialog frame is
 * drawn once into a bitmap, on the first paint, and copied from there.
 */
#include "screendesign/ui/ScreenEditorWnd.h"

#include "screendesign/ScreenEditorCommands.h"
#include "screendesign/ui/CustCtrlPropDlg.h"
#include "screens/CtrlTypes.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYScreenCustom.h"

#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxCommandIds.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/VirtualKeys.h"
#include "platform/win32/WindowStyles.h"

#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <utility>

// Both notices go to the parent window through PostToParent; the second carries the request number
// as its int.
wxDEFINE_EVENT(WM_SCREENEDIT_RESELECT_LANGUAGE, wxCommandEvent);
wxDEFINE_EVENT(WM_SCREENEDIT_PROPERTIES, wxCommandEvent);

namespace {

constexpr int kCaptionTextIndent = 4;
constexpr int kCloseBoxMargin = 2;

// Translates the editor's cursor number. wxCURSOR_NONE stands for "no cursor of the editor's" and
// makes OnSetCursor leave the choice to the default handling.
wxStockCursor ToWxCursor(int nCursor)
{
    switch (nCursor) {
    case EDITOR_CURSOR_CROSS:
        return wxCURSOR_CROSS;
    case EDITOR_CURSOR_HAND:
        return wxCURSOR_HAND;
    case EDITOR_CURSOR_MOVE:
        return wxCURSOR_SIZING;
    case EDITOR_CURSOR_SIZE_NWSE:
        return wxCURSOR_SIZENWSE;
    case EDITOR_CURSOR_SIZE_NESW:
        return wxCURSOR_SIZENESW;
    case EDITOR_CURSOR_SIZE_NS:
        return wxCURSOR_SIZENS;
    case EDITOR_CURSOR_SIZE_WE:
        return wxCURSOR_SIZEWE;
    default:
        return wxCURSOR_NONE;
    }
}

CPoint ToPoint(const wxPoint& point)
{
    return CPoint(point.x, point.y);
}

// A raised edge: light along the top and left, shadow along the bottom and right.
void DrawRaisedEdge(wxDC& dc, const wxRect& rect)
{
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetLeft(), rect.GetTop());
    dc.DrawLine(rect.GetLeft(), rect.GetTop(), rect.GetRight(), rect.GetTop());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW)));
    // DrawLine leaves out its end point, hence the + 1 to reach the corner. In a 10 by 10 box at
    // 0,0 the bottom is 9, and a line to 10 covers 0 to 9. The next line may stop short of the
    // right edge because that corner is already drawn.
    dc.DrawLine(rect.GetRight(), rect.GetTop(), rect.GetRight(), rect.GetBottom() + 1);
    dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight(), rect.GetBottom());
}

void DrawCloseBox(wxDC& dc, const wxRect& box)
{
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(box);
    DrawRaisedEdge(dc, box);
    // The cross is inset by a quarter of the box width on each side, rounded down: 3 pixels for a
    // box 15 wide.
    const wxRect cross = wxRect(box).Deflate(box.GetWidth() / 4);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT), 2));
    dc.DrawLine(cross.GetTopLeft(), cross.GetBottomRight());
    dc.DrawLine(cross.GetTopRight(), cross.GetBottomLeft());
}

}  // namespace

CScreenEditorWnd::CScreenEditorWnd(wxWindow* pParent, CTSYScreenCustom& screen, CObList& packages,
                                   const CTSYLanguageMap& currentLanguage, int nWidth, int nHeight)
    : CScreenCanvasWnd(pParent, IDC_SCREEN_EDIT, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxWANTS_CHARS | wxBORDER_SIMPLE | wxHSCROLL | wxVSCROLL, "ScreenEdit"),
      CScreenEditor(screen, packages, currentLanguage, nWidth, nHeight)
{
    SetScreen(&screen);
    // The destructor undoes this with DetachWnd.
    m_Scroller.AttachWnd(this);
    Bind(wxEVT_LEFT_DOWN, &CScreenEditorWnd::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CScreenEditorWnd::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CScreenEditorWnd::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &CScreenEditorWnd::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CScreenEditorWnd::OnRightUp, this);
    Bind(wxEVT_LEFT_DCLICK, &CScreenEditorWnd::OnLeftDClick, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CScreenEditorWnd::OnCaptureLost, this);
    Bind(wxEVT_SET_CURSOR, &CScreenEditorWnd::OnSetCursor, this);
    Bind(wxEVT_KEY_DOWN, &CScreenEditorWnd::OnKey, this);
    Bind(wxEVT_MOUSEWHEEL, &CScreenEditorWnd::OnMouseWheel, this);
    Bind(wxEVT_SIZE, &CScreenEditorWnd::OnSize, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &CScreenEditorWnd::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &CScreenEditorWnd::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &CScreenEditorWnd::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CScreenEditorWnd::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CScreenEditorWnd::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CScreenEditorWnd::OnScroll, this);
    // Binds one handler to the whole range of commands, which needs ToWxId to map the first to
    // last command onto an unbroken ascending run of ids.
    Bind(wxEVT_MENU, &CScreenEditorWnd::OnMenuCommand, this, ToWxId(kFirstScreenEditorCommand),
         ToWxId(kLastScreenEditorCommand));
}

CScreenEditorWnd::~CScreenEditorWnd()
{
    // Done in the destructor's body, while the window and the scroller both still exist.
    m_Scroller.DetachWnd();
}

// The order of the entries comes from kInsertMenu, and each label from the control type that the
// command inserts.
void CScreenEditorWnd::AppendInsertItems(wxMenu& menu)
{
    for (int nCommand : CScreenEditorCommands::kInsertMenu)
        menu.Append(ToWxId(nCommand), GetCtrlTypeDisplayName(CScreenEditorCommands::GetInsertType(nCommand)));
}

std::unique_ptr<wxMenu> CScreenEditorWnd::BuildContextMenu() const
{
    static constexpr std::pair<int, const char*> kOrderItems[] = {
        {ID_ORDER_TO_START, "Send to &Back"},
        {ID_ORDER_TOWARD_START, "Send Back&ward"},
        {ID_ORDER_TOWARD_END, "Bring For&ward"},
        {ID_ORDER_TO_END, "Bring to &Front"},
    };
    static constexpr std::pair<int, const char*> kEditItems[] = {
        {ID_CTRL_PROPERTIES, "P&roperties..."},
        {ID_CTRL_CUT, "Cu&t"},
        {ID_CTRL_COPY, "&Copy"},
        {ID_CTRL_PASTE, "&Paste"},
        {ID_CTRL_REMOVE, "R&emove"},
    };
    auto pMenu = std::make_unique<wxMenu>();
    auto* pInsert = new wxMenu;
    AppendInsertItems(*pInsert);
    pMenu->AppendSubMenu(pInsert, "&Insert");
    auto* pOrder = new wxMenu;
    for (const auto& [nCommand, pszLabel] : kOrderItems)
        pOrder->Append(ToWxId(nCommand), pszLabel);
    pMenu->AppendSubMenu(pOrder, "&Order");
    pMenu->AppendSeparator();
    for (const auto& [nCommand, pszLabel] : kEditItems)
        pMenu->Append(ToWxId(nCommand), pszLabel);
    // Goes through the whole command range instead of the tables above, so the Insert entries are
    // covered too. FindItem also searches submenus; commands without an entry are passed over
    // because Enable expects an existing item.
    for (int nCommand = kFirstScreenEditorCommand; nCommand <= kLastScreenEditorCommand; ++nCommand)
        if (pMenu->FindItem(ToWxId(nCommand)))
            pMenu->Enable(ToWxId(nCommand), IsCommandEnabled(nCommand));
    return pMenu;
}

void CScreenEditorWnd::OnBrowserEvent(int nEvent, const CString& /*strAddress*/, int nCtrlID)
{
    // Other browser events are ignored: the editor only needs to know when a document has finished
    // loading.
    if (nEvent == CTRLMSG_BROWSER_DOCUMENT_COMPLETE)
        OnDocumentComplete(nCtrlID);
}

// Queues the notice instead of sending it, so the parent handles it after the current handler has
// returned. QueueEvent takes ownership of the event, but pCtrl travels as a plain pointer that the
// event does not own. Without a parent nothing is sent.
void CScreenEditorWnd::PostToParent(wxEventType type, CTSYCtrlBase* pCtrl, int nValue)
{
    if (!GetParent())
        return;
    auto* pEvent = new wxCommandEvent(type, GetId());
    pEvent->SetClientData(pCtrl);
    pEvent->SetInt(nValue);
    GetParent()->GetEventHandler()->QueueEvent(pEvent);
}

void CScreenEditorWnd::PostSelectionNotice(CTSYCtrlBase* pCtrl, bool bChanged)
{
    // The int tells the parent whether the selection changed: 1 for yes, 0 for no.
    PostToParent(EVT_SCREEN_CTRL_SELECTED, pCtrl, bChanged ? 1 : 0);
}

void CScreenEditorWnd::PostLanguageNotice()
{
    PostToParent(WM_SCREENEDIT_RESELECT_LANGUAGE, nullptr, 0);
}

void CScreenEditorWnd::PostPropertiesRequest(int nRequest)
{
    PostToParent(WM_SCREENEDIT_PROPERTIES, nullptr, nRequest);
}

void CScreenEditorWnd::Redraw(const CRect* pArea)
{
    // Without an area the whole window is redrawn. wxRect wants a size where CRect has a right and
    // bottom edge: 10,20,110,70 becomes position 10,20 and size 100,50. The false keeps the
    // background from being erased first.
    if (pArea)
        RefreshRect(wxRect(pArea->left, pArea->top, pArea->Width(), pArea->Height()), false);
    else
        Refresh(false);
    // Paints at once instead of waiting for the next idle moment.
    Update();
}

// The dialog is modal and has no parent of the editor's choosing.
int CScreenEditorWnd::RunPropertyDialog(CTSYCtrlBase& ctrl)
{
    std::unique_ptr<CCustCtrlPropDlg> pDialog =
        CCustCtrlPropDlg::Create(nullptr, ctrl, GetCustomScreen(), GetPackages());
    // The result has three cases: 0 when there is no dialog for the control, IDCANCEL when it was
    // not confirmed, and IDOK after the values were applied.
    if (!pDialog)
        return 0;
    if (pDialog->ShowModal() != wxID_OK)
        return IDCANCEL;
    pDialog->ApplyToControl(ctrl);
    return IDOK;
}

// GTK paints into an off-screen surface of the area to be repainted and shows it in one step.
void CScreenEditorWnd::PaintCanvas()
{
    // The picture is made on the first paint and then reused. Setting the scroll range can change
    // the client area, so CallAfter puts it off until this paint is over.
    if (!m_SamplePicture.IsOk()) {
        MakeSamplePicture();
        CallAfter(&CScreenEditorWnd::UpdateDisplaySize);
    }
    const wxSize client = GetClientSize();
    Paint(*this, CRect(0, 0, client.GetWidth(), client.GetHeight()));
}

void CScreenEditorWnd::DrawSamplePicture(ICanvas& /*canvas*/, CPoint ptAt)
{
    // A paint DC exists only during a paint; at other times the call draws nothing. The bitmap
    // goes straight to that DC and not through the canvas.
    if (wxDC* pDC = GetPaintDC())
        pDC->DrawBitmap(m_SamplePicture, ptAt.x, ptAt.y);
}

// The window system draws real frames; the picture draws one of the system's standard look.
void CScreenEditorWnd::MakeSamplePicture()
{
    const CRect& rcFrame = GetPicturedFrame();
    const CRect& rcClient = GetPicturedClient();
    m_SamplePicture = wxBitmap(rcFrame.Width(), rcFrame.Height(), 24);
    wxMemoryDC dc(m_SamplePicture);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.DrawRectangle(0, 0, rcFrame.Width(), rcFrame.Height());
    DrawRaisedEdge(dc, wxRect(0, 0, rcFrame.Width(), rcFrame.Height()));
    // The caption starts inside the frame and is as wide as the client area. It is one pixel lower
    // than the system caption height, which leaves a line of the face colour beneath it.
    const wxRect caption(kSystemDialogFrameWidth, kSystemDialogFrameHeight, rcClient.Width(), kSystemCaptionHeight - 1);
    dc.GradientFillLinear(caption, wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION),
                          wxSystemSettings::GetColour(wxSYS_COLOUR_GRADIENTACTIVECAPTION));
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.MakeBold();
    dc.SetFont(font);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT));
    const wxString strTitle = ToWx(GetCustomScreen().GetExpandedMessageText("IDS_WINDOW_TITLE"));
    // Centres the text vertically: with a caption 18 pixels high and characters of 14, it starts 2
    // pixels below the caption's top.
    const int nTextTop = caption.GetTop() + (caption.GetHeight() - dc.GetCharHeight()) / 2;
    dc.DrawText(strTitle, caption.GetLeft() + kCaptionTextIndent, nTextTop);
    // The box keeps the margin at top, bottom and right. With a caption 18 high, nBox is 14 and
    // the box 15 wide by 14 high; it starts 16 pixels left of the caption's last column and ends 2
    // pixels before it.
    const int nBox = caption.GetHeight() - 2 * kCloseBoxMargin;
    DrawCloseBox(
        dc, wxRect(caption.GetRight() - kCloseBoxMargin - nBox, caption.GetTop() + kCloseBoxMargin, nBox + 1, nBox));
}

void CScreenEditorWnd::UpdateDisplaySize()
{
    const CSize size = GetDisplaySize();
    // An empty size is not passed on, so the scroller keeps the range it had.
    if (size.cx > 0 && size.cy > 0)
        m_Scroller.SetDisplaySize(size.cx, size.cy);
    SyncScrollPosition();
}

void CScreenEditorWnd::SyncScrollPosition()
{
    // Call this after anything that may move the scroller; otherwise the editor goes on working
    // with the old position.
    SetScrollPosition(ToPoint(m_Scroller.ScrollPosition()));
}

void CScreenEditorWnd::OnLeftDown(wxMouseEvent& event)
{
    // This handler does not skip the event, so the default handling that would set the focus does
    // not run. Without the focus the window would get no keys.
    SetFocus();
    m_ptLastMouse = ToPoint(event.GetPosition());
    OnLeftButtonDown(m_ptLastMouse);
    // The mouse is captured only if the press started a tracking, so a drag goes on outside the
    // window. HasCapture prevents a second capture.
    if (IsTracking() && !HasCapture())
        CaptureMouse();
}

void CScreenEditorWnd::OnMotion(wxMouseEvent& event)
{
    m_ptLastMouse = ToPoint(event.GetPosition());
    OnMouseMove(m_ptLastMouse);
}

void CScreenEditorWnd::OnLeftUp(wxMouseEvent& event)
{
    m_ptLastMouse = ToPoint(event.GetPosition());
    // The capture is released before the editor ends the tracking, so whatever the release of the
    // button sets off runs without a captured mouse.
    if (HasCapture())
        ReleaseMouse();
    OnLeftButtonUp(m_ptLastMouse);
}

// A tracking that loses the mouse ends where the mouse was last seen.
void CScreenEditorWnd::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The event carries no position, which is why the mouse handlers keep m_ptLastMouse. wxWidgets
    // expects a window that captures the mouse to handle this event.
    if (IsTracking())
        OnLeftButtonUp(m_ptLastMouse);
}

void CScreenEditorWnd::OnRightDown(wxMouseEvent& event)
{
    OnRightButtonDown(ToPoint(event.GetPosition()));
}

void CScreenEditorWnd::OnRightUp(wxMouseEvent& event)
{
    // The menu is built anew for each click, so its enabled entries fit the state of the moment.
    // PopupMenu returns only when the menu is closed, after which the menu can be freed.
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    PopupMenu(pMenu.get(), event.GetPosition());
}

void CScreenEditorWnd::OnLeftDClick(wxMouseEvent& event)
{
    OnDoubleClick(ToPoint(event.GetPosition()), event.ControlDown());
}

void CScreenEditorWnd::OnSetCursor(wxSetCursorEvent& event)
{
    // The class name is needed because wxWindow has a GetCursor of its own.
    const wxStockCursor cursor = ToWxCursor(CScreenEditor::GetCursor(CPoint(event.GetX(), event.GetY())));
    if (cursor == wxCURSOR_NONE)
        event.Skip();
    else
        event.SetCursor(wxCursor(cursor));
}

// The arrows stay here: they never move the focus.
void CScreenEditorWnd::OnKey(wxKeyEvent& event)
{
    static constexpr std::pair<int, UINT> kKeys[] = {
        {WXK_UP, VK_UP}, {WXK_RIGHT, VK_RIGHT}, {WXK_DOWN, VK_DOWN}, {WXK_LEFT, VK_LEFT}, {WXK_DELETE, VK_DELETE}};
    const int nCode = event.GetKeyCode();
    // Letters pass unchanged, as their virtual key codes equal the capital letters: C is 67 in
    // both. The table translates the arrows and Delete, and 0 marks a key that is not for the
    // editor.
    UINT nKey = nCode >= 'A' && nCode <= 'Z' ? static_cast<UINT>(nCode) : 0;
    for (const auto& [nWxKey, nVirtualKey] : kKeys)
        if (nCode == nWxKey)
            nKey = nVirtualKey;
    // Keys the editor does not take are skipped, so that the default handling still gets them.
    if (nKey == 0 || !OnKeyDown(nKey, event.ShiftDown(), event.ControlDown()))
        event.Skip();
}

void CScreenEditorWnd::OnScroll(wxScrollWinEvent& event)
{
    m_Scroller.OnScroll(event);
    SyncScrollPosition();
}

void CScreenEditorWnd::OnMouseWheel(wxMouseEvent& event)
{
    // A wheel turn the scroller does not use is passed on.
    if (!m_Scroller.OnMouseWheel(event))
        event.Skip();
    SyncScrollPosition();
}

void CScreenEditorWnd::OnSize(wxSizeEvent& event)
{
    // Skipping lets the default size handling run as well.
    event.Skip();
    m_Scroller.OnSize();
    SyncScrollPosition();
}

void CScreenEditorWnd::OnMenuCommand(wxCommandEvent& event)
{
    // Menu ids are in the range made by ToWxId; FromWxId turns them back into editor commands.
    RunCommand(FromWxId(event.GetId()));
}
