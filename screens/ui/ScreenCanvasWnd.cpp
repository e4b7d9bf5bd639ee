/*
 * Gives a screen its drawing surface and creates its control windows. A paint event lends its
 * device context through m_pDC and calls the screen's Paint, which draws with the operations
 * below; outside a paint these do nothing or return false. The canvas is the wx parent of the
 * control windows, but their ownership goes to the caller of CreateCtrlWindow. Messages, closing
 * and selection leave through optional callbacks and a queued event.
 */
#include "screens/ui/ScreenCanvasWnd.h"

#include "platform/ui/wx/ThemedLook.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenBase.h"
#include "screens/ui/CtrlWindowBase.h"
#include "screens/ui/ScreenCrtrMeasure.h"
#include "screens/ui/ScreenImageCache.h"
#include "screens/ui/TSYButton.h"
#include "screens/ui/TSYCheckBox.h"
#include "screens/ui/TSYCheckListBox.h"
#include "screens/ui/TSYComboBox.h"
#include "screens/ui/TSYEditScreenCtrl.h"
#include "screens/ui/TSYListBox.h"
#include "screens/ui/TSYRadioButton.h"
#include "screens/ui/TSYScrollingEditCtrl.h"
#include "screens/ui/TSYSelectPackageTree.h"
#include "screens/ui/VLGroupBox.h"
#include "screens/ui/VLProgressCtrl.h"
#include "screens/ui/WebBrowser2.h"

#include "common/VLFont.h"
#include "common/ui/WxVLFont.h"
#include "platform/mfc/ObjectsOf.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>

#include <algorithm>
#include <string>
#include <vector>

wxDEFINE_EVENT(EVT_SCREEN_CTRL_SELECTED, wxCommandEvent);

