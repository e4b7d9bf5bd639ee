/*
 * Wraps a web view in a panel and passes texts and addresses on to it while there is one. The view
 * reports back through this object: a completed page goes to the parent canvas as a control
 * message, a failed one leads back to the blank page.
 */
#include "screens/ui/WebBrowser2.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/ui/ScreenCanvasWnd.h"

#include "platform/ui/wx/WebViewModule.h"

#include <wx/sizer.h>

CWebBrowser2::CWebBrowser2(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), wxBORDER_THEME)
{
    SetName("WebWindow");
    m_pView = CWebViewModule::MakeView(this, kBlankPage, *this);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    if (m_pView)
        pSizer->Add(m_pView->GetWindow(), wxSizerFlags(1).Expand());
    SetSizer(pSizer);
}

CString CWebBrowser2::GetText() const
{
    return m_pView ? FromWx(m_pView->GetPageSource()) : CString();
}

void CWebBrowser2::Navigate(const CString& strAddress)
{
    if (m_pView)
        m_pView->LoadURL(strAddress.IsEmpty() ? wxString(kBlankPage) : ToWx(strAddress));
}

bool CWebBrowser2::LoadHTML(const CString& strHTML)
{
    if (!m_pView)
        return false;
    m_pView->SetPage(ToWx(strHTML), kBlankPage);
    return true;
}

void CWebBrowser2::OnPageLoaded(const wxString& strURL)
{
    if (auto* pCanvas = dynamic_cast<CScreenCanvasWnd*>(GetParent()))
        pCanvas->OnBrowserEvent(CTRLMSG_BROWSER_DOCUMENT_COMPLETE, FromWx(strURL), GetId());
}

// A page that cannot be shown leaves the blank page, never the view's own error page.
void CWebBrowser2::OnPageError(const wxString& strURL)
{
    // A failure of the blank page itself is ignored, or the two would follow each other without
    // end. CallAfter puts the load off until the view's callback has returned.
    if (strURL != kBlankPage)
        CallAfter([this] { m_pView->LoadURL(kBlankPage); });
}
