#include "screens/TSYCtrlBase.h"

#include "project/StaticLanguageManager.h"
#include "screens/Canvas.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenFonts.h"
#include "screens/ScreenKinds.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYCtrlBase, CObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
constexpr const char* kControlElement = "Control";
}  // namespace

CTSYCtrlBase::~CTSYCtrlBase()
{
    DestroyWndObject();
}

void CTSYCtrlBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_CtrlType << m_ID << m_Visible << m_Enabled << m_TabOrder;
        return;
    }
    std::int32_t nVersion = 0;
    ar >> nVersion >> m_CtrlType >> m_ID >> m_Visible >> m_Enabled >> m_TabOrder;
}

BOOL CTSYCtrlBase::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, kControlElement))
        return FALSE;
    if (!doc.EnterElement())
        return FALSE;
    XmlReadIntElem(doc, "Type", m_CtrlType);
    XmlReadIntElem(doc, "ID", m_ID);
    XmlReadIntElem(doc, "Visible", m_Visible);
    XmlReadIntElem(doc, "Enabled", m_Enabled);
    // "Rect" is searched on from "TabOrder" when there is one: a "Rect" before it is not read.
    if (!XmlReadIntElem(doc, "TabOrder", m_TabOrder))
        doc.ResetChildCursor();
    if (doc.FindNextChildElement("Rect")) {
        const int nLeft = XmlTextToInt(doc.GetChildAttribute("Left"));
        const int nTop = XmlTextToInt(doc.GetChildAttribute("Top"));
        m_Rect.SetRect(nLeft, nTop, nLeft + XmlTextToInt(doc.GetChildAttribute("Width")),
                       nTop + XmlTextToInt(doc.GetChildAttribute("Height")));
    }
    return TRUE;
}

BOOL CTSYCtrlBase::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!XmlAddAndEnterElem(doc, kControlElement))
        return FALSE;
    XmlAddIntElem(doc, "Type", m_CtrlType);
    XmlAddIntElem(doc, "ID", m_ID);
    XmlAddIntElem(doc, "Visible", m_Visible);
    XmlAddIntElem(doc, "Enabled", m_Enabled);
    XmlAddIntElem(doc, "TabOrder", m_TabOrder);
    if (bWithRect && doc.InsertElement("Rect", nullptr, XMLINS_CHILD)) {
        const int nPos = doc.GetChildPos();
        (void)doc.SetAttributeIntAt(nPos, "Left", m_Rect.left);
        (void)doc.SetAttributeIntAt(nPos, "Top", m_Rect.top);
        (void)doc.SetAttributeIntAt(nPos, "Width", m_Rect.Width());
        (void)doc.SetAttributeIntAt(nPos, "Height", m_Rect.Height());
    }
    return TRUE;
}

void CTSYCtrlBase::SetVisible(BOOL bVisible)
{
    m_Visible = bVisible;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->Show(bVisible != FALSE);
}

void CTSYCtrlBase::SetEnabled(BOOL bEnabled)
{
    m_Enabled = bEnabled;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->Enable(bEnabled != FALSE);
}

BOOL CTSYCtrlBase::CreateWnd(ICanvas* /*pParent*/, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint /*ptOrigin*/)
{
    m_pScreen = pScreen;
    m_ptCanvasOffset = ptCanvasOffset;
    return TRUE;
}

void CTSYCtrlBase::DestroyWnd() {}

void CTSYCtrlBase::Paint(ICanvas* /*pCanvas*/, CPoint /*ptOrigin*/) {}

ICtrlWindow* CTSYCtrlBase::GetWnd() const
{
    return nullptr;
}

BOOL CTSYCtrlBase::HandleMnemonic(UINT /*nKey*/)
{
    return FALSE;
}

CSize CTSYCtrlBase::GetDefaultSize() const
{
    return GetCtrlTypeDefaultSize(m_CtrlType);
}

CSize CTSYCtrlBase::GetMinSize() const
{
    return CSize(kCtrlMinSize, kCtrlMinSize);
}

void CTSYCtrlBase::UpdateTexts(CStaticLanguageManager& languages)
{
    CString strID, strDefault;
    if (!GetMessageIDAndDefault(strID, strDefault))
        return;
    const CString strText = ExpandCtrlText(languages.GetMessageText(strID));
    SetText(strText == strID ? strDefault : strText);
}

