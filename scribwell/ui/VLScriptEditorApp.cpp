/*
 * Builds the program's parts in the order they depend on each other and takes them down in roughly
 * the reverse order. InitInstance goes from the configuration to the profile, the document
 * manager, the frame and then the documents, and each step uses what the earlier ones set up.
 * ExitInstance closes documents and frame before the manager and the profile go. m_pFrame is
 * cleared as soon as the window is destroyed, so the shutdown also works after the user has closed
 * the frame.
 */
#include "scribwell/ui/VLScriptEditorApp.h"

#include "common/PathHelpers.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scribwell/ActionTemplateManager.h"
#include "scribwell/DirectoryManager.h"
#include "scribwell/HelpHandler.h"
#include "scribwell/ScribwellCommands.h"
#include "scribwell/VLSECommandLineInfo.h"
#include "scribwell/ui/AboutDlg.h"
#include "scribwell/ui/MainFrame.h"
#include "scribwell/ui/VLSEDocManager.h"
#include "scribwell/ui/VLScriptEditorDoc.h"
#include "scribwell/ui/VLScriptEditorView.h"
#include "shell/AppProfile.h"
#include "shell/ProgramVersion.h"

#include <wx/app.h>

CVLScriptEditorApp::CVLScriptEditorApp() = default;

CVLScriptEditorApp::~CVLScriptEditorApp()
{
    // The windows and documents go before the shared instances below are deleted. If ExitInstance
    // already ran, it finds its pointers empty and has nothing left to close.
    ExitInstance();
    scribwell::CDirectoryManager::DeleteInstance();
    CHelpHandler::DeleteInstance();
    scribwell::CActionTemplateManager::DeleteInstance();
}

CString CVLScriptEditorApp::GetProductVersionText()
{
    return kProgramVersion;
}

void CVLScriptEditorApp::LoadConfiguration(const std::vector<CString>& arguments)
{
    const CString strConfig =
        CVLSECommandLineInfo::FindSwitch(arguments, CVLSECommandLineInfo::kConfigSwitch, false, true);
    scribwell::CDirectoryManager& dirs = scribwell::CDirectoryManager::GetInstance();
    // Without the switch, or when its path does not exist, the directory manager keeps the folders
    // it has. This must come before the action library is loaded, whose paths are asked of the
    // same manager.
    if (!strConfig.IsEmpty() && IsExistingPath(strConfig))
        dirs.LoadConfiguration(strConfig);
    (void)scribwell::CActionTemplateManager::GetInstance().LoadAll(
        dirs.GetFolder(scribwell::FOLDER_ACTIONS), dirs.GetFile(scribwell::FILE_CONSTANTS),
        dirs.GetFile(scribwell::FILE_GLOBAL_VARS), dirs.GetFile(scribwell::FILE_CODE_TEMPLATES));
}

void CVLScriptEditorApp::CreateDocumentManager()
{
    // The template made next registers itself with this manager, which owns and deletes it; that
    // is why its pointer is not kept.
    m_pDocManager = std::make_unique<CVLSEDocManager>(m_Host);
    (void)new wxDocTemplate(m_pDocManager.get(), "Lua Script Files (*.lua)", "*.lua", "", "lua", "Scribwell.Document",
                            "Scribwell.Document", CLASSINFO(CVLScriptEditorDoc), CLASSINFO(CVLScriptEditorView));
}

void CVLScriptEditorApp::BindAppCommands()
{
    // The handlers capture this object, so it must outlive the frame; the destructor sees to that
    // through ExitInstance.
    m_pFrame->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFileSaveAll(); }, ToWxMenuId(ID_FILE_SAVE_ALL));
    m_pFrame->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFileCloseAll(); }, ToWxMenuId(ID_WINDOW_CLOSE_ALL));
    m_pFrame->Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnAppAbout(); }, ToWxMenuId(ID_APP_ABOUT));
    m_pFrame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
        event.Skip();
        // Destroy events of child windows travel up to the frame as well. Without this test,
        // closing one script's window would clear the pointer while the frame still lives.
        if (event.GetEventObject() == m_pFrame)
            m_pFrame = nullptr;  // the user closed it
    });
}

