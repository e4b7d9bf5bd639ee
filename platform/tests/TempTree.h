#pragma once
// A real folder tree under the system's temporary folder for one test; removed with everything in it.

#include "platform/mfc/String.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

class CTempTree {
public:
    CTempTree()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-test-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_root = pattern;
    }
    ~CTempTree()
    {
        std::error_code ec;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_root, ec);
    }
    CTempTree(const CTempTree&) = delete;
    CTempTree& operator=(const CTempTree&) = delete;

    /// The root folder, without a trailing "/".
    CString Root() const { return CString(m_root.string()); }
    const std::filesystem::path& NativeRoot() const { return m_root; }
    /// A path below the root ("a/b.txt"), as native bytes.
    std::filesystem::path Native(const std::string& relative) const { return m_root / relative; }
    CString Path(const std::string& relative) const { return CString(Native(relative).string()); }
    std::string PathString(const std::string& relative) const { return Native(relative).string(); }

    /// Writes the file (its folders created first) and returns its path.
    CString Write(const std::string& relative, const std::string& content = "x") const
    {
        std::filesystem::path path = Native(relative);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return CString(path.string());
    }
    /// Makes a FIFO (its folders first) and returns its path; empty when it cannot be made.
    CString MakeFifo(const std::string& relative) const
    {
        std::filesystem::path path = Native(relative);
        std::filesystem::create_directories(path.parent_path());
        return mkfifo(path.c_str(), 0600) == 0 ? CString(path.string()) : CString();
    }
    CString MakeFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(Native(relative));
        return Path(relative);
    }
    bool Exists(const std::string& relative) const
    {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(Native(relative), ec));
    }
    std::string Read(const std::string& relative) const
    {
        std::ifstream in(Native(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path m_root;
};
