#include "screens/TSYCtrlComboBox.h"

#include "project/StaticLanguageManager.h"
#include "screens/ItemLines.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenBase.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYCtrlComboBox, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
constexpr const char* kValueSeparator = ";;";
}  // namespace

CTSYCtrlComboBox::CTSYCtrlComboBox()
{
    m_CtrlType = CTRL_TYPE_COMBO_BOX;
}

CTSYCtrlComboBox::~CTSYCtrlComboBox()
{
    DestroyWnd();
}

void CTSYCtrlComboBox::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_Sorted << m_ShowShortcutFolders << m_PerUser << m_Variable << m_Lines << m_ComboType;
    else
        ar >> nVersion >> m_Sorted >> m_ShowShortcutFolders >> m_PerUser >> m_Variable >> m_Lines >> m_ComboType;
}

BOOL CTSYCtrlComboBox::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "Sorted", m_Sorted);
    XmlReadIntElem(doc, "ShowShortcutFolders", m_ShowShortcutFolders);
    XmlReadIntElem(doc, "PerUser", m_PerUser);
    XmlReadStringElem(doc, "Variable", m_Variable);
    XmlReadIntElem(doc, "Lines", m_Lines);
    XmlReadIntElem(doc, "ComboType", m_ComboType);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlComboBox::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "Sorted", m_Sorted);
    XmlAddIntElem(doc, "ShowShortcutFolders", m_ShowShortcutFolders);
    XmlAddIntElem(doc, "PerUser", m_PerUser);
    XmlAddStringElem(doc, "Variable", m_Variable);
    XmlAddIntElem(doc, "Lines", m_Lines);
    XmlAddIntElem(doc, "ComboType", m_ComboType);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlComboBox::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    m_Values.clear();
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    SCtrlWindowSpec spec;
    spec.nKind = CTRL_WND_COMBO_BOX;
    spec.dwStyle = WS_CHILD | WS_VSCROLL | WS_TABSTOP | (m_Sorted ? CBS_SORT : 0) |
        (m_ComboType == 1 ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    SetEnabled(m_Enabled);
    FillWindow();
    SelectInitialItem();
    m_pWnd->SetDropDownLines(m_Lines);
    m_pWnd->ClearEditSelection();
    return TRUE;
}

void CTSYCtrlComboBox::FillWindow()
{
    for (const CString& strEntry : m_Items) {
        const int nSeparator = strEntry.Find(kValueSeparator);
        const int nIndex = m_pWnd->AddItem(nSeparator < 0 ? strEntry : strEntry.Left(nSeparator));
        if (nSeparator < 0 || nIndex < 0)
            continue;
        // Item data counts values from 1: 0 means no value.
        m_Values.push_back(strEntry.Mid(nSeparator + 2));
        m_pWnd->SetItemData(nIndex, m_Values.size());
    }
}

void CTSYCtrlComboBox::SelectInitialItem()
{
    if (m_strText.IsEmpty()) {
        m_pWnd->SetCurSel(std::max(m_nSelection - 1, 0));
        return;
    }
    // The search starts after the first item: a later equal item wins over the first.
    int nIndex = m_pWnd->FindStringExact(0, m_strText);
    if (nIndex < 0)
        nIndex = m_pWnd->AddItem(m_strText);
    m_pWnd->SetCurSel(nIndex);
}

void CTSYCtrlComboBox::DestroyWnd()
{
    if (const ICtrlWindow* pWnd = GetWnd()) {
        m_Items.clear();
        for (int i = 0; i < pWnd->GetItemCount(); ++i) {
            CString strEntry = pWnd->GetItemText(i);
            const DWORD_PTR nData = pWnd->GetItemData(i);
            if (nData != 0 && nData <= m_Values.size())
                strEntry += kValueSeparator + m_Values[nData - 1];
            m_Items.push_back(strEntry);
        }
    }
    DestroyWndObject();
}

CString CTSYCtrlComboBox::GetItemsMessageID() const
{
    return FormatCtrlPattern("IDS_CTRL_COMBOBOX_%02d_ITEMS", GetItemNumber());
}

void CTSYCtrlComboBox::UpdateTexts(CStaticLanguageManager& languages)
{
    CTSYCtrlBase::UpdateTexts(languages);
    SetItemsText(ExpandCtrlText(languages.GetMessageText(GetItemsMessageID())));
}

void CTSYCtrlComboBox::SetText(const CString& strText)
{
    m_strText = strText;
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetText(strText);
}

void CTSYCtrlComboBox::AddMessageIDs(CTSYScreenBase* pScreen)
{
    CTSYCtrlBase::AddMessageIDs(pScreen);
    if (pScreen)
        pScreen->AddMessageID(GetItemsMessageID(), CString());
}

void CTSYCtrlComboBox::RemoveMessageIDs(CTSYScreenBase* pScreen)
{
    if (!pScreen)
        return;
    CTSYCtrlBase::RemoveMessageIDs(pScreen);
    pScreen->RemoveMessageID(GetItemsMessageID());
}

void CTSYCtrlComboBox::SetItemsText(const CString& strText)
{
    m_Items = SplitItemLines(strText);
    if (m_Sorted)
        SortItemsByBytes(m_Items);
}

CString CTSYCtrlComboBox::GetText(BOOL bSelectedItem) const
{
    const ICtrlWindow* pWnd = GetWnd();
    if (!pWnd)
        return m_strText;
    if (const int nSel = pWnd->GetCurSel(); bSelectedItem && nSel >= 0)
        return pWnd->GetItemText(nSel);
    return pWnd->GetText();
}

int CTSYCtrlComboBox::GetCurSel()
{
    const ICtrlWindow* pWnd = GetWnd();
    if (!pWnd)
        return m_nSelection;
    const int nSel = pWnd->GetCurSel();
    if (nSel < 0)
        return -1;
    m_nSelection = nSel + 1;
    return m_nSelection;
}

void CTSYCtrlComboBox::SetCurSel(int nIndex)
{
    m_nSelection = nIndex;
    m_strText.Empty();
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->SetCurSel(nIndex < 0 ? -1 : std::max(nIndex - 1, 0));
}

int CTSYCtrlComboBox::AddString(const CString& strText)
{
    ICtrlWindow* pWnd = GetWnd();
    const int nIndex = pWnd ? pWnd->AddItem(strText) : -1;
    return nIndex < 0 ? -1 : nIndex + 1;
}

int CTSYCtrlComboBox::InsertString(int nIndex, const CString& strText)
{
    ICtrlWindow* pWnd = GetWnd();
    if (!pWnd)
        return -1;
    const int nNew = pWnd->InsertItem(nIndex < 0 ? -1 : std::max(nIndex - 1, 0), strText);
    return nNew < 0 ? -1 : nNew + 1;
}

void CTSYCtrlComboBox::ResetContent()
{
    if (ICtrlWindow* pWnd = GetWnd())
        pWnd->ResetContent();
}
