#pragma once
// The world of the setup writer's tests: a program folder with a launcher and an enciphered engine (the
// mingw-built PE fixtures), the manifests of the data folder, a build folder, an output folder, and the
// build copy's lists the writer reads, with a recording build output.

#include "builder/SetupArchiveWriter.h"
#include "builder/tests/RecordingBuildOutput.h"
#include "common/ImageInfo.h"
#include "common/ImageInfoList.h"
#include "common/SetupEngineKey.h"
#include "common/VLBlowfish.h"
#include "platform/codec/PkwareCrc32.h"
#include "platform/codec/PkwareExplode.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/StringList.h"
#include "platform/tests/PETestTools.h"
#include "platform/tests/TempTree.h"
#include "platform/win32/PEFile.h"
#include "project/BuildConfig.h"
#include "project/ProjectData.h"
#include "project/SetupFileData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace writertest {

using Bytes = std::vector<BYTE>;

inline Bytes ToBytes(const std::string& str)
{
    return Bytes(str.begin(), str.end());
}

/// Text that compresses well.
inline std::string Compressible(size_t nSize)
{
    std::string str;
    while (str.size() < nSize)
        str += "The quick brown fox jumps over the lazy dog. ";
    str.resize(nSize);
    return str;
}

/// Bytes that do not compress.
inline std::string Random(size_t nSize, unsigned nSeed = 7)
{
    std::mt19937 random(nSeed);
    std::string str(nSize, '\0');
    for (char& ch : str)
        ch = static_cast<char>(random());
    return str;
}

inline DWORD Crc(const std::string& str)
{
    return CPkwareCrc32::Of(str.data(), str.size());
}

/// A program on the PATH, or "" when there is none.
inline std::string FindProgram(const char* pszName)
{
    const char* pszPath = std::getenv("PATH");
    std::string rest = pszPath ? pszPath : "";
    size_t nStart = 0;
    while (nStart <= rest.size()) {
        size_t nEnd = rest.find(':', nStart);
        if (nEnd == std::string::npos)
            nEnd = rest.size();
        std::string candidate = rest.substr(nStart, nEnd - nStart) + "/" + pszName;
        if (nEnd > nStart && access(candidate.c_str(), X_OK) == 0)
            return candidate;
        nStart = nEnd + 1;
    }
    return std::string();
}

#define SKIP_WITHOUT_PROGRAM(name)                                                                                     \
    do {                                                                                                               \
        if (writertest::FindProgram(name).empty())                                                                     \
            GTEST_SKIP() << name " is not installed";                                                                  \
    } while (0)

struct SExplode {
    const Bytes* pIn;
    size_t nAt = 0;
    Bytes out;
};

/// The implode stream decoded; false when it does not decode.
inline bool Explode(const Bytes& in, Bytes& out)
{
    SExplode state{&in, 0, {}};
    auto read = [](char* pBuf, unsigned* pSize, void* pParam) -> unsigned {
        auto& s = *static_cast<SExplode*>(pParam);
        const size_t n = std::min<size_t>(*pSize, s.pIn->size() - s.nAt);
        std::memcpy(pBuf, s.pIn->data() + s.nAt, n);
        s.nAt += n;
        return static_cast<unsigned>(n);
    };
    auto write = [](char* pBuf, unsigned* pSize, void* pParam) {
        auto& s = *static_cast<SExplode*>(pParam);
        s.out.insert(s.out.end(), pBuf, pBuf + *pSize);
    };
    if (in.empty()) {
        out.clear();
        return true;
    }
    const unsigned nResult = PkwareExplode(read, write, &state);
    out = state.out;
    return nResult == CMP_NO_ERROR;
}

/// An LZMA file decoded by the outside decoder of the LZMA SDK.
inline bool LzmaDecode(const std::string& strPath, Bytes& out)
{
    CTempTree dir;
    const std::string strOut = dir.PathString("decoded");
    petest::CToolResult result = petest::RunTool({FindProgram("lzma_alone"), "d", strPath, strOut});
    out = petest::ReadBytes(strOut);
    return result.nExit == 0;
}

/// Bytes this process has read so far, as the kernel counts them; 0 when it does not say.
inline ULONGLONG BytesReadByProcess()
{
    std::ifstream in("/proc/self/io");
    std::string strKey;
    ULONGLONG nBytes = 0;
    while (in >> strKey >> nBytes)
        if (strKey == "rchar:")
            return nBytes;
    return 0;
}

#define SKIP_WITHOUT_READ_COUNT()                                                                                      \
    do {                                                                                                               \
        if (writertest::BytesReadByProcess() == 0)                                                                     \
            GTEST_SKIP() << "the kernel does not count this process's reads (/proc/self/io)";                          \
    } while (0)

/// A file of zeros that takes no room on the disk.
inline CString MakeSparseFile(const CTempTree& tree, const std::string& strName, ULONGLONG nSize)
{
    const CString strPath = tree.Write(strName, "");
    std::filesystem::resize_file(tree.Native(strName), nSize);
    return strPath;
}

