#include "platform/ui/wx/WebViewModule.h"

#include "platform/ui/UserInterface.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

std::string LastLoaderError()
{
    const char* pszError = dlerror();
    return pszError ? pszError : "unknown error";
}

}  // namespace

std::unique_ptr<IWebView> CWebViewModule::MakeView(wxWindow* pParent, const wxString& strURL, IWebViewEvents& events)
{
    PFN_MAKE_WEB_VIEW pfnMake = GetMaker();
    return std::unique_ptr<IWebView>(pfnMake ? pfnMake(pParent, strURL, events) : nullptr);
}

// Beside the program, in a build tree as where it is installed, so that a moved program keeps its views.
std::string CWebViewModule::FindModuleFile()
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (program.parent_path() / TESSALY_WEB_VIEW_MODULE_FILE).string();
}

PFN_MAKE_WEB_VIEW CWebViewModule::GetMaker()
{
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

// The module stays open to the end: the engine registers types with GTK that cannot be taken back.
PFN_MAKE_WEB_VIEW CWebViewModule::Open(std::string& strError)
{
    void* pModule = dlopen(FindModuleFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!pModule) {
        strError = LastLoaderError();
        return nullptr;
    }
    auto pfnMake = reinterpret_cast<PFN_MAKE_WEB_VIEW>(dlsym(pModule, kMakeWebViewEntry));
    if (!pfnMake)
        strError = LastLoaderError();
    return pfnMake;
}
