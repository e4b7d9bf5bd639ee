/*
 * Creates a sheet page with its title and translates edge anchors into sizer flags.
 */
#include "common/ui/VLResizePropPage.h"

CVLResizePropPage::CVLResizePropPage(wxWindow* pBook, const wxString& strTitle)
{
    Create(pBook, strTitle);
}

bool CVLResizePropPage::Create(wxWindow* pBook, const wxString& strTitle)
{
    m_strTitle = strTitle;
    return wxPanel::Create(pBook, wxID_ANY);
}

wxSizerFlags CVLResizePropPage::AnchorFlags(int nLeft, int nTop, int nRight, int nBottom)
{
    // Anchors 0, 0, 1, 1 give proportion 1 and Expand; 1, 1, 1, 1 give proportion 0 and Right.
    wxSizerFlags flags(nTop == ANCHOR_NEAR && nBottom == ANCHOR_FAR ? 1 : 0);
    if (nLeft == ANCHOR_NEAR && nRight == ANCHOR_FAR)
        flags.Expand();
    else if (nLeft == ANCHOR_FAR && nRight == ANCHOR_FAR)
        flags.Right();
    return flags;
}