void CTSYCtrlBase::SetText(const CString& /*strText*/) {}

void CTSYCtrlBase::AddMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    CString strID, strDefault;
    if (GetMessageIDAndDefault(strID, strDefault))
        pScreen->AddMessageID(strID, strDefault);
    else
        strDefault = GetDefaultText();
    SetText(strDefault);
}

void CTSYCtrlBase::RemoveMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    const CString strID = GetMessageID();
    if (!strID.IsEmpty())
        pScreen->RemoveMessageID(strID);
}

CString CTSYCtrlBase::GetDefaultText() const
{
    return GetCtrlTypeDefaultText(m_CtrlType, m_ID);
}

BOOL CTSYCtrlBase::GetMessageIDAndDefault(CString& strID, CString& strDefault) const
{
    strID = GetMessageID();
    strDefault = GetDefaultText();
    return !strID.IsEmpty();
}

CString CTSYCtrlBase::GetMessageID() const
{
    return FormatCtrlPattern(GetCtrlTypeMessageIDPattern(m_CtrlType), GetItemNumber());
}

void CTSYCtrlBase::SetSelected(BOOL bSelected)
{
    m_Selected = bSelected;
    if (bSelected && m_pScreen && m_pScreen->GetCanvasWnd())
        m_pScreen->GetCanvasWnd()->PostCtrlSelected(this);
}

BOOL CTSYCtrlBase::IsOnCustomScreen() const
{
    return m_pScreen && m_pScreen->m_ScreenKind == SCREEN_KIND_CUSTOM;
}

void CTSYCtrlBase::SetItemNumber(int nItemNumber)
{
    if (GetFirstID() != kNoCtrlItem)
        m_ID = GetCtrlIDFromItemNumber(m_CtrlType, nItemNumber);
}

CString CTSYCtrlBase::GetConstantName() const
{
    return FormatCtrlPattern(GetCtrlTypeConstantPattern(m_CtrlType), GetItemNumber());
}

const CStyleData* CTSYCtrlBase::GetScreenStyle() const
{
    return m_pScreen ? &m_pScreen->m_StyleData : nullptr;
}

CRect CTSYCtrlBase::GetScreenRect() const
{
    return m_pScreen ? m_pScreen->GetScreenRect() : CRect();
}

CRect CTSYCtrlBase::GetCanvasRect(CPoint ptOrigin) const
{
    CRect rect(m_Rect);
    rect.OffsetRect(m_ptCanvasOffset);
    rect.OffsetRect(ptOrigin);
    return rect;
}

void CTSYCtrlBase::SetRect(const CRect& rect, CPoint ptOrigin)
{
    m_Rect = rect;
    if (ICtrlWindow* pWnd = GetWnd(); pWnd && m_Visible)
        pWnd->Move(GetCanvasRect(ptOrigin), true);
    if (m_pScreen)
        m_pScreen->OnCtrlRectChanged(this);
}

void CTSYCtrlBase::SetCanvasRect(const CRect& rcCanvas, CPoint ptOrigin)
{
    m_Rect = rcCanvas;
    m_Rect.OffsetRect(-m_ptCanvasOffset.x, -m_ptCanvasOffset.y);
    if (ICtrlWindow* pWnd = GetWnd(); pWnd && m_Visible) {
        CRect rcWnd(rcCanvas);
        rcWnd.OffsetRect(-ptOrigin.x, -ptOrigin.y);
        pWnd->Move(rcWnd, true);
    }
    if (m_pScreen)
        m_pScreen->OnCtrlRectChanged(this);
}

BOOL CTSYCtrlBase::ClampRectValues(int& nLeft, int& nTop, int& nWidth, int& nHeight) const
{
    const CRect rcScreen = GetScreenRect();
    if (rcScreen.IsRectNull())
        return FALSE;
    bool bChanged = nLeft < rcScreen.left || nTop < rcScreen.top;
    int x = std::max<int>(nLeft, rcScreen.left);
    if (rcScreen.right < x + nWidth) {
        x = rcScreen.right - nWidth;
        if (x < rcScreen.left) {
            x = rcScreen.left;
            nWidth = rcScreen.Width();
        }
        bChanged = true;
    }
    int y = std::max<int>(nTop, rcScreen.top);
    if (rcScreen.bottom < y + nHeight) {
        y = rcScreen.bottom - nHeight;
        if (y < rcScreen.top) {
            y = rcScreen.top;
            nHeight = rcScreen.Height();
        }
        bChanged = true;
    }
    nLeft = x;
    nTop = y;
    return bChanged;
}

