#pragma once
// The script editor program between wx's start and end: the configuration, the action library, the
// profile, the document manager with its one template (".lua" scripts), the main frame and the documents
// of the command line; the program's Save All, Close All and About.

#include "platform/mfc/String.h"
#include "scribwell/ui/ScribwellScriptHost.h"

#include <memory>
#include <vector>

class CAppProfile;
class CMainFrame;
class CVLSEDocManager;

class CVLScriptEditorApp {
public:
    static constexpr const char* kOleFailedText =
        "OLE initialization failed.  Make sure that the OLE libraries are the correct version.";

    CVLScriptEditorApp();
    /// Deletes the directory manager, the help handler and the action library, in this order.
    ~CVLScriptEditorApp();
    CVLScriptEditorApp(const CVLScriptEditorApp&) = delete;
    CVLScriptEditorApp& operator=(const CVLScriptEditorApp&) = delete;

    /// The arguments as the process got them, its path first; false when the program is to end.
    bool InitInstance(const std::vector<CString>& arguments);
    /// Closes every document without asking and the frame; after the frame closed, only what is left.
    void ExitInstance();

    /// Saves each modified document in turn (asking for a name where it has none); stops at the first
    /// save that fails or is cancelled.
    void OnFileSaveAll();
    /// Closes every document, asking about each modified one; Cancel stops there.
    void OnFileCloseAll();
    void OnAppAbout();

    /// The program's product version; "" when it has none.
    static CString GetProductVersionText();

    CMainFrame* GetMainFrame() const { return m_pFrame; }
    CVLSEDocManager* GetDocManager() const { return m_pDocManager.get(); }

private:
    void LoadConfiguration(const std::vector<CString>& arguments);
    void CreateDocumentManager();
    void BindAppCommands();
    bool OpenCommandLineFiles(const std::vector<CString>& arguments);

    CScribwellScriptHost m_Host;
    std::unique_ptr<CAppProfile> m_pProfile;
    std::unique_ptr<CVLSEDocManager> m_pDocManager;
    CMainFrame* m_pFrame = nullptr;  // a window: wx deletes it
};