namespace {

// The visual-style parts the models ask for.
constexpr int kButtonPartPush = 1;
constexpr int kButtonPartRadio = 2;
constexpr int kButtonPartCheck = 3;

wxRect ToWxRect(const CRect& rect)
{
    return wxRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// Gives every window class the same signature, so that the table in CreateCtrlWindow can hold
// plain function pointers. A class needs only a constructor taking the canvas and the spec.
template <typename TWindow>
std::unique_ptr<ICtrlWindow> Make(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
{
    return std::make_unique<TWindow>(pCanvas, spec);
}

}  // namespace

CScreenCanvasWnd::CScreenCanvasWnd(wxWindow* pParent, const wxSize& size)
    : CScreenCanvasWnd(pParent, wxID_ANY, size, wxBORDER_NONE, "ScreenCanvas")
{}

CScreenCanvasWnd::CScreenCanvasWnd(wxWindow* pParent, wxWindowID nId, const wxSize& size, long nStyle,
                                   const wxString& strName)
    : wxWindow(pParent, nId, wxDefaultPosition, size, nStyle, strName)
{
    // With this style wx does not erase the background before a paint, so what the screen leaves
    // unpainted is not cleared.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CScreenCanvasWnd::OnPaint, this);
}

CScreenCanvasWnd::~CScreenCanvasWnd()
{
    // Must happen before the wxWindow destructor, which deletes the children still there, although
    // control windows belong to their models. A screen that has meanwhile moved to another canvas
    // keeps its windows.
    if (m_pScreen && m_pScreen->GetCanvasWnd() == this)
        m_pScreen->DestroyControlWindows();
}

void CScreenCanvasWnd::SetScreen(CTSYScreenBase* pScreen, CPoint ptOrigin)
{
    // Only the pointer is kept, and null is allowed: the canvas then paints nothing. Control
    // windows are neither created nor removed here.
    m_pScreen = pScreen;
    m_ptOrigin = ptOrigin;
    Refresh();
}

void CScreenCanvasWnd::PressDefaultButton()
{
    if (!m_pScreen)
        return;
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(m_pScreen->GetControlList())) {
        // A control without a window gives a null pointer, which the cast passes on and the next
        // test skips.
        auto* pButton = pCtrl->GetType() == CTRL_TYPE_BUTTON ? dynamic_cast<CTSYButton*>(pCtrl->GetWnd()) : nullptr;
        if (pButton && pButton->IsDefaultButton()) {
            pButton->Click();
            return;
        }
    }
}

void CScreenCanvasWnd::OnBrowserEvent(int nEvent, const CString& /*strAddress*/, int /*nCtrlID*/)
{
    if (nEvent != CTRLMSG_BROWSER_DOCUMENT_COMPLETE || !m_pScreen)
        return;
    for (auto* pObject : ObjectsOf<CObject>(m_pScreen->GetControlList())) {
        auto* pText = dynamic_cast<CTSYCtrlScrollingText*>(pObject);
        if (!pText || !pText->m_IsHTML)
            continue;
        (void)pText->LoadPendingHTML();
        return;  // later ones are not looked at
    }
}

int CScreenCanvasWnd::CalcText(const CVLFont& font, const CString& strText, CRect& rect, UINT nFormat)
{
    // Measures with the canvas window itself, so unlike the drawing calls it also works outside a
    // paint.
    return CScreenCrtrMeasure::CalcTextRect(this, font, rect, strText, nFormat);
}

std::unique_ptr<ICtrlWindow> CScreenCanvasWnd::CreateCtrlWindow(const SCtrlWindowSpec& spec)
{
    using CMaker = std::unique_ptr<ICtrlWindow> (*)(wxWindow*, const SCtrlWindowSpec&);
    static constexpr std::pair<int, CMaker> kMakers[] = {
        {CTRL_WND_BUTTON, &Make<CTSYButton>},
        {CTRL_WND_CHECK_BOX, &Make<CTSYCheckBox>},
        {CTRL_WND_RADIO_BUTTON, &Make<CTSYRadioButton>},
        {CTRL_WND_GROUP_BOX, &Make<CVLGroupBox>},
        {CTRL_WND_COMBO_BOX, &Make<CTSYComboBox>},
        {CTRL_WND_EDIT, &Make<CTSYEditScreenCtrl>},
        {CTRL_WND_SCROLLING_EDIT, &Make<CTSYScrollingEditCtrl>},
        {CTRL_WND_WEB_BROWSER, &Make<CWebBrowser2>},
        {CTRL_WND_LIST_BOX, &Make<CTSYListBox>},
        {CTRL_WND_CHECK_LIST_BOX, &Make<CTSYCheckListBox>},
        {CTRL_WND_PROGRESS_BAR, &Make<CVLProgressCtrl>},
        {CTRL_WND_PACKAGE_TREE, &Make<CTSYSelectPackageTree>},
    };
    for (const auto& [nKind, make] : kMakers)
        if (nKind == spec.nKind) {
            std::unique_ptr<ICtrlWindow> pWnd = make(this, spec);
            // The spec's disabled style is not acted on by wx, so it is applied once the window
            // exists.
            if (spec.dwStyle & WS_DISABLED)
                pWnd->Enable(false);
            return pWnd;
        }
    // An unknown kind gives null, which the caller has to expect.
    return nullptr;
}

ICtrlWindow* CScreenCanvasWnd::GetNextTabStop(ICtrlWindow* pFrom, bool bPrevious)
{
    std::vector<ICtrlWindow*> stops;
    // The children come in the order of their creation, which is therefore the tab order. Hidden,
    // disabled and destroyed windows are passed over.
    for (wxWindow* pChild : GetChildren()) {
        const auto* pTraits = dynamic_cast<const ICtrlWindowTraits*>(pChild);
        if (pTraits && pTraits->IsTabStop() && pChild->IsShown() && pChild->IsEnabled())
            stops.push_back(dynamic_cast<ICtrlWindow*>(pChild));
    }
    if (stops.empty())
        return nullptr;
    const auto it = std::find(stops.begin(), stops.end(), pFrom);
    const int nCount = static_cast<int>(stops.size());
    // With 3 stops, forward from index 2 gives (2 + 1) % 3 = 0, and backward from 0 gives (0 + 2)
    // % 3 = 2. A pFrom that is no stop starts at -1 forward, reaching the first, or at 0 backward,
    // reaching the last. Adding nCount - 1 instead of subtracting 1 keeps the remainder from going
    // negative.
    int nIndex = it == stops.end() ? (bPrevious ? 0 : -1) : static_cast<int>(it - stops.begin());
    nIndex = (nIndex + (bPrevious ? nCount - 1 : 1)) % nCount;
    return stops[static_cast<size_t>(nIndex)];
}

ICtrlWindow* CScreenCanvasWnd::GetFocusWindow()
{
    // The focus may be in an inner part of a control window, so the search climbs until it meets a
    // direct child of the canvas. Focus outside the canvas, or none, ends in null.
    for (wxWindow* pWindow = wxWindow::FindFocus(); pWindow; pWindow = pWindow->GetParent())
        if (pWindow->GetParent() == this)
            return dynamic_cast<ICtrlWindow*>(pWindow);
    return nullptr;
}

void CScreenCanvasWnd::InvalidateRect(const CRect& rect, bool bErase)
{
    RefreshRect(ToWxRect(rect), bErase);
}

void CScreenCanvasWnd::Close()
{
    if (m_OnClose)
        m_OnClose();
}

void CScreenCanvasWnd::PostCtrlSelected(CTSYCtrlBase* pCtrl)
{
    // Queued, so the parent handles it after the current event is done. The event carries the bare
    // control pointer, and the control must still exist by then. QueueEvent takes over the event;
    // only without a parent is it deleted here.
    auto* pEvent = new wxCommandEvent(EVT_SCREEN_CTRL_SELECTED, GetId());
    pEvent->SetClientData(pCtrl);
    if (GetParent())
        GetParent()->GetEventHandler()->QueueEvent(pEvent);
    else
        delete pEvent;
}

void CScreenCanvasWnd::OnCtrlMessage(const CScreenCtrlMsg& msg)
{
    if (m_OnMessage)
        m_OnMessage(msg);
}

void CScreenCanvasWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Valid only while dc exists. It is reset before dc goes, or a later drawing call would use a
    // dead context.
    m_pDC = &dc;
    PaintCanvas();
    m_pDC = nullptr;
}

