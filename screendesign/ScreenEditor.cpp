#include "screendesign/ScreenEditor.h"

#include "screendesign/MemoryBackup.h"
#include "screendesign/ScreenEditorCommands.h"
#include "screens/Canvas.h"
#include "screens/ControlFactory.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYScreenCustom.h"

#include "common/ClipboardFormat.h"
#include "common/ClipboardFunctions.h"
#include "common/ClipboardObjectKind.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/VirtualKeys.h"
#include "platform/win32/WindowStyles.h"
#include "project/TSYLanguageMap.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF kBackgroundColor = RGB(255, 255, 255);
constexpr int kFirstBrowserID = 100;
constexpr int kLastBrowserID = 4000;

// Controls on the clipboard as their "Control" elements, rectangle included.
class CControlClipboardKind : public IClipboardObjectKind {
public:
    EClipboardFormat GetFormat() const override { return CLIPFMT_CONTROLS; }

    BOOL WriteObject(const CObject& object, CXMLDocument& doc) const override
    {
        const auto* pCtrl = dynamic_cast<const CTSYCtrlBase*>(&object);
        return pCtrl && pCtrl->WriteXML(doc, TRUE);
    }

    // The type comes first: it decides which control reads the element.
    std::unique_ptr<CObject> ReadObject(CXMLDocument& doc) const override
    {
        int nType = 0;
        if (doc.EnterElement()) {
            XmlReadIntElem(doc, "Type", nType);
            XmlLeaveElem(doc);
        }
        std::unique_ptr<CTSYCtrlBase> pCtrl(CreateControlByType(nType));
        if (!pCtrl || !pCtrl->ReadXML(doc))
            return nullptr;
        return pCtrl;
    }
};

bool IsFooterButton(const CTSYCtrlBase& ctrl)
{
    const auto* pButton = dynamic_cast<const CTSYCtrlButton*>(&ctrl);
    return pButton && pButton->m_FTButton;
}

// Shifts a span into [0, nSize) keeping its length; a longer one ends at nSize.
void KeepInside(LONG& nLow, LONG& nHigh, int nSize)
{
    if (nLow < 0) {
        nHigh -= nLow;
        nLow = 0;
    }
    if (nHigh > nSize) {
        nLow -= nHigh - nSize;
        nHigh = nSize;
    }
}

}  // namespace

CScreenEditor::CScreenEditor(CTSYScreenCustom& screen, CObList& packages, const CTSYLanguageMap& currentLanguage,
                             int nWidth, int nHeight)
    : m_Screen(screen),
      m_Packages(packages),
      m_CurrentLanguage(currentLanguage),
      m_rcFrame(0, 0, nWidth + 2 * kSystemDialogFrameWidth,
                nHeight + kSystemCaptionHeight + 2 * kSystemDialogFrameHeight),
      m_rcClient(kSystemDialogFrameWidth, kSystemDialogFrameHeight + kSystemCaptionHeight,
                 nWidth + kSystemDialogFrameWidth, nHeight + kSystemCaptionHeight + kSystemDialogFrameHeight),
      m_nWidth(nWidth),
      m_nHeight(nHeight)
{}

CSize CScreenEditor::GetDisplaySize() const
{
    return CSize(m_rcFrame.Width() + kDisplayMargin, m_rcFrame.Height() + kDisplayMargin);
}

CRect CScreenEditor::GetCanvasRectOf(const CTSYCtrlBase& ctrl) const
{
    CRect rect(ctrl.GetRect());
    rect.OffsetRect(m_rcClient.TopLeft());
    return rect;
}

CPoint CScreenEditor::WindowToScreen(CPoint ptWindow) const
{
    return CPoint(ptWindow.x + m_ptScroll.x - m_rcClient.left, ptWindow.y + m_ptScroll.y - m_rcClient.top);
}

