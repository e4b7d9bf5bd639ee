#include "screens/ui/WebBrowser2.h"

#include "screens/ScreenCtrlMsg.h"
#include "screens/ui/ScreenCanvasWnd.h"

#include "platform/ui/wx/WebViewSettings.h"

#include <wx/sizer.h>
#include <wx/webview.h>

CWebBrowser2::CWebBrowser2(wxWindow* pCanvas, const SCtrlWindowSpec& spec)
    : CCtrlWindowBase(spec, pCanvas, spec.nID, wxPoint(spec.rect.left, spec.rect.top),
                      wxSize(spec.rect.Width(), spec.rect.Height()), wxBORDER_THEME)
{
    SetName("WebWindow");
    m_pView = wxWebView::New(this, wxID_ANY, kBlankPage);
    TurnOffScripts(*m_pView);
    m_pView->EnableContextMenu(false);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(m_pView, wxSizerFlags(1).Expand());
    SetSizer(pSizer);
    m_pView->Bind(wxEVT_WEBVIEW_LOADED, &CWebBrowser2::OnLoaded, this);
    m_pView->Bind(wxEVT_WEBVIEW_ERROR, &CWebBrowser2::OnError, this);
}

CString CWebBrowser2::GetText() const
{
    return FromWx(m_pView->GetPageSource());
}

void CWebBrowser2::Navigate(const CString& strAddress)
{
    m_pView->LoadURL(strAddress.IsEmpty() ? wxString(kBlankPage) : ToWx(strAddress));
}

bool CWebBrowser2::LoadHTML(const CString& strHTML)
{
    m_pView->SetPage(ToWx(strHTML), kBlankPage);
    return true;
}

void CWebBrowser2::OnLoaded(wxWebViewEvent& event)
{
    if (auto* pCanvas = dynamic_cast<CScreenCanvasWnd*>(GetParent()))
        pCanvas->OnBrowserEvent(CTRLMSG_BROWSER_DOCUMENT_COMPLETE, FromWx(event.GetURL()), GetId());
}

// A page that cannot be shown leaves the blank page, never the view's own error page.
void CWebBrowser2::OnError(wxWebViewEvent& event)
{
    if (event.GetURL() != kBlankPage)
        CallAfter([this] { m_pView->LoadURL(kBlankPage); });
}
