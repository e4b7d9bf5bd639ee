// The web view module: the one place that links wx's web view and WebKitGTK. The program opens it with the
// first view it shows, so that neither engine's libraries load at its start.

#include "platform/ui/wx/WebView.h"

#include <wx/webview.h>

#include <webkit2/webkit2.h>

namespace {

class CWebKitView : public IWebView {
public:
    CWebKitView(wxWebView* pView, IWebViewEvents& events) : m_pView(pView), m_Events(events)
    {
        TurnOffScripts();
        KeepOutErrorPages();
        m_pView->EnableContextMenu(false);
        m_pView->Bind(wxEVT_WEBVIEW_LOADED, &CWebKitView::OnLoaded, this);
        m_pView->Bind(wxEVT_WEBVIEW_ERROR, &CWebKitView::OnError, this);
    }

    ~CWebKitView() override
    {
        m_pView->Unbind(wxEVT_WEBVIEW_LOADED, &CWebKitView::OnLoaded, this);
        m_pView->Unbind(wxEVT_WEBVIEW_ERROR, &CWebKitView::OnError, this);
    }

    wxWindow* GetWindow() const override { return m_pView; }
    void LoadURL(const wxString& strURL) override { m_pView->LoadURL(strURL); }
    void SetPage(const wxString& strHTML, const wxString& strBaseURL) override
    {
        m_pView->SetPage(strHTML, strBaseURL);
    }
    wxString GetPageSource() const override { return m_pView->GetPageSource(); }

private:
    // Pages shown in installer screens run no script.
    void TurnOffScripts()
    {
        auto* pView = static_cast<WebKitWebView*>(m_pView->GetNativeBackend());
        if (pView && WEBKIT_IS_WEB_VIEW(pView))
            webkit_settings_set_enable_javascript(webkit_web_view_get_settings(pView), FALSE);
    }

    // A failed load is the owner's to answer (it is told with OnPageError); the engine's own error page
    // would come after the owner's answer and stay.
    void KeepOutErrorPages()
    {
        auto* pView = static_cast<WebKitWebView*>(m_pView->GetNativeBackend());
        if (pView && WEBKIT_IS_WEB_VIEW(pView))
            g_signal_connect(pView, "load-failed",
                             G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar*, GError*, gpointer) -> gboolean {
                                 return TRUE;
                             }),
                             nullptr);
    }

    void OnLoaded(wxWebViewEvent& event) { m_Events.OnPageLoaded(event.GetURL()); }
    void OnError(wxWebViewEvent& event) { m_Events.OnPageError(event.GetURL()); }

    wxWebView* m_pView;
    IWebViewEvents& m_Events;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) IWebView*
TessalyMakeWebView(wxWindow* pParent, const wxString& strURL, IWebViewEvents& events)
{
    wxWebView* pView = wxWebView::New(pParent, wxID_ANY, strURL);
    return pView ? new CWebKitView(pView, events) : nullptr;
}
