// The scribwell program: the stand-alone Lua script editor. It needs a display; its command line is script
// files and "/CONFIG:" with a configuration file.

#include "common/ui/DesktopServices.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/NativePath.h"
#include "scribwell/ToolkitEnvironment.h"
#include "scribwell/ui/MainFrame.h"
#include "scribwell/ui/VLScriptEditorApp.h"

#include <wx/app.h>
#include <wx/log.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kExitFailure = 1;

class CScribwellApp : public wxApp {
public:
    explicit CScribwellApp(std::vector<CString> arguments) : m_Arguments(std::move(arguments))
    {
        m_Environment.Prepare();  // the toolkit starts after this, before OnInit
    }

    // wx's own command-line parsing is left out: a path beginning with "/" is never one of its switches.
    bool OnInit() override
    {
        m_Environment.Restore();
        m_Desktop.Start();
        m_pEditor = std::make_unique<CVLScriptEditorApp>();
        if (!m_pEditor->InitInstance(m_Arguments)) {
            m_pEditor.reset();
            return false;
        }
        m_Desktop.SetMainFrame(m_pEditor->GetMainFrame());
        SetTopWindow(m_pEditor->GetMainFrame());
        return true;
    }

    int OnExit() override
    {
        m_Desktop.SetMainFrame(nullptr);
        m_pEditor.reset();
        m_Desktop.Stop();
        return wxApp::OnExit();
    }

private:
    std::vector<CString> m_Arguments;
    CToolkitEnvironment m_Environment;
    CDesktopServices m_Desktop;
    std::unique_ptr<CVLScriptEditorApp> m_pEditor;
};

}  // namespace

int main(int argc, char** argv)
{
    if (!CDesktopServices::HasDisplay()) {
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
