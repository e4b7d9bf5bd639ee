/*
 * Gives tests a way to build PE images in memory, read and write whole files, and run outside
 * programs while capturing what they print. MakeImage lays out the headers with Put16 and Put32,
 * and DirectorySlot repeats the same layout arithmetic, so the two must change together.
 * ExtractAll runs wrestool through RunTool into a temporary folder and loads the results with
 * ReadBytes. Paths to tools, fixtures and sources come from macros set at build time, and the skip
 * macros test those strings first.
 */
#pragma once
// Helpers of the tests that read and change PE files: the mingw-built fixtures, outside readers run
// with an argument vector, temporary folders and small synthetic images.

#include "platform/base/WinTypes.h"
#include "platform/tests/TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace petest {

inline bool HaveFixtures()
{
    return *TESSALY_PE_FIXTURES != '\0';
}
inline std::string Fixture(const std::string& strName)
{
    return std::string(TESSALY_PE_FIXTURES) + "/" + strName;
}
inline std::string Source(const std::string& strName)
{
    return std::string(TESSALY_PE_SOURCES) + "/" + strName;
}

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body or
// SetUp; inside a helper it would leave just the helper.
#define PE_SKIP_WITHOUT_FIXTURES()                                                                                     \
    do {                                                                                                               \
        if (!petest::HaveFixtures())                                                                                   \
            GTEST_SKIP() << "i686-w64-mingw32-gcc was not found when configuring: no PE fixtures";                     \
    } while (0)
#define PE_SKIP_WITHOUT_TOOL(path)                                                                                     \
    do {                                                                                                               \
        if (!*(path))                                                                                                  \
            GTEST_SKIP() << #path " was not found when configuring";                                                   \
    } while (0)

