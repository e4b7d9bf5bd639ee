#pragma once
// Small setups assembled by hand from the layout, so that the reader's tests need no writer: a launcher
// image, the setup data fields, a runtime with its head scrambled, header files compressed with the codecs,
// the project data, optionally split into segment files. Every field can be set to a wrong value. A
// configuration file that the reader accepts comes from ConfigItems.h.

#include "common/SetupEngineKey.h"
#include "platform/codec/PkwareCrc32.h"
#include "platform/codec/PkwareImplode.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"
#include "platform/mfc/Time.h"

#include <lzma.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace setuptest {

using Bytes = std::vector<BYTE>;

inline Bytes ToBytes(const std::string& str)
{
    return Bytes(str.begin(), str.end());
}

inline void Put(Bytes& b, size_t nAt, ULONGLONG nValue, int nBytes)
{
    if (b.size() < nAt + static_cast<size_t>(nBytes))
        b.resize(nAt + static_cast<size_t>(nBytes));
    for (int i = 0; i < nBytes; ++i)
        b[nAt + static_cast<size_t>(i)] = static_cast<BYTE>(nValue >> (8 * i));
}

inline void Append(Bytes& b, ULONGLONG nValue, int nBytes)
{
    Put(b, b.size(), nValue, nBytes);
}
inline void Append(Bytes& b, const Bytes& more)
{
    b.insert(b.end(), more.begin(), more.end());
}

constexpr size_t kPEOffset = 0x40;
constexpr size_t kOptionalOffset = kPEOffset + 24;
constexpr size_t kSecurityDirectoryOffset = kOptionalOffset + 96 + 8 * 4;

/// A 32-bit PE image: headers and nSections sections of 512 bytes, each filled with its number.
inline Bytes MakePEImage(int nSections = 2)
{
    constexpr size_t kHeaders = 0x200;
    Bytes image(kHeaders, 0);
    image[0] = 'M';
    image[1] = 'Z';
    Put(image, 0x3C, kPEOffset, 4);
    std::memcpy(image.data() + kPEOffset, "PE\0\0", 4);
    Put(image, kPEOffset + 4, 0x14C, 2);
    Put(image, kPEOffset + 6, static_cast<ULONGLONG>(nSections), 2);
    Put(image, kPEOffset + 20, 224, 2);
    Put(image, kPEOffset + 22, 0x0102, 2);
    Put(image, kOptionalOffset, 0x10B, 2);
    Put(image, kOptionalOffset + 32, 0x1000, 4);  // section alignment
    Put(image, kOptionalOffset + 36, 0x200, 4);  // file alignment
    Put(image, kOptionalOffset + 56, 0x1000 * (static_cast<ULONGLONG>(nSections) + 1), 4);
    Put(image, kOptionalOffset + 60, kHeaders, 4);
    Put(image, kOptionalOffset + 92, 16, 4);
    for (int i = 0; i < nSections; ++i) {
        size_t nHeader = kOptionalOffset + 224 + 40 * static_cast<size_t>(i);
        std::memcpy(image.data() + nHeader, i == 0 ? ".text" : ".rsrc", 5);
        Put(image, nHeader + 8, 0x200, 4);
        Put(image, nHeader + 12, 0x1000 * (static_cast<ULONGLONG>(i) + 1), 4);
        Put(image, nHeader + 16, 0x200, 4);
        Put(image, nHeader + 20, kHeaders + 0x200 * static_cast<ULONGLONG>(i), 4);
        Put(image, nHeader + 36, 0x40000040, 4);
    }
    image.resize(kHeaders + 0x200 * static_cast<size_t>(nSections), 0);
    for (size_t i = kHeaders; i < image.size(); ++i)
        image[i] = static_cast<BYTE>(1 + (i - kHeaders) / 0x200);
    return image;
}

inline Bytes Implode(const Bytes& data)
{
    if (data.empty())
        return {};  // an empty file gives no stream
    struct SIo {
        const Bytes* pIn;
        size_t nPos = 0;
        Bytes out;
    } io{&data, 0, {}};
    auto read = [](char* pBuf, unsigned* pSize, void* pv) -> unsigned {
        auto* p = static_cast<SIo*>(pv);
        size_t n = std::min<size_t>(*pSize, p->pIn->size() - p->nPos);
        std::memcpy(pBuf, p->pIn->data() + p->nPos, n);
        p->nPos += n;
        return static_cast<unsigned>(n);
    };
    auto write = [](char* pBuf, unsigned* pSize, void* pv) {
        auto* p = static_cast<SIo*>(pv);
        p->out.insert(p->out.end(), pBuf, pBuf + *pSize);
    };
    if (PkwareImplode(read, write, &io, CMP_BINARY, 4096) != CMP_NO_ERROR)
        return {};
    return io.out;
}

/// The .lzma form the LZMA SDK's command-line program writes (header with the size, then the stream).
inline Bytes Lzma(const Bytes& data)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    lzma_stream strm = LZMA_STREAM_INIT;
    Bytes out(data.size() + data.size() / 2 + 1024);
    if (lzma_alone_encoder(&strm, &options) != LZMA_OK)
        return {};
    strm.next_in = data.data();
    strm.avail_in = data.size();
    strm.next_out = out.data();
    strm.avail_out = out.size();
    lzma_ret nResult = lzma_code(&strm, LZMA_FINISH);
    out.resize(strm.total_out);
    lzma_end(&strm);
    return nResult == LZMA_STREAM_END ? out : Bytes();
}

