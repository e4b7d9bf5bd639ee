/*
 * Adapts a wx list box type, TList, to the item operations that the models call. Calls from the
 * model pass an index check and go to the wx control; user input comes back through the handlers
 * bound in the constructor, which report to the model while it is still attached. Those handlers
 * skip their events, apart from a Tab taken by the screen, so the list keeps its normal behaviour.
 */
#pragma once
// The item operations of the list windows over a wx list box: items counted from 0, item data kept as the
// item's client data. A released left button over an item tells the screen (110 with the item's details),
// a change of the selection too (130). Sorted lists insert in order.

#include "screens/CtrlWindowMessages.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/StyleData.h"
#include "screens/TSYCtrlListBox.h"
#include "screens/ui/CtrlWindowBase.h"

#include "platform/win32/WindowStyles.h"

template <typename TList>
class CListWindowBase : public CCtrlWindowBase<TList> {
    using Base = CCtrlWindowBase<TList>;

public:
    int GetItemCount() const override { return static_cast<int>(TList::GetCount()); }
    int AddItem(const CString& strText) override { return TList::Append(ToWx(strText)); }
    int InsertItem(int nIndex, const CString& strText) override
    {
        // A sorted wx list refuses an insert position. With 3 items, index 3 still inserts at the
        // end, while -1 or 4 falls back to AddItem.
        if (TList::IsSorted() || nIndex < 0 || nIndex > GetItemCount())
            return AddItem(strText);
        return TList::Insert(ToWx(strText), static_cast<unsigned>(nIndex));
    }
    int DeleteItem(int nIndex) override
    {
        if (!IsItem(nIndex))
            return -1;
        TList::Delete(static_cast<unsigned>(nIndex));
        // The result is the number of items left, so deleting one of 3 gives 2; -1 means there was
        // no such item.
        return GetItemCount();
    }
    void ResetContent() override { TList::Clear(); }
    CString GetItemText(int nIndex) const override
    {
        return IsItem(nIndex) ? FromWx(TList::GetString(static_cast<unsigned>(nIndex))) : CString();
    }
    void SetItemText(int nIndex, const CString& strText) override
    {
        if (IsItem(nIndex))
            TList::SetString(static_cast<unsigned>(nIndex), ToWx(strText));
    }
    DWORD_PTR GetItemData(int nIndex) const override
    {
        // wx asserts when data is read from a list that never had any, so such an item reads as 0.
        if (!IsItem(nIndex) || !TList::HasClientUntypedData())
            return 0;
        return reinterpret_cast<DWORD_PTR>(TList::GetClientData(static_cast<unsigned>(nIndex)));
    }
    void SetItemData(int nIndex, DWORD_PTR dwData) override
    {
        if (IsItem(nIndex))
            TList::SetClientData(static_cast<unsigned>(nIndex), reinterpret_cast<void*>(dwData));
    }
    int GetCurSel() const override { return TList::GetSelection(); }
    void SetCurSel(int nIndex) override
    {
        // An index outside the list, such as -1, clears the selection.
        if (IsItem(nIndex))
            TList::SetSelection(nIndex);
        else
            TList::DeselectAll();
    }
    bool GetItemSelected(int nIndex) const override { return IsItem(nIndex) && TList::IsSelected(nIndex); }
    void SetItemSelected(int nIndex, bool bSelected) override
    {
        if (IsItem(nIndex))
            TList::SetSelection(nIndex, bSelected);
    }
    void SetRedraw(bool bRedraw) override
    {
        // wx counts its freezes, so two calls with false need two with true. A surplus true is
        // ignored here, as wx asserts on a Thaw without a Freeze.
        if (!bRedraw)
            TList::Freeze();
        else if (TList::IsFrozen())
            TList::Thaw();
    }

protected:
    CListWindowBase(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
        : Base(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
               wxSize(spec.rect.Width(), spec.rect.Height()), 0, nullptr, MakeListStyle(spec.dwStyle))
    {
        if (const CStyleData* pColors = Base::GetCustomColors()) {
            TList::SetForegroundColour(ToWxColour(pColors->m_CTEXT));
            TList::SetBackgroundColour(ToWxColour(pColors->m_CBG));
        }
        // wx tries the handler bound last first, so these come before the design forwarding. In
        // design mode that one keeps the left button events, and OnLeftUp is not reached; in the
        // opposite order the screen would get an item click as well.
        TList::Bind(wxEVT_LEFT_UP, &CListWindowBase::OnLeftUp, this);
        TList::Bind(wxEVT_LISTBOX, &CListWindowBase::OnSelectionChanged, this);
        TList::Bind(wxEVT_KEY_DOWN, &CListWindowBase::OnKeyDown, this);
        // The right button reaches a list box even in design mode.
        Base::BindDesignForwarding(CTRL_FORWARD_LEFT_BUTTON);
    }

    bool IsItem(int nIndex) const { return nIndex >= 0 && nIndex < GetItemCount(); }

private:
    static long MakeListStyle(DWORD dwStyle)
    {
        long nStyle = wxLB_NEEDED_SB | wxLB_HSCROLL;
        if (dwStyle & LBS_SORT)
            nStyle |= wxLB_SORT;
        nStyle |= (dwStyle & LBS_EXTENDEDSEL) ? wxLB_EXTENDED : wxLB_SINGLE;
        return nStyle;
    }

    void OnLeftUp(wxMouseEvent& event)
    {
        event.Skip();
        auto* pModel = dynamic_cast<CTSYCtrlListBox*>(Base::GetModel());
        // Below the last item this gives wxNOT_FOUND, -1, which IsItem rejects.
        const int nIndex = TList::HitTest(event.GetPosition());
        // The window may be cut off from its model or lose items before the deferred call runs, so
        // both are checked again; the captured model pointer is used only while the window is
        // live.
        if (pModel && IsItem(nIndex))
            Base::CallAfter([this, pModel, nIndex] {
                // After the list took the click, so the details hold its new selection and checks.
                if (Base::IsLive() && IsItem(nIndex))
                    pModel->SendItemClick(nIndex, CTRLMSG_CLICK);
            });
    }

    // wx sends this event for the user's changes, not for SetCurSel or SetItemSelected, so the
    // model's own calls do not echo back.
    void OnSelectionChanged(wxCommandEvent& event)
    {
        event.Skip();
        if (CTSYCtrlBase* pModel = Base::GetModel())
            CCtrlWindowMessages::SendSelectionChanged(*pModel);
    }

    void OnKeyDown(wxKeyEvent& event)
    {
        if (!Base::PassTab(event))
            event.Skip();
    }
};
