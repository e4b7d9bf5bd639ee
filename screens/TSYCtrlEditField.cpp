#include "screens/TSYCtrlEditField.h"

#include "project/StaticLanguageManager.h"
#include "screens/CtrlFieldTable.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

IMPLEMENT_SERIAL(CTSYCtrlEditField, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr std::int32_t kVersion = 1;

// The numeric fields in the order of both forms; Variable follows them.
constexpr SCtrlIntField<CTSYCtrlEditField> kIntFields[] = {
    {"TextAlign", &CTSYCtrlEditField::m_TextAlign},
    {"VertScroll", &CTSYCtrlEditField::m_VertScroll},
    {"HorizScroll", &CTSYCtrlEditField::m_HorizScroll},
    {"RTLReadingOrder", &CTSYCtrlEditField::m_RTLReadingOrder},
    {"Style", &CTSYCtrlEditField::m_Style},
    {"Mode", &CTSYCtrlEditField::m_Mode},
    {"MaskReturnMode", &CTSYCtrlEditField::m_MaskReturnMode},
    {"ReadOnly", &CTSYCtrlEditField::m_ReadOnly},
    {"StartNewRow", &CTSYCtrlEditField::m_StartNewRow},
    {"SizeColumns", &CTSYCtrlEditField::m_SizeColumns},
};

constexpr const char* kMaskPattern = "IDS_CTRL_EDIT_MASK_%.2d";
constexpr const char* kPlaceholderPattern = "IDS_CTRL_EDIT_MASK_PLACE_HOLDER_%.2d";

}  // namespace

CTSYCtrlEditField::CTSYCtrlEditField()
{
    m_CtrlType = CTRL_TYPE_EDIT_FIELD;
}

CTSYCtrlEditField::~CTSYCtrlEditField()
{
    DestroyWnd();
}

void CTSYCtrlEditField::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion;
    else
        ar >> nVersion;
    SerializeCtrlFields(ar, *this, kIntFields, m_Variable);
}

BOOL CTSYCtrlEditField::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    ReadCtrlFieldsXML(doc, *this, kIntFields, m_Variable);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlEditField::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    WriteCtrlFieldsXML(doc, *this, kIntFields, m_Variable);
    XmlLeaveElem(doc);
    return TRUE;
}

void CTSYCtrlEditField::SetEnabled(BOOL bEnabled)
{
    CTSYCtrlBase::SetEnabled(bEnabled);
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetReadOnly(!bEnabled);
}

DWORD CTSYCtrlEditField::MakeStyle() const
{
    DWORD dwStyle = WS_CHILD | WS_TABSTOP;
    if (m_Style == 1) {
        dwStyle |= ES_MULTILINE;
        if (m_VertScroll)
            dwStyle |= WS_VSCROLL | ES_AUTOVSCROLL;
        if (m_HorizScroll)
            dwStyle |= WS_HSCROLL;
    } else {
        dwStyle |= ES_AUTOHSCROLL;
        if (m_Mode == 1)
            dwStyle |= ES_PASSWORD;
    }
    if (m_TextAlign == 1)
        dwStyle |= ES_CENTER;
    else if (m_TextAlign == 2)
        dwStyle |= ES_RIGHT;
    if (!m_Enabled)
        dwStyle |= WS_DISABLED | ES_READONLY;
    return dwStyle;
}

BOOL CTSYCtrlEditField::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset) || !pParent)
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_EDIT;
    spec.dwStyle = MakeStyle();
    spec.dwExStyle = WS_EX_CLIENTEDGE | (m_RTLReadingOrder ? WS_EX_RTLREADING : 0);
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    spec.strText = "Scrolling";
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    if (m_Mode == 2)
        m_pWnd->SetMask(m_strPlaceholder.IsEmpty() ? ' ' : m_strPlaceholder[0], m_strMask, m_strText);
    else
        m_pWnd->SetText(m_strText);
    return TRUE;
}

void CTSYCtrlEditField::DestroyWnd()
{
    DestroyWndObject();
}

CString CTSYCtrlEditField::GetMaskMessageID() const
{
    return FormatCtrlPattern(kMaskPattern, GetItemNumber());
}

CString CTSYCtrlEditField::GetPlaceholderMessageID() const
{
    return FormatCtrlPattern(kPlaceholderPattern, GetItemNumber());
}

void CTSYCtrlEditField::UpdateTexts(CStaticLanguageManager& languages)
{
    CTSYCtrlBase::UpdateTexts(languages);
    m_strMask = ExpandCtrlText(languages.GetMessageText(GetMaskMessageID()));
    m_strPlaceholder = ExpandCtrlText(languages.GetMessageText(GetPlaceholderMessageID()));
}

void CTSYCtrlEditField::SetText(const CString& strText)
{
    m_strText = strText;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetText(strText);
}

void CTSYCtrlEditField::AddMessageIDs(CTSYScreenBase* pScreen)
{
    CTSYCtrlBase::AddMessageIDs(pScreen);
    if (!pScreen)
        return;
    pScreen->AddMessageID(GetMaskMessageID(), CString());
    pScreen->AddMessageID(GetPlaceholderMessageID(), " ");
}

void CTSYCtrlEditField::RemoveMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    CTSYCtrlBase::RemoveMessageIDs(pScreen);
    pScreen->RemoveMessageID(GetMaskMessageID());
    pScreen->RemoveMessageID(GetPlaceholderMessageID());
}

CString CTSYCtrlEditField::GetText() const
{
    const ICtrlWindow* pWnd = GetWnd();
    return pWnd ? pWnd->GetText() : m_strText;
}

void CTSYCtrlEditField::SetSel(int nStart, int nEnd, BOOL bNoScroll)
{
    if (ICtrlWindow* pWnd = GetWnd()) {
        pWnd->SetFocus();
        pWnd->SetSelection(nStart, nEnd, bNoScroll != FALSE);
    }
}
