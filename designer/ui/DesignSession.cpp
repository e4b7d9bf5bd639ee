#include "designer/ui/DesignSession.h"

#include "common/ui/FirstPlacementKeeper.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/ProjectCommands.h"
#include "document/ClassRegistration.h"
#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/FirstFrameShow.h"
#include "project/LanguageNotifier.h"
#include "screendesign/ui/PackagePropertiesEditor.h"
#include "settings/ui/PackagePropertiesDlg.h"
#include "shell/AppProfile.h"
#include "shell/DesignAppState.h"

namespace {

// The program's own box: its name as the caption and the framework's icon for a plain OK box.
class CBoxLanguageNotifier : public ILanguageNotifier {
public:
    void Notify(const CString& strText) override
    {
        GetUserInterface().MessageBox(strText, kProductName, MB_OK | MB_ICONEXCLAMATION);
    }
};

CBoxLanguageNotifier g_LanguageBox;

// A desktop without a window manager never activates the window: the choice comes after this wait.
constexpr int kChoiceWaitMilliseconds = 1500;

}  // namespace

CDesignSession::CDesignSession(const CCommandLine& commandLine)
    : m_CommandLine(commandLine),
      m_RecentFiles(GetAppProfile())
{}

CDesignSession::~CDesignSession()
{
    SetLanguageNotifier(nullptr);
    SetPackagePropertiesEditor({});
    // The file lists of the window are views of the document: the window goes first.
    delete m_pFrame.get();
    m_pDocument.reset();
}

bool CDesignSession::Start()
{
    CDesignAppState& app = GetDesignAppState();
    app.m_bUnattended = false;
    app.m_bStdOut = false;
    app.m_nExitCode = UNATTENDED_OK;
    // libzip keeps no per-thread state, so the unzip library needs no set-up here.
    m_RecentFiles.Load();
    SetLanguageNotifier(&g_LanguageBox);
    m_pDocument = std::make_unique<CDesignDoc>();
    m_pFrame = new CMainFrame(*m_pDocument, m_RecentFiles);
    CProjectCommands::Install(*m_pFrame, *m_pDocument);
    m_pDocument->SetAutoSaveTimer(m_pFrame.get());
    m_pDocument->SetScreenPreviewer(&m_Previewer);
    InstallPackageEditor();
    const bool bStarted = m_CommandLine.m_strFileName.IsEmpty() ? m_pFrame->NewProject()
                                                                : m_pFrame->OpenProject(m_CommandLine.m_strFileName);
    // A project that did not open leaves an empty one to work on.
    if (!bStarted && !m_pFrame->NewProject())
        return false;
    CFirstPlacementKeeper::Attach(*m_pFrame);
    ShowWithoutFirstAnimations(*m_pFrame);
    // The archive list posts this after its first update, when the window is whole.
    m_pFrame->Bind(EVT_DESIGN_VIEW_START, [this](wxCommandEvent&) { OnStartMessage(); });
    return true;
}

// The screen design windows edit a package through the project settings' own dialog.
void CDesignSession::InstallPackageEditor()
{
    SetPackagePropertiesEditor([this](wxWindow* pParent, CTSYPackage& package) {
        CPackagePropertiesDlg dialog(pParent, *m_pDocument, package);
        dialog.SetPackageList(&m_pDocument->m_Parts.m_Packages);
        return dialog.DoModal();
    });
}

void CDesignSession::OnStartMessage()
{
    if (!m_pDocument || !m_pFrame || m_bStarted)
        return;
    m_bStarted = true;
    const CPreferences& preferences = m_pDocument->m_Preferences;
    m_pFrame->SetAutoSaveTimer(preferences.m_AutoSaveEnabled ? preferences.m_AutoSaveInterval : 0);
    if (m_CommandLine.m_strFileName.IsEmpty())
        RunStartupAction(preferences.m_StartupAction);
}

void CDesignSession::RunStartupAction(int nAction)
{
    const std::vector<CString>& recent = m_RecentFiles.GetEntries();
    switch (nAction) {
    case STARTUP_OPEN_LAST:
        if (!recent.empty())
            ApplyStartupChoice(START_LAST_PROJECT);
        return;
    case STARTUP_SHOW_CHOICE:
        if (m_pFrame->IsActive()) {
            ShowStartupChoiceOnce();
            return;
        }
        m_pFrame->Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& event) {
            event.Skip();
            if (event.GetActive())
                m_pFrame->CallAfter([this] { ShowStartupChoiceOnce(); });
        });
        m_ChoiceTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowStartupChoiceOnce(); });
        m_ChoiceTimer.StartOnce(kChoiceWaitMilliseconds);
        return;
    default:
        return;
    }
}

void CDesignSession::ShowStartupChoiceOnce()
{
    if (m_bChoiceShown || !m_pFrame)
        return;
    m_bChoiceShown = true;
    m_ChoiceTimer.Stop();
    const std::vector<CString>& recent = m_RecentFiles.GetEntries();
    CStartupDlg dialog(m_pFrame.get(), recent.empty() ? CString() : recent.front());
    if (dialog.ShowModal() == wxID_OK)
        ApplyStartupChoice(dialog.GetChoice());
}

void CDesignSession::ApplyStartupChoice(EStartupChoice nChoice)
{
    if (!m_pFrame)
        return;
    switch (nChoice) {
    case START_NEW_PROJECT:
        (void)m_pFrame->RunProjectWizard();  // over the new project the session started with
        return;
    case START_OPEN_PROJECT:
        (void)m_pFrame->OpenProject();
        return;
    case START_LAST_PROJECT:
        (void)m_pFrame->OpenRecentFile(0);
        return;
    default:
        return;
    }
}

int CDesignSession::Stop()
{
    SetLanguageNotifier(nullptr);
    delete m_pFrame.get();
    m_pDocument.reset();
    return GetDesignAppState().m_nExitCode;
}
