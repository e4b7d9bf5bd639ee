#pragma once
// The empty sample window with a title that the custom-screen editor pictures behind its canvas: a
// captioned window of 176 x 86 dialog units without controls.

#include <wx/dialog.h>

class CScreenShotSampleDlg : public wxDialog {
public:
    static constexpr int kWidthDialogUnits = 176;
    static constexpr int kHeightDialogUnits = 86;

    /// Created hidden, with the title ("Sample" unless given).
    explicit CScreenShotSampleDlg(wxWindow* pParent, const wxString& strTitle = "Sample");
};
