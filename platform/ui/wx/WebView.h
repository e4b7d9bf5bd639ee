#pragma once
// A web view that runs no script. Views come from a module of their own that the program opens when the
// first one is made (CWebViewModule): the web engine's libraries are about half of all a program would
// otherwise load at its start.

#include <wx/string.h>

class wxWindow;

/// What a view tells its owner.
class IWebViewEvents {
public:
    virtual ~IWebViewEvents() = default;
    /// A page is complete.
    virtual void OnPageLoaded(const wxString& strURL) = 0;
    /// A page cannot be shown.
    virtual void OnPageError(const wxString& strURL) = 0;
};

/// One view. Its window belongs to the window it was made in; the object only drives it, and tells its
/// events no more once deleted.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual wxWindow* GetWindow() const = 0;
    virtual void LoadURL(const wxString& strURL) = 0;
    virtual void SetPage(const wxString& strHTML, const wxString& strBaseURL) = 0;
    virtual wxString GetPageSource() const = 0;
};

/// The module's one entry: a view in pParent showing strURL, its events told to `events`.
using PFN_MAKE_WEB_VIEW = IWebView* (*)(wxWindow* pParent, const wxString& strURL, IWebViewEvents& events);
inline constexpr const char* kMakeWebViewEntry = "TessalyMakeWebView";
