/*
 * Keeps the band free with a spacer of its height at the top of the dialog's sizer, while the
 * paint handler fills the same height in white. Create only remembers the first page; LayoutDialog
 * selects it, once the pages exist.
 */
#include "common/ui/VLTopBannerPropSheet.h"

#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

bool CVLTopBannerPropSheet::Create(wxWindow* pParent, const wxString& strCaption, int nFirstPage)
{
    m_nFirstPage = nFirstPage;
    if (!wxPropertySheetDialog::Create(pParent, wxID_ANY, strCaption))
        return false;
    Bind(wxEVT_PAINT, &CVLTopBannerPropSheet::OnPaint, this);
    return true;
}

void CVLTopBannerPropSheet::LayoutDialog(int nCentreFlags)
{
    m_pBannerSpace = GetSizer()->Insert(0, 0, m_nBannerHeight);
    wxPropertySheetDialog::LayoutDialog(nCentreFlags);
    // An index past the last page is ignored, and the book keeps its own selection.
    if (m_nFirstPage > 0 && static_cast<size_t>(m_nFirstPage) < GetBookCtrl()->GetPageCount())
        GetBookCtrl()->SetSelection(static_cast<size_t>(m_nFirstPage));
}

void CVLTopBannerPropSheet::SetBannerHeight(int nHeight)
{
    m_nBannerHeight = nHeight;
    // Before LayoutDialog there is no spacer yet; the stored height is used when it is made.
    if (m_pBannerSpace) {
        m_pBannerSpace->AssignSpacer(0, nHeight);
        Layout();
    }
    Refresh(true);
}

void CVLTopBannerPropSheet::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawRectangle(0, 0, GetClientSize().GetWidth(), m_nBannerHeight);
}