/// A file of bytes, its folders made first.
inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    petest::WriteBytes(path.string(), bytes);
}

/// Finds the first occurrence of the needle, or npos.
inline size_t Find(const Bytes& haystack, const Bytes& needle)
{
    auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end());
    return it == haystack.end() ? std::string::npos : static_cast<size_t>(it - haystack.begin());
}

inline ULONGLONG Get64(const Bytes& b, size_t nAt)
{
    ULONGLONG n = 0;
    for (int i = 7; i >= 0; --i)
        n = (n << 8) | b[nAt + static_cast<size_t>(i)];
    return n;
}

inline DWORD Get32(const Bytes& b, size_t nAt)
{
    return static_cast<DWORD>(b[nAt] | (b[nAt + 1] << 8) | (b[nAt + 2] << 16) | (static_cast<DWORD>(b[nAt + 3]) << 24));
}

/// The offset of a PE file's header checksum field: the optional header's 64th byte.
inline size_t CheckSumFieldOffset(const Bytes& file)
{
    return Get32(file, 0x3C) + 24 + 64;
}

/// The PE checksum as the system's own image library takes it, written apart from the product's: the
/// 16-bit words (an odd last byte padded with zero) summed in 64 bits with the field as zero, the carries
/// folded in at the end, plus the file's length.
inline DWORD IndependentPECheckSum(const Bytes& file)
{
    const size_t nField = CheckSumFieldOffset(file);
    unsigned long long nSum = 0;
    for (size_t i = 0; i < file.size(); i += 2) {
        const bool bInField = i >= nField && i < nField + 4;
        nSum += bInField ? 0 : file[i] | (i + 1 < file.size() ? file[i + 1] << 8 : 0);
    }
    while (nSum >> 16)
        nSum = (nSum & 0xFFFF) + (nSum >> 16);
    return static_cast<DWORD>(nSum + file.size());
}

/// One header file as the setup holds it.
struct SHeaderFile {
    std::string strName;
    ULONGLONG nSize = 0;
    DWORD dwCrc = 0;
    Bytes data;
};

/// The setup header read back: where the launcher ends and each field of the layout.
struct SHeader {
    size_t nLauncherSize = 0;
    int nSegmentFlag = -1;
    int nCompression = -1;
    ULONGLONG nSignedSize = 0;
    Bytes runtime;
    std::vector<SHeaderFile> files;
    size_t nEnd = 0;  // the first byte after the last header file
};

/// The end of the launcher's last section: where the setup data marker stands (the launcher itself may
/// hold the marker's bytes, to look for them).
inline size_t LauncherEnd(const Bytes& setup)
{
    CPEFile pe;
    if (pe.Parse(setup) != ERROR_SUCCESS)
        return std::string::npos;
    size_t nEnd = 0;
    for (const CPESection& section : pe.GetSections())
        nEnd = std::max<size_t>(nEnd, static_cast<size_t>(section.nPointerToRawData) + section.nSizeOfRawData);
    return nEnd;
}

inline bool ReadHeader(const Bytes& setup, SHeader& header)
{
    const Bytes marker(CSetupArchiveWriter::kDataMarker.begin(), CSetupArchiveWriter::kDataMarker.end());
    size_t nAt = LauncherEnd(setup);
    if (nAt == std::string::npos || setup.size() < nAt + 34 ||
        !std::equal(marker.begin(), marker.end(), setup.begin() + static_cast<long>(nAt)))
        return false;
    header.nLauncherSize = nAt;
    header.nSegmentFlag = setup[nAt + 16];
    header.nCompression = setup[nAt + 17];
    header.nSignedSize = Get64(setup, nAt + 18);
    const ULONGLONG nRuntime = Get64(setup, nAt + 26);
    nAt += 34;
    if (setup.size() < nAt + nRuntime + 4)
        return false;
    header.runtime.assign(setup.begin() + static_cast<long>(nAt), setup.begin() + static_cast<long>(nAt + nRuntime));
    nAt += nRuntime;
    const DWORD nCount = Get32(setup, nAt);
    nAt += 4;
    for (DWORD i = 0; i < nCount; ++i) {
        if (setup.size() < nAt + 280)
            return false;
        SHeaderFile file;
        file.strName = reinterpret_cast<const char*>(setup.data() + nAt);
        file.nSize = Get64(setup, nAt + 264);
        file.dwCrc = Get32(setup, nAt + 272);
        nAt += 280;
        if (setup.size() < nAt + file.nSize)
            return false;
        file.data.assign(setup.begin() + static_cast<long>(nAt), setup.begin() + static_cast<long>(nAt + file.nSize));
        nAt += file.nSize;
        header.files.push_back(std::move(file));
    }
    header.nEnd = nAt;
    return true;
}

/// The runtime with its head scrambled back.
inline Bytes Unscramble(Bytes runtime)
{
    CSetupEngineKey key;
    for (size_t i = 0; i < runtime.size() && i < static_cast<size_t>(key.GetScrambleLength()); ++i)
        runtime[i] ^= key.GetScrambleByte();
    return runtime;
}