int CScreenEditor::HitTest(CPoint ptWindow, CTSYCtrlBase** ppCtrl) const
{
    CTSYCtrlBase* pHit = nullptr;
    const CPoint pt(ptWindow.x + m_ptScroll.x, ptWindow.y + m_ptScroll.y);
    int nHit = HitControls(pt, &pHit);
    if (ppCtrl)
        *ppCtrl = pHit;
    if (nHit != HIT_OUTSIDE)
        return nHit;
    if (m_bScreenSelected) {
        const int nFrameHit = CScreenEditorRectTracker(m_rcFrame, CRect()).HitTest(pt);
        if (nFrameHit != TRACKER_HIT_NOTHING && nFrameHit != TRACKER_HIT_MIDDLE)
            return HIT_SCREEN_HANDLE;
    }
    if (m_rcClient.PtInRect(pt))
        return HIT_CLIENT;
    return m_rcFrame.PtInRect(pt) ? HIT_FRAME : HIT_OUTSIDE;
}

// From the last control to the first: the screen draws the later ones on top.
int CScreenEditor::HitControls(CPoint ptCanvas, CTSYCtrlBase** ppCtrl) const
{
    const CObList& controls = m_Screen.GetControlList();
    for (POSITION pos = controls.GetTailPosition(); pos;) {
        auto* pCtrl = static_cast<CTSYCtrlBase*>(controls.GetPrev(pos));
        if (IsFooterButton(*pCtrl))
            continue;
        const CRect rect = GetCanvasRectOf(*pCtrl);
        int nHit = rect.PtInRect(ptCanvas) ? HIT_CONTROL : HIT_OUTSIDE;
        if (pCtrl->IsSelected() && CScreenEditorRectTracker(rect, m_rcClient).HitTest(ptCanvas) != TRACKER_HIT_NOTHING)
            nHit = HIT_CONTROL_TRACKER;
        if (nHit != HIT_OUTSIDE) {
            *ppCtrl = pCtrl;
            return nHit;
        }
    }
    return HIT_OUTSIDE;
}

CTSYCtrlBase* CScreenEditor::GetFirstSelected() const
{
    const CObList& controls = m_Screen.GetControlList();
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(controls)) {
        if (pCtrl->IsSelected())
            return pCtrl;
    }
    return nullptr;
}

void CScreenEditor::ClearSelection()
{
    const CObList& controls = m_Screen.GetControlList();
    for (auto* pCtrlBase : ObjectsOf<CTSYCtrlBase>(controls))
        pCtrlBase->SetSelected(FALSE);
}

void CScreenEditor::DeselectAll()
{
    ClearSelection();
    PostSelectionNotice(nullptr, false);
}

// The control tells the page itself, through the screen's canvas.
void CScreenEditor::Select(CTSYCtrlBase* pCtrl)
{
    if (pCtrl)
        pCtrl->SetSelected(TRUE);
}

void CScreenEditor::SetInsertType(const CString& strName)
{
    m_strInsertType = strName;
    m_bInsertMode = strName != CScreenEditorCommands::kPointerName;
}

CScreenEditorRectTracker CScreenEditor::MakeControlTracker(const CTSYCtrlBase& ctrl) const
{
    CRect rect = GetCanvasRectOf(ctrl);
    CRect rcBounds(m_rcClient);
    rect.OffsetRect(GetDrawingOffset());
    rcBounds.OffsetRect(GetDrawingOffset());
    return CScreenEditorRectTracker(rect, rcBounds);
}

CScreenEditorRectTracker CScreenEditor::MakeFrameTracker() const
{
    CRect rect(m_rcFrame);
    rect.OffsetRect(GetDrawingOffset());
    return CScreenEditorRectTracker(rect, CRect());
}

void CScreenEditor::OnLeftButtonDown(CPoint ptWindow)
{
    if (m_bInsertMode) {
        m_Tracking.emplace();
        m_Tracking->tracker.BeginRubberBand(ptWindow);
        return;
    }
    CTSYCtrlBase* pCtrl = nullptr;
    if (HitTest(ptWindow, &pCtrl) == HIT_CONTROL_TRACKER) {
        STracking tracking{MakeControlTracker(*pCtrl), pCtrl};
        tracking.tracker.BeginTrack(tracking.tracker.HitTest(ptWindow), ptWindow);
        m_Tracking = tracking;
    }
    Redraw(nullptr);
}

