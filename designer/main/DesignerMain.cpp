// The designer program. Its command line is read before anything else starts, so an unattended build
// ("/BUILD") never needs a display: wx starts only for the design environment's windows.

#include "designer/CommandLine.h"
#include "designer/main/UnattendedBuild.h"
#include "document/DesignDoc.h"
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

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int kExitFailure = 1;

int RegisterAndReport()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    CString strError;
    if (error || !RegisterDocumentType(FromNativePath(program.string()), strError)) {
        std::fprintf(stderr, "designer: the document type could not be registered. %s\n",
                     error ? error.message().c_str() : strError.GetString());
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

} // namespace

int main(int argc, char** argv)
{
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
        std::printf("Tessaly designer %s\n", kProgramVersion);
        return 0;
    }
    if (commandLine.m_bRegistryInit)
        return RegisterAndReport();
    // Before anything writes there: the registry's own file, the profile, the preferences, the filters.
    const CDirectoryManager& dirs = CDirectoryManager::Get();
    if (!dirs.CreateUserFolder())
        std::fprintf(stderr, "designer: the per-user folder %s could not be created; settings will not be kept\n",
                     dirs.GetUserFolder().GetString());
    InstallRegistry();
    CDesignDoc::SetImportManagerMaker([] { return std::make_unique<CProjectImportManager>(); });
    if (commandLine.m_bBuild)
        return ToProcessExitStatus(RunUnattendedBuild(commandLine));
#ifdef TESSALY_HAS_GUI
    return RunDesignEnvironment(commandLine, argc, argv);
#else
    std::fputs("designer: this program was built without its windows; build a project with /BUILD (see --help)\n",
               stderr);
    return kExitFailure;
#endif
}
