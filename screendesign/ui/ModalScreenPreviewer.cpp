/*
 * Lends the screens to a controller that lives only as long as the call.
 */
#include "screendesign/ui/ModalScreenPreviewer.h"

#include "screens/ui/ScreenController.h"

#include <wx/window.h>

void CModalScreenPreviewer::Run(CObList& screens, void* pParentWindow)
{
    CScreenController controller;
    controller.Run(screens, static_cast<wxWindow*>(pParentWindow), CString(), FALSE);
}