inline DWORD Crc(const Bytes& data)
{
    return CPkwareCrc32::Of(data.data(), data.size());
}

/// Compressed the way the setup's compression type says.
inline Bytes Compress(const Bytes& data, int nType)
{
    return nType == 0 ? Implode(data) : Lzma(data);
}

/// A configuration file: what fnItems writes, then the build time.
inline Bytes MakeConfig(const std::function<void(CArchive&)>& fnItems, LONGLONG nTime = 1700000000)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        if (fnItems)
            fnItems(ar);
        ar << CTime(nTime);
        ar.Close();
    }
    ULONGLONG nLength = file.GetLength();
    BYTE* p = file.Detach();
    Bytes bytes(p, p + nLength);
    std::free(p);
    return bytes;
}

struct SHeaderFile {
    std::string strName;
    Bytes data;  // before compression
    bool bCrcWrong = false;  // the record's CRC is off by one
    std::optional<Bytes> compressed{};  // the data as an outside compressor wrote it
};

class CSetupAssembler {
public:
    Bytes m_launcher = MakePEImage(3);
    Bytes m_marker = {0xE0, 0xE0, 0xE1, 0xE1, 0xE2, 0xE2, 0xE3, 0xE3, 0xE4, 0xE4, 0xE5, 0xE5, 0xE6, 0xE6, 0xE7, 0xE7};
    BYTE m_nSegmentFlag = 0;
    BYTE m_nCompression = 0;
    ULONGLONG m_nSignedSize = 0;
    Bytes m_runtime = MakePEImage(2);  // plain; scrambled on assembly
    bool m_bScramble = true;
    std::vector<SHeaderFile> m_headerFiles = {{"vlsetup.dat", MakeConfig(nullptr)}};  // a build time only
    Bytes m_projectData;
    ULONGLONG m_nSegmentSize = 0;  // 0: one file
    std::optional<ULONGLONG> m_nFileCount;  // the count of header files when it is to be wrong

    /// The setup file and its segment files, in order.
    std::vector<Bytes> Assemble() const
    {
        Bytes setup = m_launcher;
        Append(setup, m_marker);
        Append(setup, m_nSegmentFlag, 1);
        Append(setup, m_nCompression, 1);
        Append(setup, m_nSignedSize, 8);
        Append(setup, m_runtime.size(), 8);
        Append(setup, Scrambled());
        AppendHeader(setup);
        return Split(std::move(setup));
    }

    /// Writes the set as <folder>/<name> and its segments; returns the setup path.
    std::string Write(const std::string& strFolder, const std::string& strName = "setup.exe") const
    {
        std::vector<Bytes> files = Assemble();
        std::string strStem = strName.substr(0, strName.rfind('.'));
        for (size_t i = 0; i < files.size(); ++i) {
            std::string strPath = strFolder + "/" + (i == 0 ? strName : strStem + "." + std::to_string(i + 1));
            std::ofstream out(strPath, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(files[i].data()), static_cast<std::streamsize>(files[i].size()));
        }
        return strFolder + "/" + strName;
    }

    /// Where the header ends in the setup file.
    size_t HeaderEnd() const
    {
        Bytes setup;
        AppendHeader(setup);
        return m_launcher.size() + m_marker.size() + 18 + m_runtime.size() + setup.size();
    }

private:
    Bytes Scrambled() const
    {
        Bytes runtime = m_runtime;
        CSetupEngineKey key;
        size_t nScramble = m_bScramble ? std::min<size_t>(runtime.size(), key.GetScrambleLength()) : 0;
        for (size_t i = 0; i < nScramble; ++i)
            runtime[i] ^= key.GetScrambleByte();
        return runtime;
    }

    void AppendHeader(Bytes& setup) const
    {
        Append(setup, m_nFileCount ? *m_nFileCount : m_headerFiles.size(), 4);
        for (const SHeaderFile& file : m_headerFiles) {
            Bytes compressed = file.compressed ? *file.compressed : Compress(file.data, m_nCompression);
            Bytes record(280, 0);
            std::memcpy(record.data(), file.strName.data(), std::min<size_t>(file.strName.size(), 264));
            Put(record, 264, compressed.size(), 8);
            Put(record, 272, Crc(file.data) + (file.bCrcWrong ? 1 : 0), 4);
            Append(setup, record);
            Append(setup, compressed);
        }
    }

    std::vector<Bytes> Split(Bytes setup) const
    {
        std::vector<Bytes> files;
        size_t nData = 0;
        if (m_nSegmentSize == 0 || setup.size() + m_projectData.size() <= m_nSegmentSize) {
            Append(setup, m_projectData);
            files.push_back(std::move(setup));
            return files;
        }
        nData = std::min<size_t>(m_projectData.size(), static_cast<size_t>(m_nSegmentSize) - setup.size());
        setup.insert(setup.end(), m_projectData.begin(), m_projectData.begin() + static_cast<long>(nData));
        files.push_back(std::move(setup));
        while (nData < m_projectData.size()) {
            size_t n = std::min<size_t>(m_projectData.size() - nData, static_cast<size_t>(m_nSegmentSize));
            files.emplace_back(m_projectData.begin() + static_cast<long>(nData),
                               m_projectData.begin() + static_cast<long>(nData + n));
            nData += n;
        }
        return files;
    }
};

}  // namespace setuptest
