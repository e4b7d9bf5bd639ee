/*
 * Makes web views through an entry point looked up in a separately opened module.
 */
#include "platform/ui/wx/WebViewModule.h"

#include "platform/mfc/ProgramModule.h"
#include "platform/ui/UserInterface.h"

std::unique_ptr<IWebView> CWebViewModule::MakeView(wxWindow* pParent, const wxString& strURL, IWebViewEvents& events)
{
    PFN_MAKE_WEB_VIEW pfnMake = GetMaker();
    // The entry returns a raw pointer, owned by the unique_ptr from here on.
    return std::unique_ptr<IWebView>(pfnMake ? pfnMake(pParent, strURL, events) : nullptr);
}

PFN_MAKE_WEB_VIEW CWebViewModule::GetMaker()
{
    // The initialiser of a static local runs once, so a failure is kept as well: later calls
    // return null without opening the module or showing the box again.
    static const PFN_MAKE_WEB_VIEW s_pfnMake = [] {
        std::string strError;
        PFN_MAKE_WEB_VIEW pfnMake = Open(strError);
        if (!pfnMake)
            (void)GetUserInterface().MessageBox(CString("The web view cannot be shown: ") + strError.c_str(), "Error",
                                                MB_OK | MB_ICONERROR);
        return pfnMake;
    }();
    return s_pfnMake;
}

// The engine registers types with GTK that cannot be taken back: the module stays open.
PFN_MAKE_WEB_VIEW CWebViewModule::Open(std::string& strError)
{
    return reinterpret_cast<PFN_MAKE_WEB_VIEW>(
        OpenProgramModuleEntry(TESSALY_WEB_VIEW_MODULE_FILE, kMakeWebViewEntry, strError));
}