void CScreenEditor::OnMouseMove(CPoint ptWindow)
{
    if (!m_Tracking)
        return;
    CRect rcArea(m_Tracking->tracker.m_rect);
    m_Tracking->tracker.TrackTo(ptWindow);
    rcArea.UnionRect(&rcArea, &m_Tracking->tracker.m_rect);
    rcArea.InflateRect(CScreenEditorRectTracker::kHandleSize + 1, CScreenEditorRectTracker::kHandleSize + 1);
    Redraw(&rcArea);
}

// A tracked press ends here and takes its release; otherwise the release selects.
void CScreenEditor::OnLeftButtonUp(CPoint ptWindow)
{
    if (m_Tracking) {
        STracking tracking = *m_Tracking;
        m_Tracking.reset();
        const bool bChanged = tracking.tracker.EndTrack(ptWindow);
        if (!tracking.pCtrl)
            EndRubberBand(tracking.tracker.m_rect);
        else if (bChanged)
            EndControlTracking(*tracking.pCtrl, tracking.tracker.m_rect);
        Redraw(nullptr);
        return;
    }
    if (m_bInsertMode)
        return;
    CTSYCtrlBase* pCtrl = nullptr;
    const int nHit = HitTest(ptWindow, &pCtrl);
    m_bScreenSelected = false;
    DeselectAll();
    if (nHit == HIT_CONTROL || nHit == HIT_CONTROL_TRACKER)
        Select(pCtrl);
    else if (nHit == HIT_CLIENT)
        m_bScreenSelected = true;
    Redraw(nullptr);
}

void CScreenEditor::EndRubberBand(const CRect& rcWindow)
{
    m_bInsertMode = false;
    CRect rcScreen(rcWindow);
    rcScreen.OffsetRect(m_ptScroll.x - m_rcClient.left, m_ptScroll.y - m_rcClient.top);
    InsertControl(rcScreen, CtrlTypeFromName(m_strInsertType));
}

void CScreenEditor::EndControlTracking(CTSYCtrlBase& ctrl, const CRect& rcWindow)
{
    CRect rcScreen(rcWindow);
    rcScreen.OffsetRect(m_ptScroll.x - m_rcClient.left, m_ptScroll.y - m_rcClient.top);
    ctrl.SetRect(rcScreen, GetDrawingOffset());
}

void CScreenEditor::OnRightButtonDown(CPoint ptWindow)
{
    m_ptRightClick = ptWindow;
    m_bInsertMode = false;
    DeselectAll();
    CTSYCtrlBase* pCtrl = nullptr;
    const int nHit = HitTest(ptWindow, &pCtrl);
    m_bScreenSelected = nHit == HIT_CLIENT;
    if (nHit == HIT_CONTROL || nHit == HIT_CONTROL_TRACKER)
        Select(pCtrl);
    Redraw(nullptr);
}

void CScreenEditor::OnDoubleClick(CPoint ptWindow, bool bCtrlHeld)
{
    CTSYCtrlBase* pCtrl = nullptr;
    const int nHit = HitTest(ptWindow, &pCtrl);
    DeselectAll();
    if (nHit == HIT_CONTROL || nHit == HIT_CONTROL_TRACKER) {
        Select(pCtrl);
        ShowControlProperties(pCtrl);
    } else {
        PostPropertiesRequest(bCtrlHeld ? PROPERTIES_CTRL_HELD : PROPERTIES_PLAIN);
    }
    Redraw(nullptr);
}

