/*
 * Drives windows by handing them wx events or values directly, without the real pointer or
 * keyboard, and turns the event loop for work that comes later.
 */
#include "WindowInput.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gtest/gtest.h>

void SendButtonCommand(wxWindow& window, int nId)
{
    wxCommandEvent press(wxEVT_BUTTON, nId);
    // With no such child the source is null and the command is still sent, unlike in ClickButton.
    press.SetEventObject(window.FindWindow(nId));
    window.ProcessWindowEvent(press);
}

void ClickButton(wxWindow& window, int nId)
{
    wxWindow* pButton = window.FindWindow(nId);
    if (!pButton) {
        ADD_FAILURE() << "no button " << nId;
        // ADD_FAILURE records the failure but does not leave the function; the return keeps the
        // null pointer from being used.
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton);
    pButton->ProcessWindowEvent(click);
}

void TypeIn(wxWindow& window, int nId, const char* pszText)
{
    auto* pEdit = dynamic_cast<wxTextCtrl*>(window.FindWindow(nId));
    if (!pEdit) {
        ADD_FAILURE() << "no edit box " << nId;
        return;
    }
    pEdit->ChangeValue(pszText);
}

void RunPendingRounds(int nRounds)
{
    for (int i = 0; i < nRounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        // With true, a call made inside another yield returns quietly instead of raising a wx
        // check.
        wxTheApp->Yield(true);
    }
}

void YieldTurns(int nTurns, int nSleepMs)
{
    for (int i = 0; i < nTurns; ++i) {
        wxTheApp->Yield(true);
        if (nSleepMs > 0)
            wxMilliSleep(nSleepMs);
    }
}
