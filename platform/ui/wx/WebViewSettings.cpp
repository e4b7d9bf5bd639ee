/*
 * Turns JavaScript off in the WebKit view behind a wxWebView; with no such view behind it, nothing
 * is changed.
 */
#include "platform/ui/wx/WebViewSettings.h"

#include <wx/webview.h>

#include <webkit2/webkit2.h>

void TurnOffScripts(wxWebView& webView)
{
    auto* pView = static_cast<WebKitWebView*>(webView.GetNativeBackend());
    if (!pView || !WEBKIT_IS_WEB_VIEW(pView))
        return;
    WebKitSettings* pSettings = webkit_web_view_get_settings(pView);
    webkit_settings_set_enable_javascript(pSettings, FALSE);
}
