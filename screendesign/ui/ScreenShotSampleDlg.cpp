#include "screendesign/ui/ScreenShotSampleDlg.h"

CScreenShotSampleDlg::CScreenShotSampleDlg(wxWindow* pParent, const wxString& strTitle)
    : wxDialog(pParent, wxID_ANY, strTitle, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU)
{
    SetClientSize(ConvertDialogToPixels(wxSize(kWidthDialogUnits, kHeightDialogUnits)));
}
