/*
 * Underlines the label once, at construction, so a later SetFont replaces it.
 */
#include "common/ui/VLStaticHyperlink.h"

CVLStaticHyperlink::CVLStaticHyperlink(wxWindow* pParent, wxWindowID nId, const wxString& strLabel)
    : wxStaticText(pParent, nId, strLabel)
{
    SetFont(GetFont().Underlined());
    Refresh();
}
