/*
 * Turns the combo box's own choice and drop-down events into command events of the types given to
 * the constructor, and has the parent handle each before returning.
 */
#include "common/ui/NotifyingComboBox.h"

CNotifyingComboBox::CNotifyingComboBox(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long nStyle, wxEventType selChanged, wxEventType dropDown)
    : wxComboBox(pParent, id, wxEmptyString, pos, size, 0, nullptr, nStyle)
{
    // The event is not skipped, so it stops here and the parent gets the notice instead.
    Bind(wxEVT_COMBOBOX, [this, selChanged](wxCommandEvent&) { NotifyParent(selChanged); });
    Bind(wxEVT_COMBOBOX_DROPDOWN, [this, dropDown](wxCommandEvent&) { NotifyParent(dropDown); });
}

void CNotifyingComboBox::NotifyParent(wxEventType type)
{
    wxWindow* pParent = GetParent();
    if (!pParent)
        return;
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    event.SetClientData(NotifyData());
    pParent->GetEventHandler()->ProcessEvent(event);
}
