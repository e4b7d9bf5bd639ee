#pragma once
// A build machine for one test: a home folder and a Wine prefix in a temporary tree (HOME, WINEPREFIX,
// USER, no XDG folders of its own), an in-memory registry, and no Windows drive fall-back. Everything is restored when the scope ends.

#include "platform/tests/TempTree.h"
#include "platform/win32/MemoryRegistryStore.h"
#include "platform/win32/WindowsFolders.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class CBuildMachineScope {
public:
    CBuildMachineScope()
    {
        for (const char* pszName : {"WINEPREFIX", "USER", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                    "XDG_DOCUMENTS_DIR", "ProgramW6432", "CommonProgramW6432"}) {
            const char* pszValue = std::getenv(pszName);
            m_saved.push_back({pszName, pszValue ? std::optional<std::string>(pszValue) : std::nullopt});
        }
        setenv("USER", "author", 1);
        setenv("HOME", m_tree.Path("home").GetString(), 1);
        setenv("WINEPREFIX", m_tree.Path("prefix").GetString(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("ProgramW6432");
        unsetenv("CommonProgramW6432");
        SetRegistryStore(&m_registry);
    }
    ~CBuildMachineScope()
    {
        SetRegistryStore(nullptr);
        SetWindowsDriveFallback("");
        for (const auto& [strName, value] : m_saved) {
            if (value)
                setenv(strName.c_str(), value->c_str(), 1);
            else
                unsetenv(strName.c_str());
        }
    }
    CBuildMachineScope(const CBuildMachineScope&) = delete;
    CBuildMachineScope& operator=(const CBuildMachineScope&) = delete;

    /// Creates the prefix's drive_c with its windows/system32 folders; returns the drive folder.
    CString MakeDrive()
    {
        m_tree.MakeFolder("prefix/drive_c/windows/system32");
        return m_tree.Path("prefix/drive_c");
    }

    CTempTree& Tree() { return m_tree; }
    CMemoryRegistryStore& Registry() { return m_registry; }

private:
    CTempTree m_tree;
    CMemoryRegistryStore m_registry;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};
