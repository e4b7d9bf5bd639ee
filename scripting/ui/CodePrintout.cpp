#include "scripting/ui/CodePrintout.h"

#include <wx/stc/stc.h>

namespace {

constexpr int kMarginParts = 20;

}  // namespace

CCodePrintout::CCodePrintout(wxStyledTextCtrl& control, const wxString& strTitle)
    : wxPrintout(strTitle),
      m_Control(control)
{}

int CCodePrintout::FormatPage(bool bDraw, int nStart)
{
    wxDC* pDC = GetDC();
    MapScreenSizeToPage();
    const wxRect page = GetLogicalPageRect();
    const wxRect text = wxRect(page).Deflate(page.width / kMarginParts, page.height / kMarginParts);
    return m_Control.FormatRange(bDraw, nStart, m_Control.GetLength(), pDC, pDC, text, page);
}

void CCodePrintout::OnPreparePrinting()
{
    m_PageStarts.assign(1, 0);
    const int nLength = m_Control.GetLength();
    for (int nNext = FormatPage(false, 0); nNext > m_PageStarts.back() && nNext < nLength;
         nNext = FormatPage(false, nNext))
        m_PageStarts.push_back(nNext);
}

bool CCodePrintout::OnPrintPage(int nPage)
{
    if (!HasPage(nPage))
        return false;
    (void)FormatPage(true, m_PageStarts[static_cast<size_t>(nPage - 1)]);
    return true;
}

bool CCodePrintout::HasPage(int nPage)
{
    return nPage >= 1 && nPage <= GetPageCount();
}

void CCodePrintout::GetPageInfo(int* pnMinPage, int* pnMaxPage, int* pnPageFrom, int* pnPageTo)
{
    *pnMinPage = *pnPageFrom = 1;
    *pnMaxPage = *pnPageTo = GetPageCount();
}
