#pragma once
// Answers the modal dialog of a type that a handler is about to show: the answer runs once the
// dialog's own event loop runs, and presses its buttons as the user would.

#include "platform/ui/wx/tests/support/TopLevelSearch.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <functional>

/// The next event loop's turn finds the shown modal dialog of type T and hands it to the answer.
template <typename T>
void AnswerModal(std::function<void(T&)> answer)
{
    wxTheApp->CallAfter([answer] {
        if (T* pDialog = FindModal<T>())
            answer(*pDialog);
        else
            ADD_FAILURE() << "no modal dialog of the expected type";
    });
}

/// A click on the dialog's button of that id.
inline void PressButton(wxWindow& window, int nId)
{
    wxWindow* pButton = window.FindWindow(nId);
    wxCommandEvent click(wxEVT_BUTTON, nId);
    click.SetEventObject(pButton ? pButton : &window);
    (pButton ? pButton : &window)->ProcessWindowEvent(click);
}
