#pragma once
// A real design session over the program's private home, as the main window's tests use it: the sample
// project written into the test's own folder, the window's commands sent as clicks, and the setup
// reader run on what a build wrote. Boxes and file dialogs are answered by the recorder.

#include "common/ui/HistoryEdit.h"
#include "designer/CommandLine.h"
#include "designer/ui/DesignSession.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/MainFrameCommands.h"
#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"
#include "files/ui/FileListCtrl.h"
#include "platform/base/CodePage.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/ScopedEnvironmentVariable.h"
#include "platform/ui/wx/tests/support/WholeFile.h"
#include "project/BuildConfig.h"
#include "shell/tests/PrivateHomeEnvironment.h"

#include <wx/event.h>
#include <wx/menu.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include <sys/wait.h>

namespace design_session_fixture {

namespace fs = std::filesystem;

inline constexpr const char* kSampleFolder = TESSALY_SOURCE_DATA_DIR "/../examples/sample";

inline std::string XmlEscaped(std::string text)
{
    std::string out;
    for (char ch : text)
        out += ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '>' ? "&gt;" : std::string(1, ch);
    return out;
}

inline void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t n = text.find(from); n != std::string::npos; n = text.find(from, n + to.size()))
        text.replace(n, from.size(), to);
}

struct SInspection {
    int nStatus = -1;
    std::string strReport;
};

/// setup-inspect on the setup; extra arguments (such as "--contents") come first.
/// The reader reads the setup in the test's code page and writes UTF-8; the report comes back in the code
/// page, as the document holds its texts.
inline SInspection InspectSetup(const CString& strSetup, const std::string& strOptions = "")
{
    SInspection result;
    const std::string command = "LC_ALL=C.UTF-8 TESSALY_CODE_PAGE=" + std::to_string(CCodePage::GetACP()) + " '" +
        TESSALY_SETUP_INSPECT + "' " + strOptions + " '" + strSetup.GetString() + "' 2>&1";
    FILE* pPipe = popen(command.c_str(), "r");
    if (!pPipe)
        return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pPipe)) > 0;)
        result.strReport.append(buffer, n);
    result.strReport = CCodePage::FromUtf8(result.strReport);
    const int nStatus = pclose(pPipe);
    result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

class CDesignSessionFixture : public ::testing::Test {
protected:
    void SetUp() override { StartSession(CCommandLine()); }
    void TearDown() override
    {
        m_pSession.reset();
        m_pOpenerPath.reset();
    }

    void StartSession(const CCommandLine& commandLine)
    {
        m_pSession.reset();
        m_pSession = std::make_unique<CDesignSession>(commandLine);
        ASSERT_TRUE(m_pSession->Start());
        ASSERT_NE(m_pSession->GetMainFrame(), nullptr);
    }

    CMainFrame& Frame() const { return *m_pSession->GetMainFrame(); }
    CDesignDoc& Doc() const { return *m_pSession->GetDocument(); }
    CHistoryEdit& Output() const { return *Frame().GetOutputPane(); }

    /// A menu or toolbar click on the command.
    void Command(int nId) const
    {
        wxCommandEvent event(wxEVT_MENU, ToWxId(nId));
        event.SetEventObject(&Frame());
        Frame().ProcessWindowEvent(event);
    }
    bool IsEnabled(int nId) const
    {
        wxUpdateUIEvent event(ToWxId(nId));
        event.SetEventObject(&Frame());
        Frame().ProcessWindowEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
    /// Each command is on the menu bar and enabled, and disabled while a build runs.
    void ExpectOnMenuAndEnabledWhileNoBuildRuns(std::initializer_list<int> commands) const
    {
        for (int nId : commands) {
            SCOPED_TRACE(nId);
            EXPECT_NE(Frame().GetMenuBar()->FindItem(ToWxId(nId)), nullptr);
            EXPECT_TRUE(IsEnabled(nId));
            Doc().m_Activity.StartBuild();
            EXPECT_FALSE(IsEnabled(nId));
            Doc().m_Activity.End();
        }
    }
    void Idle() const
    {
        wxIdleEvent event;
        Frame().ProcessWindowEvent(event);
    }

    /// The sample project with its files and output folder filled in, in the test's own folder.
    CString WriteSampleProject(const std::string& strName = "Sample.ty8")
    {
        const std::string strFolder = Folder();
        std::string text = ReadWholeFile(fs::path(kSampleFolder) / "Sample.ty8.in");
        ReplaceAll(text, "@SAMPLE_DIR@", XmlEscaped(fs::weakly_canonical(fs::path(kSampleFolder) / "files").string()));
        ReplaceAll(text, "@OUTPUT_DIR@", XmlEscaped(Tree().MakeFolder(strFolder + "/out").GetString()));
        return Tree().Write(strFolder + "/" + strName, text);
    }
    CString OpenSample()
    {
        const CString strPath = WriteSampleProject();
        EXPECT_TRUE(Frame().OpenProject(strPath));
        return strPath;
    }
    CString SetupPath() const
    {
        const CBuildConfig* pConfig = Doc().m_Parts.m_BuildConfigs.GetFirst();
        return Tree().Path(Folder() + "/out/" + pConfig->m_Filename.GetString());
    }
    /// The project file as the document writes it now: a sheet's Cancel leaves it the same to the byte.
    std::string ProjectBytes(const CString& strProject) const
    {
        EXPECT_TRUE(Doc().WriteProjectFile(strProject));
        return ReadWholeFile(strProject.GetString());
    }
    /// Each line is somewhere in the setup reader's report.
    static void ExpectLines(const std::string& strReport, std::initializer_list<const char*> lines)
    {
        for (const char* pszLine : lines)
            EXPECT_NE(strReport.find(pszLine), std::string::npos) << pszLine << "\n" << strReport;
    }
    static bool HaveRuntime() { return fs::exists(fs::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1"); }

    /// The desktop's opener stands in, until the test ends, as a script that notes each path it was
    /// asked to open, a line each, in the file returned.
    CString FakeDesktopOpener()
    {
        const CString strNote = Tree().Path(Folder() + "/opened.txt");
        Tree().Write(Folder() + "/bin/xdg-open",
                     "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + std::string(strNote.GetString()) + "'\n");
        fs::permissions(Tree().Native(Folder() + "/bin/xdg-open"), fs::perms::owner_all);
        m_pOpenerPath = std::make_unique<CScopedEnvironmentVariable>(
            "PATH", std::string(Tree().Path(Folder() + "/bin").GetString()) + ":" + std::getenv("PATH"));
        return strNote;
    }

    static CTempTree& Tree() { return CPrivateHomeEnvironment::Tree(); }
    static int ListCount(wxWindow* pPane) { return static_cast<CDesignView*>(pPane)->GetListCtrl()->GetRowCount(); }
    /// The test's own folder in the home's tree.
    static std::string Folder()
    {
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(pInfo->test_suite_name()) + "." + pInfo->name();
    }

    CRecordingUserInterface m_Ui;  // before the session: the document speaks while it starts
    std::unique_ptr<CDesignSession> m_pSession;
    std::unique_ptr<CScopedEnvironmentVariable> m_pOpenerPath;  // while the opener stands in
};

}  // namespace design_session_fixture

using design_session_fixture::CDesignSessionFixture;
using design_session_fixture::InspectSetup;
using design_session_fixture::SInspection;