BOOL CTSYCtrlBase::ClampToScreenArea(CPoint ptOrigin)
{
    if (GetScreenRect().IsRectNull())
        return FALSE;
    const CRect rc = GetCanvasRect(CPoint(0, 0));
    int nLeft = rc.left, nTop = rc.top, nWidth = rc.Width(), nHeight = rc.Height();
    const BOOL bChanged = ClampRectValues(nLeft, nTop, nWidth, nHeight);
    SetCanvasRect(CRect(nLeft, nTop, nLeft + nWidth, nTop + nHeight), ptOrigin);
    return bChanged;
}

void CTSYCtrlBase::SendCtrlMessage(CScreenCtrlMsg* pMsg)
{
    if (!m_pScreen || !pMsg)
        return;
    if (ICanvas* pCanvas = m_pScreen->GetCanvasWnd())
        pCanvas->OnCtrlMessage(*pMsg);
    m_pScreen->OnCtrlMessage(pMsg);
}

void CTSYCtrlBase::MoveFocus(BOOL bPrevious, ICtrlWindow* pFromWnd)
{
    if (m_pScreen)
        m_pScreen->MoveFocusToNextControl(pFromWnd, bPrevious);
}

void CTSYCtrlBase::FocusNextRadio(UINT nKey, ICtrlWindow* pFromWnd)
{
    if (m_pScreen)
        m_pScreen->MoveRadioSelection(nKey, pFromWnd);
}

const CVLFont& CTSYCtrlBase::GetFont(CTSYScreenBase* pScreen)
{
    if (!m_Font) {
        CTSYScreenBase* pStyleScreen = pScreen ? pScreen : m_pScreen;
        m_Font = MakeFont(pStyleScreen ? &pStyleScreen->m_StyleData : nullptr);
    }
    return *m_Font;
}

CVLFont CTSYCtrlBase::MakeFont(const CStyleData* pStyle) const
{
    return MakeCtrlFont(pStyle);
}

bool CTSYCtrlBase::IsMnemonicOf(const CString& strText, UINT nKey)
{
    CString strUpper(strText);
    strUpper.MakeUpper();
    const char chKey = static_cast<char>(nKey);
    for (int p = strUpper.Find(chKey); p >= 0; p = strUpper.Find(chKey, p + 1)) {
        if (p == 0)
            return false;  // a text that begins with the key ends the search
        if (strUpper[p - 1] == '&' && (p == 1 || strUpper[p - 2] != '&'))
            return true;
        if (p + 1 >= strUpper.GetLength())
            break;
    }
    return false;
}

BOOL CTSYCtrlBase::AttachToScreen(CTSYScreenBase* pScreen, CPoint ptCanvasOffset)
{
    m_pScreen = pScreen;
    m_ptCanvasOffset = ptCanvasOffset;
    return pScreen != nullptr;
}

BOOL CTSYCtrlBase::CreateWindowFromSpec(ICanvas* pParent, SCtrlWindowSpec& spec)
{
    if (!pParent)
        return FALSE;
    spec.pModel = this;
    spec.bDesignMode = m_DesignMode != FALSE;
    if (const CStyleData* pStyle = GetScreenStyle(); pStyle && pStyle->m_CstClrs)
        spec.pCustomColors = pStyle;
    m_pWnd = pParent->CreateCtrlWindow(spec);
    if (!m_pWnd)
        return FALSE;
    m_pWnd->SetFont(GetFont(m_pScreen));
    return TRUE;
}

void CTSYCtrlBase::DestroyWndObject()
{
    if (m_pWnd && m_pWnd->IsLive()) {
        m_pWnd->Show(false);
        m_pWnd->Destroy();
    }
    m_pWnd.reset();
    m_Font.reset();
}

BOOL CTSYCtrlBase::ClickOnMnemonic(UINT nKey)
{
    ICtrlWindow* pWnd = GetWnd();
    if (!pWnd || !m_Visible || !m_Enabled || !IsMnemonicOf(pWnd->GetText(), nKey))
        return FALSE;
    pWnd->PostClick();
    return TRUE;
}
