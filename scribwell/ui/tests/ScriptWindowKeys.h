#pragma once
// A key going down in a script window, as the control gets it from the keyboard.

#include "platform/win32/VirtualKeys.h"
#include "scribwell/ui/ScriptWindow.h"

inline void PressKey(CScriptWindow& window, UINT nKey, BYTE nModifiers)
{
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = CCodeSenseCtrl::ToWxKeyCode(nKey);
    event.SetControlDown((nModifiers & HOTKEYF_CONTROL) != 0);
    event.SetAltDown((nModifiers & HOTKEYF_ALT) != 0);
    event.SetShiftDown((nModifiers & HOTKEYF_SHIFT) != 0);
    event.SetEventObject(&window);
    window.ProcessWindowEvent(event);
}