bool CScreenEditor::OnKeyDown(UINT nKey, bool bShiftHeld, bool bCtrlHeld)
{
    static constexpr std::pair<UINT, int> kArrows[] = {
        {VK_UP, NUDGE_UP}, {VK_RIGHT, NUDGE_RIGHT}, {VK_DOWN, NUDGE_DOWN}, {VK_LEFT, NUDGE_LEFT}};
    for (const auto& [nArrow, nDirection] : kArrows)
        if (nKey == nArrow) {
            NudgeSelected(nDirection, bShiftHeld ? kNudgeShiftStep : kNudgeStep);
            return true;
        }
    if (nKey == VK_DELETE) {
        RemoveSelected();
        return true;
    }
    if (!bCtrlHeld)
        return false;
    switch (nKey) {
    case 'C':
        CopySelected();
        return true;
    case 'X':
        CutSelected();
        return true;
    case 'V':
        PasteControls(false);
        return true;
    default:
        return false;
    }
}

int CScreenEditor::GetCursor(CPoint ptWindow) const
{
    if (m_bInsertMode)
        return EDITOR_CURSOR_CROSS;
    CTSYCtrlBase* pCtrl = nullptr;
    switch (HitTest(ptWindow, &pCtrl)) {
    case HIT_CONTROL:
        return EDITOR_CURSOR_HAND;
    case HIT_CONTROL_TRACKER: {
        const int nCursor = CScreenEditorRectTracker::GetHandleCursor(MakeControlTracker(*pCtrl).HitTest(ptWindow));
        return nCursor != EDITOR_CURSOR_DEFAULT ? nCursor : EDITOR_CURSOR_MOVE;
    }
    case HIT_SCREEN_HANDLE:
        return CScreenEditorRectTracker::GetHandleCursor(MakeFrameTracker().HitTest(ptWindow));
    default:
        return EDITOR_CURSOR_DEFAULT;
    }
}

bool CScreenEditor::IsCommandEnabled(int nCommand) const
{
    if (CScreenEditorCommands::IsInsertCommand(nCommand))
        return GetFirstSelected() == nullptr;
    switch (nCommand) {
    case ID_CTRL_PROPERTIES_KEY:
        return true;
    case ID_CTRL_PASTE:
        return ClipboardTextHasTag(GetClipboardFormat(CLIPFMT_CONTROLS).pszName) != FALSE;
    case ID_CTRL_UNUSED:
        return false;
    default:
        return GetFirstSelected() != nullptr;
    }
}

void CScreenEditor::RunCommand(int nCommand)
{
    if (CScreenEditorCommands::IsInsertCommand(nCommand)) {
        if (const int nType = CScreenEditorCommands::GetInsertType(nCommand)) {
            const CPoint pt = WindowToScreen(m_ptRightClick);
            InsertControl(CRect(pt, pt), nType);
        }
        return;
    }
    switch (nCommand) {
    case ID_ORDER_TOWARD_START:
    case ID_ORDER_TO_START:
    case ID_ORDER_TOWARD_END:
    case ID_ORDER_TO_END:
        OrderSelected(nCommand);
        break;
    case ID_CTRL_PROPERTIES:
        ShowSelectedProperties(PROPERTIES_PLAIN);
        break;
    case ID_CTRL_PROPERTIES_KEY:
        ShowSelectedProperties(PROPERTIES_FROM_KEY);
        break;
    case ID_CTRL_CUT:
        CutSelected();
        break;
    case ID_CTRL_COPY:
        CopySelected();
        break;
    case ID_CTRL_PASTE:
        PasteControls(true);
        break;
    case ID_CTRL_REMOVE:
        RemoveSelected();
        break;
    default:
        break;
    }
}

