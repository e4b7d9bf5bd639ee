#pragma once
// The window of an HTML scrolling text ("WebWindow"): a web view that shows a text from memory or a file
// or address, running no script. An empty address, or one that cannot be shown, shows the blank page.
// When a page is complete the canvas is told (it loads a waiting text then).

#include "screens/ui/CtrlWindowBase.h"

#include "platform/ui/wx/WebView.h"

#include <wx/panel.h>

#include <memory>

class CWebBrowser2 : public CCtrlWindowBase<wxPanel>, private IWebViewEvents {
public:
    static constexpr const char* kBlankPage = "about:blank";

    CWebBrowser2(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    CString GetText() const override;
    void SetText(const CString& strText) override { LoadHTML(strText); }
    void Navigate(const CString& strAddress) override;
    bool LoadHTML(const CString& strHTML) override;

private:
    void OnPageLoaded(const wxString& strURL) override;
    void OnPageError(const wxString& strURL) override;

    std::unique_ptr<IWebView> m_pView;  // null when the web view cannot be shown: the window stays empty
};
