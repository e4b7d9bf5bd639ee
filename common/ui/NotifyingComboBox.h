#pragma once
// A drop-down list that tells its parent when the user chose an entry and when the list is about to
// open. Each notice is a command event from the list, its client data what the derived list names.

#include <wx/combobox.h>

class CNotifyingComboBox : public wxComboBox {
protected:
    /// An empty list whose choices send selChanged and whose opening sends dropDown to the parent.
    CNotifyingComboBox(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size, long nStyle,
                       wxEventType selChanged, wxEventType dropDown);

    /// Sends the notice to the parent, if there is one, with NotifyData() as its client data.
    void NotifyParent(wxEventType type);
    /// What the parent's notices carry, read as each one is sent.
    virtual void* NotifyData() = 0;
};