void CScreenEditor::InsertControl(const CRect& rcScreen, int nType)
{
    std::unique_ptr<CTSYCtrlBase> pCtrl(CreateControlByType(nType));
    if (!pCtrl)
        return;
    CRect rect(rcScreen);
    if (rect.Width() > 1 || rect.Height() > 1) {
        const CSize minimum = pCtrl->GetMinSize();
        rect.right = std::max<LONG>(rect.right, rect.left + minimum.cx);
        rect.bottom = std::max<LONG>(rect.bottom, rect.top + minimum.cy);
    } else {
        rect = CRect(rect.TopLeft(), pCtrl->GetDefaultSize());
    }
    pCtrl->SetRect(rect);
    PlaceControl(pCtrl.release());
    PostSelectionNotice(nullptr, true);
    Redraw(nullptr);
}

void CScreenEditor::PlaceControl(CTSYCtrlBase* pCtrl)
{
    m_Screen.AddControl(pCtrl);
    pCtrl->UpdateTexts(m_Screen.GetLanguageManager());
    pCtrl->SetDesignMode(TRUE);
    pCtrl->m_Visible = TRUE;
    (void)pCtrl->CreateWnd(GetEditorCanvas(), &m_Screen, m_rcClient.TopLeft(), GetDrawingOffset());
    pCtrl->ClampToScreenArea(m_ptScroll);  // subtracts its origin from canvas coordinates: the scroll position
    pCtrl->SetVisible(TRUE);
}

void CScreenEditor::NudgeSelected(int nDirection, int nStep)
{
    static constexpr CPoint kSteps[] = {CPoint(0, -1), CPoint(1, 0), CPoint(0, 1), CPoint(-1, 0)};
    if (nDirection < NUDGE_UP || nDirection > NUDGE_LEFT)
        return;
    const CPoint unit = kSteps[nDirection];
    CRect rcArea;
    const CObList& controls = m_Screen.GetControlList();
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(controls)) {
        if (!pCtrl->IsSelected())
            continue;
        CRect rcOld = GetCanvasRectOf(*pCtrl);
        CRect rect(pCtrl->GetRect());
        rect.OffsetRect(unit.x * nStep, unit.y * nStep);
        KeepInside(rect.left, rect.right, m_nWidth);
        KeepInside(rect.top, rect.bottom, m_nHeight);
        pCtrl->SetRect(rect, GetDrawingOffset());
        const CRect rcNew = GetCanvasRectOf(*pCtrl);
        rcArea.UnionRect(&rcArea, &rcOld);
        rcArea.UnionRect(&rcArea, &rcNew);
    }
    if (rcArea.IsRectEmpty())
        return;
    rcArea.InflateRect(kNudgeRedrawMargin, kNudgeRedrawMargin);
    rcArea.OffsetRect(GetDrawingOffset());
    Redraw(&rcArea);
}

// The placement records hold the tab order; they move the other way round.
void CScreenEditor::OrderSelected(int nCommand)
{
    CTSYCtrlBase* pCtrl = GetFirstSelected();
    if (!pCtrl)
        return;
    CObList& controls = m_Screen.GetControlList();
    const POSITION pos = controls.Find(pCtrl);
    const int nID = pCtrl->GetID();
    switch (nCommand) {
    case ID_ORDER_TOWARD_START: {
        if (pos == controls.GetHeadPosition())
            return;
        POSITION prev = pos;
        controls.GetPrev(prev);
        controls.RemoveAt(pos);
        controls.InsertBefore(prev, pCtrl);
        m_Screen.MoveCtrlInfoNext(nID);
        break;
    }
    case ID_ORDER_TO_START:
        controls.RemoveAt(pos);
        controls.AddHead(pCtrl);
        m_Screen.MoveCtrlInfoToEnd(nID);
        break;
    case ID_ORDER_TOWARD_END: {
        if (pos == controls.GetTailPosition())
            return;
        POSITION next = pos;
        controls.GetNext(next);
        controls.RemoveAt(pos);
        controls.InsertAfter(next, pCtrl);
        m_Screen.MoveCtrlInfoPrev(nID);
        break;
    }
    case ID_ORDER_TO_END:
        controls.RemoveAt(pos);
        controls.AddTail(pCtrl);
        m_Screen.MoveCtrlInfoToStart(nID);
        break;
    default:
        return;
    }
    m_bLayoutDone = false;
    Redraw(nullptr);
}

