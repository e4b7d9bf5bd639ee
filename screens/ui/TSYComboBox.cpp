/*
 * Adapts the toolkit's combo box to the list operations the controls use, and reports typing and
 * choosing to the model as two separate messages. Item methods check the index first, so a bad one
 * yields an empty text, 0 or -1, or changes nothing. Both event handlers skip their event before
 * sending, so the toolkit's own processing goes on.
 */
#include "screens/ui/TSYComboBox.h"

#include "screens/CtrlWindowMessages.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/StyleData.h"

#include "platform/win32/WindowStyles.h"

namespace {

long MakeComboStyle(DWORD dwStyle)
{
    // CBS_DROPDOWNLIST (3) contains the bit of CBS_DROPDOWN (2), so all its bits are compared;
    // testing for any of them would make an editable box read-only.
    long nStyle = (dwStyle & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST ? wxCB_READONLY : wxCB_DROPDOWN;
    if (dwStyle & CBS_SORT)
        nStyle |= wxCB_SORT;
    return nStyle;
}

}  // namespace

CTSYComboBox::CTSYComboBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxString(), wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), -1), 0, nullptr, MakeComboStyle(spec.dwStyle))
{
    if (const CStyleData* pColors = GetCustomColors()) {
        SetForegroundColour(ToWxColour(pColors->m_CTEXT));
        SetBackgroundColour(ToWxColour(pColors->m_CBG));
    }
    Bind(wxEVT_TEXT, &CTSYComboBox::OnTextChanged, this);
    Bind(wxEVT_COMBOBOX, &CTSYComboBox::OnSelected, this);
    Bind(wxEVT_KEY_DOWN, &CTSYComboBox::OnKeyDown, this);
    BindDesignForwarding(CTRL_FORWARD_BOTH_BUTTONS);
}

int CTSYComboBox::InsertItem(int nIndex, const CString& strText)
{
    // In a sorted list the order decides the place, so the index is ignored; an index that is no
    // item, such as -1, adds the text instead.
    if (IsSorted() || !IsItem(nIndex))
        return AddItem(strText);
    return Insert(ToWx(strText), static_cast<unsigned>(nIndex));
}

int CTSYComboBox::DeleteItem(int nIndex)
{
    if (!IsItem(nIndex))
        return -1;
    Delete(static_cast<unsigned>(nIndex));
    // Returns how many items remain: deleting one of three gives 2.
    return GetItemCount();
}

CString CTSYComboBox::GetItemText(int nIndex) const
{
    return IsItem(nIndex) ? FromWx(GetString(static_cast<unsigned>(nIndex))) : CString();
}

void CTSYComboBox::SetItemText(int nIndex, const CString& strText)
{
    if (IsItem(nIndex))
        SetString(static_cast<unsigned>(nIndex), ToWx(strText));
}

DWORD_PTR CTSYComboBox::GetItemData(int nIndex) const
{
    // Until some item has been given data the toolkit holds none to read, so the answer is 0.
    if (!IsItem(nIndex) || !HasClientUntypedData())
        return 0;
    return reinterpret_cast<DWORD_PTR>(GetClientData(static_cast<unsigned>(nIndex)));
}

void CTSYComboBox::SetItemData(int nIndex, DWORD_PTR dwData)
{
    if (IsItem(nIndex))
        SetClientData(static_cast<unsigned>(nIndex), reinterpret_cast<void*>(dwData));
}

int CTSYComboBox::FindStringExact(int nStart, const CString& strText) const
{
    const int nCount = GetItemCount();
    for (int i = 1; i <= nCount; ++i) {
        // The search starts after nStart, wraps round and tries nStart itself last: with 3 items
        // and nStart 1 the order is 2, 0, 1. An nStart of -1 begins at item 0, and adding nCount
        // keeps a negative remainder in range. An empty list never gets here, so there is no
        // division by zero.
        const int nIndex = ((nStart + i) % nCount + nCount) % nCount;
        if (GetItemText(nIndex).CompareNoCase(strText) == 0)
            return nIndex;
    }
    return -1;
}

void CTSYComboBox::SetCurSel(int nIndex)
{
    // An index that is no item clears the selection.
    wxComboBox::SetSelection(IsItem(nIndex) ? nIndex : wxNOT_FOUND);
}

void CTSYComboBox::OnTextChanged(wxCommandEvent& event)
{
    event.Skip();
    // The toolkit also reports the text of a chosen item as typed; only typing is a text change.
    if (GetSelection() != wxNOT_FOUND && GetValue() == GetString(static_cast<unsigned>(GetSelection())))
        return;
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendText(*pModel, CTRLMSG_TEXT_CHANGED, FromWx(GetValue()));
}

void CTSYComboBox::OnSelected(wxCommandEvent& event)
{
    event.Skip();
    if (CTSYCtrlBase* pModel = GetModel())
        CCtrlWindowMessages::SendComboSelection(*pModel, GetSelection(), GetItemText(GetSelection()));
}

void CTSYComboBox::OnKeyDown(wxKeyEvent& event)
{
    // Keys that PassTab does not take are skipped, so the box still handles typing and the arrow
    // keys itself.
    if (!PassTab(event))
        event.Skip();
}
