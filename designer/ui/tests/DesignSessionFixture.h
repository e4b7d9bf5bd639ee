#pragma once
// A real session of the design environment for the main window's tests: its window and document, the
// commands as the menu sends them, the sample project written into the test's own folder, and the setup
// reader run on what a build wrote. The test program installs one private home (CPrivateHomeEnvironment).

#include "designer/CommandLine.h"
#include "designer/ui/DesignSession.h"
#include "designer/ui/MainFrame.h"
#include "designer/ui/MainFrameCommands.h"
#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/BuildConfig.h"
#include "shell/tests/PrivateHomeEnvironment.h"

#include <wx/listctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace sessiontest {

namespace fs = std::filesystem;

constexpr const char* kSampleFolder = TESSALY_SOURCE_DATA_DIR "/../examples/sample";

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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
inline SInspection InspectSetup(const CString& strSetup, const std::string& strOptions = "")
{
    SInspection result;
    const std::string command = std::string("'") + TESSALY_SETUP_INSPECT + "' " + strOptions + " '" + strSetup.GetString() + "' 2>&1";
    FILE* pPipe = popen(command.c_str(), "r");
    if (!pPipe)
        return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pPipe)) > 0;)
        result.strReport.append(buffer, n);
    const int nStatus = pclose(pPipe);
    result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

}  // namespace sessiontest

class CDesignSessionFixture : public ::testing::Test {
protected:
    void SetUp() override { StartSession(CCommandLine()); }
    void TearDown() override { m_pSession.reset(); }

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
    void Idle() const
    {
        wxIdleEvent event;
        Frame().ProcessWindowEvent(event);
    }

    /// The sample project with its files and output folder filled in, in the test's own folder.
    CString WriteSampleProject(const std::string& strName = "Sample.ty8")
    {
        const std::string strFolder = Folder();
        std::string text = sessiontest::ReadAll(std::filesystem::path(sessiontest::kSampleFolder) / "Sample.ty8.in");
        sessiontest::ReplaceAll(text, "@SAMPLE_DIR@", sessiontest::XmlEscaped(std::filesystem::weakly_canonical(std::filesystem::path(sessiontest::kSampleFolder) / "files").string()));
        sessiontest::ReplaceAll(text, "@OUTPUT_DIR@", sessiontest::XmlEscaped(Tree().MakeFolder(strFolder + "/out").GetString()));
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
        const CBuildConfig* pConfig = Doc().m_BuildConfigs.GetFirst();
        return Tree().Path(Folder() + "/out/" + pConfig->m_Filename.GetString());
    }
    static bool HaveRuntime()
    {
        return std::filesystem::exists(std::filesystem::path(TESSALY_SOURCE_DATA_DIR) / "Data" / "w32wiz.da1");
    }

    static CTempTree& Tree() { return CPrivateHomeEnvironment::Tree(); }
    static std::string Folder() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    static int ListCount(wxWindow* pPane) { return static_cast<int>(static_cast<CDesignView*>(pPane)->GetListCtrl()->GetItemCount()); }

    CRecordingUserInterface m_Ui;  // before the session: the document speaks while it starts
    std::unique_ptr<CDesignSession> m_pSession;
};

