#pragma once
// Opens the web view module when the first view is made, and makes the views with it. A module that
// cannot be opened is said once, in a box; its views are then missing (null), never a crash.

#include "platform/ui/wx/WebView.h"

#include <memory>
#include <string>

class CWebViewModule {
public:
    static std::unique_ptr<IWebView> MakeView(wxWindow* pParent, const wxString& strURL, IWebViewEvents& events);

private:
    /// The maker, the module opened on the first call; null when it cannot be opened.
    static PFN_MAKE_WEB_VIEW GetMaker();
    static PFN_MAKE_WEB_VIEW Open(std::string& strError);
};