/// A build's world for the writer.
class CWriterWorld {
public:
    CWriterWorld()
    {
        m_tree.MakeFolder("program/Data");
        m_tree.MakeFolder("build");
        m_tree.MakeFolder("out");
        for (const char* pszManifest :
             {"invokermanifest.bin", "highestavailablemanifest.bin", "requireadminmanifest.bin"})
            std::filesystem::copy_file(std::string(TESSALY_SOURCE_DATA_DIR) + "/Data/" + pszManifest,
                                       m_tree.Native(std::string("program/Data/") + pszManifest));
        if (petest::HaveFixtures()) {
            std::filesystem::copy_file(petest::Fixture("sample-last.exe"), m_tree.Native("program/Data/w32wiz.da1"));
            CVLBlowfish cipher;
            EXPECT_EQ(cipher.EncryptFile(petest::Fixture("sample-nores.exe").c_str(),
                                         m_tree.Path("program/Data/w32wiz.da2"), CSetupEngineKey::kDefaultKey),
                      BF_OK);
        }
        m_config.m_OutputFolder = m_tree.Path("out");
        m_config.m_CompressionType = CCompressionType(COMPRESSION_TSY_NORMAL);
        m_environment.strProgramFolder = m_tree.Path("program");
        m_environment.strLzmaPath = FindProgram("lzma_alone").c_str();
        m_environment.nUserPrivilegeLevel = 2;
    }
    ~CWriterWorld()
    {
        m_writer.DeleteTempFiles();
        for (POSITION pos = m_archiveFiles.GetHeadPosition(); pos;)
            delete m_archiveFiles.GetNext(pos);
    }

    SSetupWriterInputs Inputs() { return {&m_output, &m_config, &m_project, &m_archiveFiles, &m_images, &m_primers}; }
    /// InitArchive over the world.
    void Init() { ASSERT_EQ(m_writer.InitArchive(Inputs(), m_environment, m_tree.Path("build")), 0); }

    /// A source file of the project, written into the tree, and its entry at the end of the archive list.
    CSetupFileData& AddFile(const std::string& strName, const std::string& strContent, bool bCompress = true)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_FullName = m_tree.Write("src/" + strName, strContent);
        pEntry->m_Size = strContent.size();
        pEntry->m_Compress = bCompress ? 1 : 0;
        m_archiveFiles.AddTail(pEntry);
        return *pEntry;
    }
    CSetupFileData& Entry(int nIndex)
    {
        return *static_cast<CSetupFileData*>(m_archiveFiles.GetAt(m_archiveFiles.FindIndex(nIndex)));
    }
    std::string TempFile(int nIndex) const
    {
        return m_tree.Native("build/tmp" + std::to_string(nIndex) + ".tmp").string();
    }
    /// Writes the setup after a header of known bytes and reads each archive file's data back out of it, in
    /// list order; the setup must hold the header and those data and nothing else.
    std::vector<Bytes> DataInSetup()
    {
        const Bytes header = ToBytes(Random(300, 1));
        WriteFile(m_writer.GetHeaderFilePath().Str(), header);
        std::vector<Bytes> data;
        if (m_writer.WriteArchive(m_tree.Path("out"), "setup.exe", 0) != 0 || m_writer.CommitOutput() != 0) {
            ADD_FAILURE() << "the setup was not written";
            return data;
        }
        const Bytes setup = petest::ReadBytes(m_tree.PathString("out/setup.exe"));
        if (setup.size() < header.size() || !std::equal(header.begin(), header.end(), setup.begin())) {
            ADD_FAILURE() << "the setup does not begin with the header";
            return data;
        }
        size_t nAt = header.size();
        for (const auto* pEntry : ObjectsOf<CSetupFileData>(m_archiveFiles)) {
            if (setup.size() - nAt < pEntry->m_CompSize) {
                ADD_FAILURE() << "the setup ends inside " << pEntry->m_FullName.Str();
                return data;
            }
            data.emplace_back(setup.begin() + static_cast<long>(nAt),
                              setup.begin() + static_cast<long>(nAt + pEntry->m_CompSize));
            nAt += pEntry->m_CompSize;
        }
        EXPECT_EQ(nAt, setup.size()) << "bytes after the last file's data";
        return data;
    }
    /// Bytes in a file of the tree, for the outside decoders.
    std::string SaveBytes(const std::string& strName, const Bytes& bytes) const
    {
        return m_tree.Write("decode/" + strName, std::string(bytes.begin(), bytes.end())).Str();
    }

    CTempTree m_tree;
    CRecordingBuildOutput m_output;
    CBuildConfig m_config;
    CProjectData m_project;
    CObList m_archiveFiles;
    CImageInfoList m_images;
    CStringList m_primers;
    SSetupWriterEnvironment m_environment;
    CSetupArchiveWriter m_writer;
};

}  // namespace writertest
