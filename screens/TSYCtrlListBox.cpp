#include "screens/TSYCtrlListBox.h"

#include "project/StaticLanguageManager.h"
#include "screens/ItemLines.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenText.h"
#include "screens/TSYScreenBase.h"

#include "common/TextFunctions.h"
#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYCtrlListBox, CTSYCtrlBase, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr std::int32_t kVersion = 1;
}

CTSYCtrlListBox::CTSYCtrlListBox()
{
    m_CtrlType = CTRL_TYPE_LIST_BOX;
}

CTSYCtrlListBox::~CTSYCtrlListBox()
{
    DestroyWnd();
}

void CTSYCtrlListBox::Serialize(CArchive& ar)
{
    CTSYCtrlBase::Serialize(ar);
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_Sorted << m_ListType << m_MultiSelect;
    else
        ar >> nVersion >> m_Sorted >> m_ListType >> m_MultiSelect;
}

BOOL CTSYCtrlListBox::ReadXML(CXMLDocument& doc)
{
    if (!CTSYCtrlBase::ReadXML(doc))
        return FALSE;
    XmlReadIntElem(doc, "Sorted", m_Sorted);
    XmlReadIntElem(doc, "ListType", m_ListType);
    XmlReadIntElem(doc, "MultiSelect", m_MultiSelect);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlListBox::WriteXML(CXMLDocument& doc, BOOL bWithRect) const
{
    if (!CTSYCtrlBase::WriteXML(doc, bWithRect))
        return FALSE;
    XmlAddIntElem(doc, "Sorted", m_Sorted);
    XmlAddIntElem(doc, "ListType", m_ListType);
    XmlAddIntElem(doc, "MultiSelect", m_MultiSelect);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CTSYCtrlListBox::CreateWnd(ICanvas* pParent, CTSYScreenBase* pScreen, CPoint ptCanvasOffset, CPoint ptOrigin)
{
    if (!AttachToScreen(pScreen, ptCanvasOffset))
        return FALSE;
    DestroyWnd();
    m_Values.clear();
    SCtrlWindowSpec spec;
    spec.nKind = IsCheckList() ? CTRL_WND_CHECK_LIST_BOX : CTRL_WND_LIST_BOX;
    spec.dwStyle = WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | LBS_NOTIFY |
        (IsCheckList() ? LBS_OWNERDRAWFIXED | LBS_HASSTRINGS : LBS_NOINTEGRALHEIGHT);
    if (m_Sorted)
        spec.dwStyle |= LBS_SORT;
    if (!m_Enabled)
        spec.dwStyle |= WS_DISABLED;
    if (m_MultiSelect)
        spec.dwStyle |= LBS_EXTENDEDSEL;
    spec.rect = GetCanvasRect(ptOrigin);
    spec.nID = m_ID;
    if (!CreateWindowFromSpec(pParent, spec))
        return FALSE;
    m_pWnd->SetRedraw(m_bRedraw != FALSE);
    if (IsCheckList())
        m_pWnd->SetUseTheme(spec.pCustomColors == nullptr);
    FillWindow(FALSE);
    return TRUE;
}

void CTSYCtrlListBox::DestroyWnd()
{
    if (const ICtrlWindow* pWnd = GetWnd()) {
        std::vector<CTSYListBoxItem> items;
        for (int i = 0; i < pWnd->GetItemCount(); ++i)
            items.push_back(GetItem(i + 1));
        m_Items = std::move(items);
    }
    DestroyWndObject();
}

void CTSYCtrlListBox::UpdateTexts(CStaticLanguageManager& languages)
{
    CTSYCtrlBase::UpdateTexts(languages);
    SetItemsText(ExpandCtrlText(languages.GetMessageText(GetMessageID())));
    FillWindow(TRUE);
}

void CTSYCtrlListBox::SetItemsText(const CString& strText)
{
    std::vector<CTSYListBoxItem> old = std::move(m_Items);
    std::vector<CString> lines = SplitItemLines(strText);
    if (m_Sorted)
        SortItemsByBytes(lines);
    m_Items.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        CTSYListBoxItem item(lines[i]);
        if (i < old.size()) {
            item.m_bSelected = old[i].m_bSelected;
            item.m_bChecked = old[i].m_bChecked;
        }
        m_Items.push_back(item);
    }
}

void CTSYCtrlListBox::ApplyItemState(int nIndex, const CTSYListBoxItem& item)
{
    if (m_MultiSelect)
        m_pWnd->SetItemSelected(nIndex, item.m_bSelected != FALSE);
    else if (item.m_bSelected)
        m_pWnd->SetCurSel(nIndex);
    if (IsCheckList())
        m_pWnd->SetItemCheck(nIndex, item.m_bChecked);
}

void CTSYCtrlListBox::FillWindow(BOOL bReset)
{
    if (!GetWnd())
        return;
    if (bReset)
        m_pWnd->ResetContent();
    for (size_t i = 0; i < m_Items.size(); ++i) {
        const CTSYListBoxItem& item = m_Items[i];
        const int nIndex = m_pWnd->InsertItem(static_cast<int>(i), item.m_strText);
        if (nIndex < 0)
            continue;
        m_pWnd->SetItemData(nIndex, item.m_strValue.IsEmpty() ? 0 : AddValue(item.m_strValue));
        ApplyItemState(nIndex, item);
    }
    m_pWnd->UpdateHorizontalExtent();
}

int CTSYCtrlListBox::AddValue(const CString& strValue)
{
    m_Values.push_back(strValue);
    return static_cast<int>(m_Values.size());  // item data counts values from 1: 0 means no value
}

CString CTSYCtrlListBox::FindValue(DWORD_PTR nData) const
{
    return nData != 0 && nData <= m_Values.size() ? m_Values[nData - 1] : CString();
}

int CTSYCtrlListBox::ToIndex(int nPosition, int nCount) const
{
    const int nIndex = nPosition == -1 ? nCount - 1 : nPosition - 1;
    return nIndex >= 0 && nIndex < nCount ? nIndex : -1;
}

int CTSYCtrlListBox::GetCount() const
{
    const ICtrlWindow* pWnd = GetWnd();
    return pWnd ? pWnd->GetItemCount() : static_cast<int>(m_Items.size());
}

int CTSYCtrlListBox::AddItem(const CString& strText)
{
    if (ICtrlWindow* pWnd = GetWnd()) {
        const int nIndex = pWnd->AddItem(strText);
        return nIndex < 0 ? -1 : nIndex + 1;
    }
    auto it = m_Items.end();
    if (m_Sorted)
        it = std::find_if(m_Items.begin(), m_Items.end(),
                          [&strText](const CTSYListBoxItem& item) { return item.m_strText.Compare(strText) > 0; });
    it = m_Items.insert(it, CTSYListBoxItem(strText));
    return static_cast<int>(it - m_Items.begin()) + 1;
}

int CTSYCtrlListBox::InsertItem(int nPosition, const CString& strText)
{
    if (ICtrlWindow* pWnd = GetWnd()) {
        const int nIndex = pWnd->InsertItem(nPosition == -1 ? -1 : nPosition - 1, strText);
        return nIndex < 0 ? -1 : nIndex + 1;
    }
    if (nPosition == -1) {
        m_Items.emplace_back(strText);
        return static_cast<int>(m_Items.size());
    }
    const int nIndex = ToIndex(nPosition, static_cast<int>(m_Items.size()));
    if (nIndex < 0)
        return -1;
    m_Items.insert(m_Items.begin() + nIndex, CTSYListBoxItem(strText));
    return nIndex + 1;
}

CTSYListBoxItem CTSYCtrlListBox::GetItem(int nPosition) const
{
    CTSYListBoxItem item;
    const int nIndex = ToIndex(nPosition, GetCount());
    if (nIndex < 0)
        return item;
    const ICtrlWindow* pWnd = GetWnd();
    if (!pWnd)
        return m_Items[static_cast<size_t>(nIndex)];
    item.m_strText = pWnd->GetItemText(nIndex);
    item.m_bSelected = pWnd->GetItemSelected(nIndex);
    item.m_bChecked = IsCheckList() ? pWnd->GetItemCheck(nIndex) : 0;
    item.m_strValue = FindValue(pWnd->GetItemData(nIndex));
    return item;
}

void CTSYCtrlListBox::SetItem(int nPosition, const CTSYListBoxItem& item, BOOL bKeepValue)
{
    const int nIndex = ToIndex(nPosition, GetCount());
    if (nIndex < 0)
        return;
    ICtrlWindow* pWnd = GetWnd();
    if (!pWnd) {
        m_Items[static_cast<size_t>(nIndex)] = item;
        return;
    }
    pWnd->SetItemText(nIndex, item.m_strText);
    if (!m_MultiSelect && !item.m_bSelected && pWnd->GetCurSel() == nIndex)
        pWnd->SetCurSel(-1);
    ApplyItemState(nIndex, item);
    if (bKeepValue)
        pWnd->SetItemData(nIndex, AddValue(item.m_strValue));
}

int CTSYCtrlListBox::DeleteItem(int nPosition)
{
    ICtrlWindow* pWnd = GetWnd();
    if (nPosition == -1) {
        if (!pWnd)
            m_Items.clear();
        while (pWnd && pWnd->GetItemCount() > 0)
            if (pWnd->DeleteItem(0) < 0)
                break;
        return 0;
    }
    const int nIndex = ToIndex(nPosition, GetCount());
    if (nIndex < 0)
        return -1;
    if (pWnd)
        return pWnd->DeleteItem(nIndex);
    m_Items.erase(m_Items.begin() + nIndex);
    return static_cast<int>(m_Items.size());
}

int CTSYCtrlListBox::FindItem(const CString& strPattern, int nStart) const
{
    const int nCount = GetCount();
    for (int nPosition = nStart == -1 ? 1 : nStart + 1; nPosition <= nCount; ++nPosition)
        if (WildcardMatch(GetItem(nPosition).m_strText, strPattern))
            return nPosition;
    return -1;
}

void CTSYCtrlListBox::ResetContent()
{
    if (ICtrlWindow* pWnd = GetWnd()) {
        pWnd->ResetContent();
        m_Items.clear();
    }
}

int CTSYCtrlListBox::GetSelectedCount() const
{
    std::vector<int> positions;
    GetSelected(positions);
    return static_cast<int>(positions.size());
}

void CTSYCtrlListBox::GetSelected(std::vector<int>& positions) const
{
    const int nCount = GetCount();
    for (int nPosition = 1; nPosition <= nCount; ++nPosition)
        if (GetItem(nPosition).m_bSelected)
            positions.push_back(nPosition);
}

void CTSYCtrlListBox::SetRedraw(BOOL bRedraw)
{
    m_bRedraw = bRedraw;
    if (ICtrlWindow* pWnd = GetWnd()) {
        pWnd->SetRedraw(bRedraw != FALSE);
        if (bRedraw)
            pWnd->Redraw();
    }
}

void CTSYCtrlListBox::SendItemClick(int nIndex, int nMsgID)
{
    const ICtrlWindow* pWnd = GetWnd();
    if (!m_pScreen || !pWnd)
        return;
    CScreenCtrlMsg msg(m_ID, nMsgID);
    msg.AddNumberDetail("Index", nIndex);
    msg.AddDetail(CTRLMSG_VALUE_TEXT, "Text", EscapeLuaString(pWnd->GetItemText(nIndex)));
    msg.AddBooleanDetail("Selected", pWnd->GetItemSelected(nIndex));
    msg.AddBooleanDetail("Checked", IsCheckList() && pWnd->GetItemCheck(nIndex) != 0);
    SendCtrlMessage(&msg);
}
