/*
 * Replaces the toolkit's default item colours when GetCustomColors returns null.
 */
#include "screens/ui/TSYCheckListBox.h"

CTSYCheckListBox::CTSYCheckListBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec) : CListWindowBase(pCanvas, spec)
{
    if (!GetCustomColors()) {
        SetForegroundColour(*wxBLACK);
        SetBackgroundColour(*wxWHITE);
    }
}
