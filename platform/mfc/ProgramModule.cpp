/*
 * Opens a library from the running program's folder and looks up one entry in it. Failures of
 * either step pass the loader's text to the caller.
 */
#include "platform/mfc/ProgramModule.h"

#include <dlfcn.h>

#include <filesystem>

namespace {

std::string LastLoaderError()
{
    // Reading dlerror clears it, so the result is kept and tested.
    const char* pszError = dlerror();
    return pszError ? pszError : "unknown error";
}

std::string FileBesideProgram(const char* pszFile)
{
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (program.parent_path() / pszFile).string();
}

}  // namespace

void* OpenProgramModuleEntry(const char* pszFile, const char* pszEntry, std::string& strError)
{
    // RTLD_NOW makes unresolved functions fail here rather than at a later call.
    void* pModule = dlopen(FileBesideProgram(pszFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!pModule) {
        strError = LastLoaderError();
        return nullptr;
    }
    void* pEntry = dlsym(pModule, pszEntry);
    if (!pEntry)
        strError = LastLoaderError();
    return pEntry;
}
