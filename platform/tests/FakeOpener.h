#pragma once
// A stand-in for the desktop's opener, put first on PATH for one test: it records its arguments and
// exits with the code it was given (or stays running).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class CFakeOpener {
public:
    CFakeOpener()
        : m_folder(std::filesystem::temp_directory_path() / ("fake-opener-" + std::to_string(getpid()))),
          m_strOldPath(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        std::filesystem::create_directories(m_folder);
        setenv("PATH", (m_folder.string() + ":" + m_strOldPath).c_str(), 1);
        ExitWith(0);
    }
    ~CFakeOpener()
    {
        setenv("PATH", m_strOldPath.c_str(), 1);
        std::filesystem::remove_all(m_folder);
    }
    CFakeOpener(const CFakeOpener&) = delete;
    CFakeOpener& operator=(const CFakeOpener&) = delete;

    void ExitWith(int nCode) { Write("exit " + std::to_string(nCode)); }
    void StayRunning(int nSeconds) { Write("exec sleep " + std::to_string(nSeconds)); }
    void Remove() { std::filesystem::remove(m_folder / "xdg-open"); }

    /// The arguments of the last call, one per line; empty when it was not called.
    std::string Arguments() const
    {
        std::ifstream in(m_folder / "args");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    void Write(const std::string& end)
    {
        const std::filesystem::path script = m_folder / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << (m_folder / "args").string() << "\"\n"
                              << end << "\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    std::filesystem::path m_folder;
    std::string m_strOldPath;
};
