// The scribwell program: the stand-alone Lua script editor. It needs a display; its command line is script
// files and "/CONFIG:" with a configuration file.

#include "common/ui/WxFontServices.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/ui/wx/AccessibleNamer.h"
#include "platform/ui/wx/FrameExtentsGuard.h"
#include "platform/ui/wx/UnheldTextGuard.h"
#include "platform/ui/wx/WxUserInterface.h"
#include "scribwell/ui/MainFrame.h"
#include "scribwell/ui/VLScriptEditorApp.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;

bool HasDisplay()
{
    for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* pszValue = std::getenv(pszName); pszValue && *pszValue)
            return true;
    return false;
}

class CScribwellApp : public wxApp {
public:
    explicit CScribwellApp(std::vector<CString> arguments) : m_Arguments(std::move(arguments)) {}

    // wx's own command-line parsing is left out: a path beginning with "/" is never one of its switches.
    bool OnInit() override
    {
        delete wxLog::SetActiveTarget(nullptr);
        wxInitAllImageHandlers();
        m_FrameGuard.emplace();
        SetUserInterface(&m_UserInterface);
        SetFontServices(&m_FontServices);
        m_pEditor = std::make_unique<CVLScriptEditorApp>();
        if (!m_pEditor->InitInstance(m_Arguments)) {
            m_pEditor.reset();
            return false;
        }
        m_UserInterface.SetParent(m_pEditor->GetMainFrame());
        m_UserInterface.SetStatusFrame(m_pEditor->GetMainFrame());
        SetTopWindow(m_pEditor->GetMainFrame());
        return true;
    }

    int OnExit() override
    {
        m_UserInterface.SetParent(nullptr);
        m_UserInterface.SetStatusFrame(nullptr);
        m_pEditor.reset();
        SetFontServices(nullptr);
        SetUserInterface(nullptr);
        m_FrameGuard.reset();
        return wxApp::OnExit();
    }

private:
    std::vector<CString> m_Arguments;
    CWxUserInterface m_UserInterface;
    CWxFontServices m_FontServices;
    CUnheldTextGuard m_TextGuard;
    CAccessibleNamer m_AccessibleNamer;
    std::optional<CFrameExtentsGuard> m_FrameGuard;  // watches GTK, so it starts with the display
    std::unique_ptr<CVLScriptEditorApp> m_pEditor;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fputs("scribwell: the script editor needs a display (DISPLAY is not set)\n", stderr);
        return kExitFailure;
    }
    // Before the command line: its paths are read in the page chosen.
    std::string strCodePageError;
    if (!CLocaleCodePage::ApplyFromEnvironment(strCodePageError)) {
        std::fprintf(stderr, "scribwell: %s\n", strCodePageError.c_str());
        return kExitFailure;
    }
    std::vector<CString> arguments;
    for (int n = 0; n < argc; ++n)
        arguments.push_back(FromNativePath(argv[n]));
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxApp::SetInstance(new CScribwellApp(std::move(arguments)));
    return wxEntry(argc, argv);
}
