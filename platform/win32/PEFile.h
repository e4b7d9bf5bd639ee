#pragma once
// The headers of a Portable Executable image held in memory: DOS header, NT headers, data directories
// and section table, each offset checked against the bytes before it is read. The bytes are not copied:
// they must outlive the object.

#include "platform/win32/ByteView.h"
#include "platform/win32/PEError.h"

#include <string>
#include <vector>

struct CPESection {
    std::string strName;  // up to 8 bytes, NULs cut
    DWORD nVirtualSize = 0;
    DWORD nVirtualAddress = 0;
    DWORD nSizeOfRawData = 0;
    DWORD nPointerToRawData = 0;
    DWORD nCharacteristics = 0;
};

struct CPEDataDirectory {
    DWORD nVirtualAddress = 0;
    DWORD nSize = 0;
};

class CPEFile {
public:
    static constexpr DWORD kNoOffset = 0xFFFFFFFF;
    static constexpr int kDirectoryCount = 16;
    static constexpr int kSectionHeaderSize = 40;

    enum EDirectory {
        DIR_EXPORT = 0,
        DIR_IMPORT = 1,
        DIR_RESOURCE = 2,
        DIR_SECURITY = 4,
        DIR_BASERELOC = 5,
        DIR_DEBUG = 6
    };

    /// Reads the headers; ERROR_BAD_EXE_FORMAT when they are missing, truncated or inconsistent. Section
    /// contents are not checked here: RvaToOffset and GetRvaBytes check them on each access.
    [[nodiscard]] ESystemError Parse(std::span<const BYTE> image);

    std::span<const BYTE> GetImage() const { return m_image.GetSpan(); }
    bool Is64Bit() const { return m_b64; }
    DWORD GetNtHeaderOffset() const { return m_nNtOffset; }
    DWORD GetFileHeaderOffset() const { return m_nNtOffset + 4; }
    DWORD GetOptionalHeaderOffset() const { return m_nNtOffset + 24; }
    WORD GetOptionalHeaderSize() const { return m_nOptionalSize; }
    DWORD GetSectionTableOffset() const { return GetOptionalHeaderOffset() + m_nOptionalSize; }
    DWORD GetPointerToSymbolTable() const { return m_nSymbolTable; }

    DWORD GetSectionAlignment() const { return m_nSectionAlignment; }
    DWORD GetFileAlignment() const { return m_nFileAlignment; }
    DWORD GetSizeOfImage() const { return m_nSizeOfImage; }
    DWORD GetSizeOfHeaders() const { return m_nSizeOfHeaders; }
    DWORD GetCheckSum() const { return m_nCheckSum; }

    int GetSectionCount() const { return static_cast<int>(m_sections.size()); }
    const std::vector<CPESection>& GetSections() const { return m_sections; }

    /// The number of directory slots the optional header holds (at most 16).
    int GetDirectorySlots() const { return m_nDirectorySlots; }
    /// A directory; zero for an index the header does not hold.
    CPEDataDirectory GetDataDirectory(int nIndex) const;
    /// File offset of a directory slot (for rewriting it); kNoOffset when the header does not hold it.
    DWORD GetDataDirectoryFieldOffset(int nIndex) const;

    /// File offset of an RVA: inside the first section whose virtual address ≤ RVA < address + min(virtual
    /// size, raw size); kNoOffset when no section holds it or the offset lies outside the file.
    DWORD RvaToOffset(DWORD nRva) const;
    /// The nSize bytes at an RVA, when they all lie in one section's raw data inside the file; else empty.
    CByteView GetRvaBytes(DWORD nRva, DWORD nSize) const;
    /// The index of the section whose raw data holds the RVA (same rule as RvaToOffset), or -1.
    int FindSection(DWORD nRva) const;
    /// The file offset where the last section's raw data ends; 0 when no section has raw data.
    ULONGLONG GetSectionDataEnd() const;

    /// The image checksum of the bytes, with the 4 bytes at nCheckSumOffset counted as zero.
    static DWORD ComputeCheckSum(std::span<const BYTE> image, size_t nCheckSumOffset);

    // Offsets inside the optional header, the same for 32- and 64-bit images.
    static constexpr DWORD kOptSizeOfInitializedData = 8;
    static constexpr DWORD kOptSectionAlignment = 32;
    static constexpr DWORD kOptFileAlignment = 36;
    static constexpr DWORD kOptSizeOfImage = 56;
    static constexpr DWORD kOptSizeOfHeaders = 60;
    static constexpr DWORD kOptCheckSum = 64;

private:
    [[nodiscard]] ESystemError ParseOptionalHeader();
    [[nodiscard]] ESystemError ParseSections(WORD nCount);

    CByteView m_image;
    bool m_b64 = false;
    DWORD m_nNtOffset = 0;
    WORD m_nOptionalSize = 0;
    DWORD m_nSymbolTable = 0;
    DWORD m_nSectionAlignment = 0;
    DWORD m_nFileAlignment = 0;
    DWORD m_nSizeOfImage = 0;
    DWORD m_nSizeOfHeaders = 0;
    DWORD m_nCheckSum = 0;
    int m_nDirectorySlots = 0;
    DWORD m_nDirectoryOffset = 0;  // file offset of slot 0
    std::vector<CPESection> m_sections;
};