void CScreenEditor::RemoveSelected()
{
    CObList& controls = m_Screen.GetControlList();
    bool bRemoved = false;
    for (POSITION pos = controls.GetTailPosition(); pos;) {
        const POSITION current = pos;
        auto* pCtrl = static_cast<CTSYCtrlBase*>(controls.GetPrev(pos));
        if (!pCtrl->IsSelected())
            continue;
        controls.RemoveAt(current);
        m_Screen.RemoveControl(pCtrl);
        delete pCtrl;
        bRemoved = true;
    }
    if (!bRemoved)
        return;
    PostSelectionNotice(nullptr, true);
    Redraw(nullptr);
}

void CScreenEditor::CopySelected()
{
    const CTSYCtrlBase* pCtrl = GetFirstSelected();
    if (pCtrl)
        (void)CopyObjectsToClipboard(CControlClipboardKind(), {pCtrl});
}

void CScreenEditor::CutSelected()
{
    CopySelected();
    RemoveSelected();
}

void CScreenEditor::PasteControls(bool bAtRightClickPoint)
{
    std::vector<std::unique_ptr<CObject>> objects;
    if (!ReadClipboardText(CControlClipboardKind(), GetClipboardText(), objects))
        return;
    for (std::unique_ptr<CObject>& pObject : objects) {
        auto* pCtrl = static_cast<CTSYCtrlBase*>(pObject.release());
        CRect rect(pCtrl->GetRect());
        if (bAtRightClickPoint)
            rect.MoveToXY(WindowToScreen(m_ptRightClick));
        pCtrl->SetRect(rect);
        if (m_Screen.FindControlByID(pCtrl->GetID()))
            pCtrl->SetID(0);
        PlaceControl(pCtrl);
        m_bScreenSelected = false;
        DeselectAll();
        Select(pCtrl);
        Redraw(nullptr);
    }
}

void CScreenEditor::ShowSelectedProperties(int nRequest)
{
    if (CTSYCtrlBase* pCtrl = GetFirstSelected())
        ShowControlProperties(pCtrl);
    else
        PostPropertiesRequest(nRequest);
}

// The dialogs write texts into the screen's tables while they run: only the backup undoes a Cancel.
void CScreenEditor::ShowControlProperties(CTSYCtrlBase* pCtrl)
{
    if (!pCtrl)
        return;
    CMemoryBackup backup;
    (void)backup.Store(m_Screen);
    const bool bCancelled = RunPropertyDialog(*pCtrl) == IDCANCEL;
    if (bCancelled && backup.HasCopy()) {
        m_Screen.Clear();
        (void)backup.Restore(m_Screen);  // the form this screen wrote a moment ago
    }
    PostLanguageNotice();
    m_Screen.GetLanguageManager().SelectLanguage(m_CurrentLanguage.m_Primary, m_CurrentLanguage.m_Secondary);
    m_bLayoutDone = false;
    Redraw(nullptr);
    if (!bCancelled)
        PostSelectionNotice(pCtrl, true);
}

void CScreenEditor::GetControlNames(CStringList& names, int nKind) const
{
    const CObList& controls = m_Screen.GetControlList();
    for (const auto* pCtrl : ObjectsOf<const CTSYCtrlBase>(controls)) {
        if (IsFooterButton(*pCtrl))
            continue;
        CString strName;
        if (nKind == NAMES_ID)
            strName.Format("%d", pCtrl->GetID());
        else if (nKind == NAMES_MESSAGE_ID)
            strName = pCtrl->GetMessageID();
        else if (nKind == NAMES_CONSTANT)
            strName = pCtrl->GetConstantName();
        if (!strName.IsEmpty())
            names.AddTail(strName);
    }
}