inline std::vector<BYTE> ReadBytes(const std::string& strPath)
{
    // A file that cannot be opened gives an empty vector, the same result as an empty file.
    std::ifstream in(strPath, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& strPath, const std::vector<BYTE>& bytes)
{
    std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct CToolResult {
    // Stays -1 when the pipe or the spawn fails, or when the program ends by a signal instead of
    // exiting.
    int nExit = -1;
    std::string strOut;  // standard output and standard error together
};

/// Runs a program with an argument vector (no shell) and collects what it prints.
inline CToolResult RunTool(const std::vector<std::string>& args)
{
    CToolResult result;
    int fds[2];
    if (pipe(fds) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both streams go to the same pipe, so strOut keeps them in the order they were written.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& s : args)
        argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so args[0] must be a path to the program.
    int nSpawn = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before reading; while it stays open, read never
    // reports the end of the data.
    close(fds[1]);
    char buf[4096];
    // The pipe is drained before waitpid. Waiting first could block forever, with the child stuck
    // on a full pipe.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
        result.strOut.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int nStatus = 0;
    if (nSpawn == 0 && waitpid(pid, &nStatus, 0) == pid && WIFEXITED(nStatus))
        result.nExit = WEXITSTATUS(nStatus);
    return result;
}

using CResourceFiles = std::map<std::string, std::vector<BYTE>>;

/// Every resource as wrestool extracts it raw, keyed by type, name (and language).
inline CResourceFiles ExtractAll(const std::string& strImage)
{
    CTempTree out;
    CToolResult result = RunTool({TESSALY_WRESTOOL, "-x", "-R", "-o", out.NativeRoot().string(), strImage});
    EXPECT_EQ(result.nExit, 0) << result.strOut;
    CResourceFiles files;
    // Output names start with the image's file name: for a.exe, a file a.exe_16_1 gets the key
    // 16_1. The cut goes by length alone.
    std::string strPrefix = std::filesystem::path(strImage).filename().string() + "_";
    for (const auto& entry : std::filesystem::directory_iterator(out.NativeRoot())) {
        std::string strName = entry.path().filename().string();
        // The min keeps substr from throwing when a name is shorter than the prefix.
        files[strName.substr(std::min(strPrefix.size(), strName.size()))] = ReadBytes(entry.path().string());
    }
    return files;
}

inline void Put16(std::vector<BYTE>& b, size_t at, WORD v)
{
    // Grows the buffer when the value ends past it; the bytes in between become zero. The low byte
    // goes first, so 0x1234 is stored as 34 12.
    if (b.size() < at + 2)
        b.resize(at + 2);
    b[at] = static_cast<BYTE>(v);
    b[at + 1] = static_cast<BYTE>(v >> 8);
}
inline void Put32(std::vector<BYTE>& b, size_t at, DWORD v)
{
    Put16(b, at, static_cast<WORD>(v));
    Put16(b, at + 2, static_cast<WORD>(v >> 16));
}

struct CSectionSpec {
    const char* pszName;
    DWORD nVirtualAddress;
    DWORD nVirtualSize;
    DWORD nPointerToRawData;
    DWORD nSizeOfRawData;
};

/// A minimal PE image (32-bit, or 64-bit with b64): DOS header with e_lfanew 0x80, NT headers with 16
/// directory slots, the sections given (file alignment 0x200, section alignment 0x1000), file size nFileSize.
inline std::vector<BYTE> MakeImage(const std::vector<CSectionSpec>& sections, size_t nFileSize, bool b64 = false)
{
    // The optional header is its fixed part plus 16 slots of 8 bytes: 96 + 128 = 224, or 112 + 128
    // = 240 for 64-bit.
    const size_t nOptionalSize = b64 ? 240 : 224, nDirectories = b64 ? 112 : 96;
    // The signatures and section names are stored by plain indexing, which does not grow the
    // vector, so nFileSize must cover the section table: 0x178 + 40 bytes per section for 32-bit.
    std::vector<BYTE> b(nFileSize, 0);
    b[0] = 'M';
    b[1] = 'Z';
    Put32(b, 0x3C, 0x80);
    b[0x80] = 'P';
    b[0x81] = 'E';
    Put16(b, 0x84, 0x14C);
    Put16(b, 0x86, static_cast<WORD>(sections.size()));
    Put16(b, 0x94, static_cast<WORD>(nOptionalSize));
    size_t opt = 0x98;
    Put16(b, opt, b64 ? 0x20B : 0x10B);
    Put32(b, opt + 32, 0x1000);
    Put32(b, opt + 36, 0x200);
    DWORD nImage = 0x1000;
    // The image ends at the highest section end, rounded up to a page: 0x1000 + 0x1234 = 0x2234
    // becomes 0x3000. With no sections it is the one page of headers.
    for (const CSectionSpec& s : sections)
        nImage = std::max<DWORD>(nImage, (s.nVirtualAddress + s.nVirtualSize + 0xFFF) & ~0xFFFu);
    Put32(b, opt + 56, nImage);
    Put32(b, opt + 60, 0x200);
    Put32(b, opt + nDirectories - 4, 16);
    size_t table = opt + nOptionalSize;
    for (size_t i = 0; i < sections.size(); ++i) {
        size_t at = table + 40 * i;
        // A name of eight characters fills the field with no terminator; shorter names leave zeros
        // behind them.
        for (size_t c = 0; c < 8 && sections[i].pszName[c]; ++c)
            b[at + c] = static_cast<BYTE>(sections[i].pszName[c]);
        Put32(b, at + 8, sections[i].nVirtualSize);
        Put32(b, at + 12, sections[i].nVirtualAddress);
        Put32(b, at + 16, sections[i].nSizeOfRawData);
        Put32(b, at + 20, sections[i].nPointerToRawData);
        Put32(b, at + 36, 0x40000040);
    }
    b.resize(nFileSize);
    return b;
}

/// Offset of directory slot n in an image made by MakeImage.
constexpr size_t DirectorySlot(int n, bool b64 = false)
{
    // For example slot 2 is at 0x98 + 96 + 16 = 0x108 in a 32-bit image and at 0x118 in a 64-bit
    // one. n is not checked and must be 0 to 15.
    return 0x98 + (b64 ? 112 : 96) + 8 * static_cast<size_t>(n);
}

}  // namespace petest
