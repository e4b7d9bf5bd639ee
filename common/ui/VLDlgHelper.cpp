/*
 * Finds a control by id, switches it and reports its earlier state.
 */
#include "common/ui/VLDlgHelper.h"

#include <wx/window.h>

BOOL CVLDlgHelper::EnableDlgItem(wxWindow* pDialog, int nId, BOOL bEnable)
{
    wxWindow* pItem = pDialog ? pDialog->FindWindow(nId) : nullptr;
    if (!pItem)
        return FALSE;
    // Must be read before Enable; IsThisEnabled ignores a disabled parent.
    const BOOL bWasDisabled = pItem->IsThisEnabled() ? FALSE : TRUE;
    pItem->Enable(bEnable != FALSE);
    return bWasDisabled;
}