bool CScreenEditor::SelectControlByConstantName(const CString& strName)
{
    DeselectAll();
    const CObList& controls = m_Screen.GetControlList();
    for (auto* pCtrl : ObjectsOf<CTSYCtrlBase>(controls)) {
        if (IsFooterButton(*pCtrl) || pCtrl->GetConstantName() != strName)
            continue;
        Select(pCtrl);
        Redraw(nullptr);
        return true;
    }
    return false;
}

void CScreenEditor::RefreshLanguage()
{
    m_Screen.GetLanguageManager().SelectLanguage(m_CurrentLanguage.m_Primary, m_CurrentLanguage.m_Secondary);
    m_bLayoutDone = false;
    Redraw(nullptr);
}

void CScreenEditor::OnDocumentComplete(int nCtrlID)
{
    if (nCtrlID < kFirstBrowserID || nCtrlID > kLastBrowserID)
        return;
    const CObList& controls = m_Screen.GetControlList();
    for (auto* pObject : ObjectsOf<CObject>(controls)) {
        auto* pText = dynamic_cast<CTSYCtrlScrollingText*>(pObject);
        if (pText && pText->GetID() == nCtrlID && pText->m_IsHTML) {
            (void)pText->LoadPendingHTML();
            return;
        }
    }
}

void CScreenEditor::EnsureLayout()
{
    if (m_bLayoutDone)
        return;
    m_bLayoutDone = true;
    if (!m_Screen.ArePreviewImagesPrepared())
        m_Screen.PreparePreviewImages();
    ICanvas* pCanvas = GetEditorCanvas();
    m_Screen.Layout(pCanvas, TRUE, m_rcClient, GetDrawingOffset());
    m_Screen.CreateControlWindows(pCanvas, GetDrawingOffset());
    const CObList& controls = m_Screen.GetControlList();
    for (POSITION pos = controls.GetTailPosition(); pos;) {
        auto* pCtrl = static_cast<CTSYCtrlBase*>(controls.GetPrev(pos));
        ScrollFooterWindow(*pCtrl);
        pCtrl->SetVisible(pCtrl->m_Visible);
    }
}

// The button row keeps canvas coordinates and makes its windows there, unscrolled.
void CScreenEditor::ScrollFooterWindow(CTSYCtrlBase& ctrl) const
{
    ICtrlWindow* pWnd = IsFooterButton(ctrl) ? ctrl.GetWnd() : nullptr;
    if (!pWnd || m_ptScroll == CPoint(0, 0))
        return;
    CRect rect(ctrl.GetRect());
    rect.OffsetRect(GetDrawingOffset());
    pWnd->Move(rect, true);
}

void CScreenEditor::Paint(ICanvas& canvas, const CRect& rcWindow)
{
    CRect rcBackground(rcWindow);
    rcBackground.right += kBackgroundOverhang;
    rcBackground.bottom += kBackgroundOverhang;
    canvas.FillRect(rcBackground, kBackgroundColor);
    const CPoint offset = GetDrawingOffset();
    DrawSamplePicture(canvas, offset);
    EnsureLayout();
    if (m_bScreenSelected)
        MakeFrameTracker().Draw(canvas);
    const CObList& controls = m_Screen.GetControlList();
    for (POSITION pos = controls.GetTailPosition(); pos;)
        static_cast<CTSYCtrlBase*>(controls.GetPrev(pos))->Paint(&canvas, offset);
    m_Screen.Paint(&canvas, offset);
    PaintTrackers(canvas);
}

void CScreenEditor::PaintTrackers(ICanvas& canvas) const
{
    const CObList& controls = m_Screen.GetControlList();
    for (const auto* pCtrl : ObjectsOf<const CTSYCtrlBase>(controls)) {
        if (pCtrl->IsSelected())
            MakeControlTracker(*pCtrl).Draw(canvas);
    }
    if (!m_Tracking)
        return;
    if (m_Tracking->pCtrl)
        m_Tracking->tracker.Draw(canvas);
    else
        canvas.FrameRect(m_Tracking->tracker.m_rect, RGB(0, 0, 0));
}
