/*
 * Sizes an empty captioned dialog by its client area in dialog units, so its pixel size follows
 * the font and excludes the caption.
 */
#include "screendesign/ui/ScreenShotSampleDlg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "shell/ProgramPictures.h"

CScreenShotSampleDlg::CScreenShotSampleDlg(wxWindow* pParent, const wxString& strTitle)
    : wxDialog(pParent, wxID_ANY, strTitle, wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU)
{
    SetIcons(CProgramPictureLoader::LoadIcons(ICON_SCREEN_PICTURE));
    SetClientSize(ConvertDialogToPixels(wxSize(kWidthDialogUnits, kHeightDialogUnits)));
}
