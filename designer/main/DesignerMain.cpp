// The designer program. Its command line is read before anything else starts, so an unattended build
// ("/BUILD") never needs a display: wx starts only for the design environment's windows.

#include "designer/CommandLine.h"
#include "designer/main/UnattendedBuild.h"
#include "document/DesignDoc.h"
#include "platform/base/LocaleCodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/win32/RegistryStore.h"
#include "platform/win32/WindowsFolders.h"
#include "platform/win32/WineRegistryStore.h"
#include "reports/ProjectImportManager.h"
#include "shell/DirectoryManager.h"
#include "shell/DocumentTypeRegistration.h"
#include "shell/ProgramVersion.h"

#ifdef TESSALY_HAS_GUI
#include "designer/ui/DesignApp.h"
#endif

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kExitFailure = 1;

int RegisterAndReport()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    CString strError;
    if (error || !RegisterDocumentType(FromNativePath(program.string()), strError)) {
        std::fprintf(stderr, "designer: the document type could not be registered. %s\n",
                     error ? error.message().c_str() : CLocaleCodePage::ToLocaleText(strError.Str()).c_str());
        return kExitFailure;
    }
    return 0;
}

// The registry the program reads: the Wine prefix's hives under our own file of writes. A prefix that is
// missing or unreadable leaves the registry empty, and readers take their fall-backs.
void InstallRegistry()
{
    static CWineRegistryStore s_store(GetWinePrefixFolder(), GetAppFile(APP_FILE_REGISTRY));
    (void)s_store.Load();
    SetRegistryStore(&s_store);
}

#ifndef TESSALY_HAS_GUI
// The design environment's program beside this one takes over the process with the same arguments.
int RunWindowsProgram(char** argv)
{
#ifdef TESSALY_WINDOWS_PROGRAM
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::string strWindows = (program.parent_path() / TESSALY_WINDOWS_PROGRAM).string();
        execv(strWindows.c_str(), argv);
        std::fprintf(stderr, "designer: %s could not be started: %s\n", strWindows.c_str(), std::strerror(errno));
        return kExitFailure;
    }
#else
    (void)argv;
#endif
    std::fputs("designer: this program was built without its windows; build a project with /BUILD (see --help)\n",
               stderr);
    return kExitFailure;
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    // Before the command line: its paths are read in the page chosen.
    std::string strCodePageError;
    if (!CLocaleCodePage::ApplyFromEnvironment(strCodePageError)) {
        std::fprintf(stderr, "designer: %s\n", strCodePageError.c_str());
        return kExitFailure;
    }
    CCommandLine commandLine;
    if (!commandLine.Parse(argc, argv)) {
        std::fprintf(stderr, "designer: %s\n\n%s", commandLine.m_strError.GetString(), CCommandLine::Usage());
        return kExitFailure;
    }
    if (commandLine.m_bHelp) {
        std::fputs(CCommandLine::Usage(), stdout);
        return 0;
    }
    if (commandLine.m_bVersion) {
        std::printf("Tessaly designer %s\nCode page: %s\n", kProgramVersion, CLocaleCodePage::Describe().c_str());
        return 0;
    }
    if (commandLine.m_bRegistryInit)
        return RegisterAndReport();
#ifndef TESSALY_HAS_GUI
    if (!commandLine.m_bBuild)
        return RunWindowsProgram(argv);
#endif
    // Before anything writes there: the registry's own file, the profile, the preferences, the filters.
    const CDirectoryManager& dirs = CDirectoryManager::Get();
    if (!dirs.CreateUserFolder())
        std::fprintf(stderr, "designer: the per-user folder %s could not be created; settings will not be kept\n",
                     CLocaleCodePage::ToLocaleText(dirs.GetUserFolder().Str()).c_str());
    InstallRegistry();
    CDesignDoc::SetImportManagerMaker([] { return std::make_unique<CProjectImportManager>(); });
#ifdef TESSALY_HAS_GUI
    if (!commandLine.m_bBuild)
        return RunDesignEnvironment(commandLine, argc, argv);
#else
    (void)argc;
#endif
    return ToProcessExitStatus(RunUnattendedBuild(commandLine));
}