bool CVLScriptEditorApp::OpenCommandLineFiles(const std::vector<CString>& arguments)
{
    CVLSECommandLineInfo info;
    info.Parse(arguments);
    // With no file named, the program starts with a new untitled script; wxDOC_NEW keeps wx from
    // asking for a path.
    if (info.m_strFileName.IsEmpty())
        return m_pDocManager->CreateDocument(wxEmptyString, wxDOC_NEW) != nullptr;
    std::vector<CString> files = {info.m_strFileName};
    files.insert(files.end(), info.m_ExtraFiles.begin(), info.m_ExtraFiles.end());
    return CVLSECommandLineInfo::OpenInOrder(files, [this](const CString& strFile) {
        return m_pDocManager->CreateDocument(ToWx(strFile), wxDOC_SILENT) != nullptr;
    });
}

bool CVLScriptEditorApp::InitInstance(const std::vector<CString>& arguments)
{
    LoadConfiguration(arguments);
    // The profile's path comes from the configuration loaded above, and the document manager's
    // constructor reads the recent files from the profile, so it has to stand between the two.
    m_pProfile = std::make_unique<CAppProfile>(scribwell::GetFile(scribwell::FILE_PROFILE));
    SetAppProfile(m_pProfile.get());
    CreateDocumentManager();
    m_pFrame = new CMainFrame(m_pDocManager.get());
    // The manager must know the frame before any document is opened, since a view refuses to be
    // created without one.
    m_pDocManager->SetMainFrame(m_pFrame);
    BindAppCommands();
    // On failure the main window has not been shown yet.
    if (!OpenCommandLineFiles(arguments))
        return false;
    m_pFrame->ShowMainWindow();
    (void)CHelpHandler::GetInstance().SetHelpFile(scribwell::GetFile(scribwell::FILE_HELP));
    (void)GetAppProfile().WriteProfileString(CScribwellScriptHost::kActionsSection,
                                             CScribwellScriptHost::kLastCategoryEntry, "");
    return true;
}

void CVLScriptEditorApp::ExitInstance()
{
    // The frames go before the document manager, which they ask as they go: the scripts' frames first,
    // which their notebook cannot lose while it is itself being destroyed.
    if (m_pDocManager)
        (void)m_pDocManager->Clear(true);
    // Destroyed frames are only queued for deletion, and idle processing is what deletes them.
    // This pass removes the scripts' frames while the main frame still exists.
    if (wxTheApp)
        (void)wxTheApp->ProcessIdle();
    if (m_pFrame)
        m_pFrame->Destroy();
    // The second pass does the same for the main frame, while the document manager is still there
    // to be asked.
    if (wxTheApp)
        (void)wxTheApp->ProcessIdle();
    m_pFrame = nullptr;
    m_pDocManager.reset();
    if (m_pProfile) {
        // The shared pointer is withdrawn before the profile is deleted, so that it never points
        // to a dead object.
        SetAppProfile(nullptr);
        m_pProfile.reset();
    }
}

void CVLScriptEditorApp::OnFileSaveAll()
{
    // An untitled script without changes is passed over, so it raises no question about a name.
    for (wxDocument* pDoc : m_pDocManager->GetDocumentsVector())
        if (pDoc->IsModified() && !pDoc->Save())
            return;
}

void CVLScriptEditorApp::OnFileCloseAll()
{
    (void)m_pDocManager->CloseDocuments(false);
}

void CVLScriptEditorApp::OnAppAbout()
{
    CString strVersion;
    strVersion.Format(CAboutDlg::kVersionFormat, GetProductVersionText().GetString());
    CAboutDlg dialog(m_pFrame, strVersion);
    (void)dialog.ShowModal();
}
