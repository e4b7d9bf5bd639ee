#pragma once
// The window of an HTML scrolling text ("WebWindow"): a web view that shows a text from memory or a file
// or address, running no script. An empty address, or one that cannot be shown, shows the blank page.
// When a page is complete the canvas is told (it loads a waiting text then).

#include "screens/ui/CtrlWindowBase.h"

#include <wx/panel.h>

class wxWebView;
class wxWebViewEvent;

class CWebBrowser2 : public CCtrlWindowBase<wxPanel> {
public:
    static constexpr const char* kBlankPage = "about:blank";

    CWebBrowser2(wxWindow* pCanvas, const SCtrlWindowSpec& spec);

    CString GetText() const override;
    void SetText(const CString& strText) override { LoadHTML(strText); }
    void Navigate(const CString& strAddress) override;
    bool LoadHTML(const CString& strHTML) override;

    wxWebView* GetWebView() const { return m_pView; }

private:
    void OnLoaded(wxWebViewEvent& event);
    void OnError(wxWebViewEvent& event);

    wxWebView* m_pView = nullptr;
};