void CScreenCanvasWnd::PaintCanvas()
{
    if (m_pScreen)
        m_pScreen->Paint(this, m_ptOrigin);
}

void CScreenCanvasWnd::FillRect(const CRect& rect, COLORREF color)
{
    if (!m_pDC)
        return;
    // Without a transparent pen the rectangle would get an outline in the pen of an earlier call.
    m_pDC->SetPen(*wxTRANSPARENT_PEN);
    m_pDC->SetBrush(wxBrush(ToWxColour(color)));
    m_pDC->DrawRectangle(ToWxRect(rect));
}

void CScreenCanvasWnd::FrameRect(const CRect& rect, COLORREF color)
{
    if (!m_pDC)
        return;
    m_pDC->SetPen(wxPen(ToWxColour(color)));
    m_pDC->SetBrush(*wxTRANSPARENT_BRUSH);
    m_pDC->DrawRectangle(ToWxRect(rect));
}

void CScreenCanvasWnd::DrawLine(const CPoint& ptFrom, const CPoint& ptTo, COLORREF color)
{
    if (!m_pDC)
        return;
    m_pDC->SetPen(wxPen(ToWxColour(color)));
    m_pDC->DrawLine(ptFrom.x, ptFrom.y, ptTo.x, ptTo.y);
}

void CScreenCanvasWnd::DrawText(const CString& strText, const CRect& rect, const CVLFont& font, COLORREF color,
                                UINT nFormat)
{
    if (!m_pDC)
        return;
    m_pDC->SetFont(MakeWxFont(font));
    m_pDC->SetTextForeground(ToWxColour(color));
    m_pDC->SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (font.m_Angle != 0)
        CScreenCrtrMeasure::DrawTurnedText(*m_pDC, strText, rect, nFormat, font.m_Angle);
    else
        CScreenCrtrMeasure::DrawText(*m_pDC, strText, rect, nFormat);
}

bool CScreenCanvasWnd::DrawImage(const CString& strPath, const CRect& rect)
{
    // The picture is requested at the size of the rectangle and stays the cache's property. False
    // covers both a missing picture and a call outside a paint.
    const wxBitmap* pImage = m_pDC ? CScreenImageCache::Get(strPath, wxSize(rect.Width(), rect.Height())) : nullptr;
    if (!pImage)
        return false;
    m_pDC->DrawBitmap(*pImage, rect.left, rect.top);
    return true;
}

// True means the part was drawn; an unsupported class or part gives false and draws nothing. Class
// names are compared without regard to case.
bool CScreenCanvasWnd::DrawThemeBackground(const char* pszClass, int nPart, int nState, const CRect& rect)
{
    if (!m_pDC)
        return false;
    const wxRect box = ToWxRect(rect);
    const CString strClass(pszClass);
    wxRendererNative& renderer = wxRendererNative::Get();
    if (strClass.CompareNoCase("PROGRESS") == 0) {
        // Value 0 of a range of 1 draws the empty bar; part and state play no role for this class.
        renderer.DrawGauge(this, *m_pDC, box, 0, 1);
        return true;
    }
    if (strClass.CompareNoCase("BUTTON") != 0)
        return false;
    switch (nPart) {
    case kButtonPartPush:
        DrawThemedPart(EThemedPart::PushButton, this, *m_pDC, box,
                       nState == 4 ? static_cast<int>(wxCONTROL_DISABLED) : 0);
        return true;
    case kButtonPartRadio:
        // Only checked or unchecked is taken from the state, here and for the check box: 5 and
        // above draw the mark, 1 to 4 do not.
        DrawThemedPart(EThemedPart::Radio, this, *m_pDC, box, nState >= 5 ? static_cast<int>(wxCONTROL_CHECKED) : 0);
        return true;
    case kButtonPartCheck:
        DrawThemedPart(EThemedPart::CheckBox, this, *m_pDC, box, nState >= 5 ? static_cast<int>(wxCONTROL_CHECKED) : 0);
        return true;
    default:
        return false;
    }
}

void CScreenCanvasWnd::DrawRectangle(const CRect& rect, COLORREF penColor, std::optional<COLORREF> fill, int nCorner)
{
    if (!m_pDC)
        return;
    m_pDC->SetPen(wxPen(ToWxColour(penColor)));
    m_pDC->SetBrush(fill ? wxBrush(ToWxColour(*fill)) : *wxTRANSPARENT_BRUSH);
    // nCorner is the full width of the corner's curve and wx wants the radius: 10 becomes 5.0, and
    // 5 becomes 2.5 thanks to the floating-point division. Zero or less draws square corners; wx
    // would read a negative radius as a proportion of the size.
    if (nCorner > 0)
        m_pDC->DrawRoundedRectangle(ToWxRect(rect), nCorner / 2.0);
    else
        m_pDC->DrawRectangle(ToWxRect(rect));
}
