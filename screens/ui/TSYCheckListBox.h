#pragma once
// The window of a list-box control with a check box in front of each item (Space toggles the selected
// item's check). Without the screen's colours its items are black on white.

#include "screens/ui/ListWindowBase.h"

#include <wx/checklst.h>

class CTSYCheckListBox : public CListWindowBase<wxCheckListBox> {
public:
    CTSYCheckListBox(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    int GetItemCheck(int nIndex) const override { return IsItem(nIndex) && IsChecked(static_cast<unsigned>(nIndex)); }
    void SetItemCheck(int nIndex, int nCheck) override
    {
        if (IsItem(nIndex))
            Check(static_cast<unsigned>(nIndex), nCheck != 0);
    }
};
