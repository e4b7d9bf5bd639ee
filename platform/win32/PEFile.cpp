#include "platform/win32/PEFile.h"

#include "platform/win32/PECheckSum.h"

#include <algorithm>

namespace {

constexpr DWORD kDosHeaderSize = 64;
constexpr DWORD kNewHeaderField = 0x3C;
constexpr DWORD kFileHeaderSize = 20;
constexpr WORD kMagic32 = 0x10B;
constexpr WORD kMagic64 = 0x20B;
constexpr DWORD kDirectoryStart32 = 96;  // the slot count sits 4 bytes before the slots
constexpr DWORD kDirectoryStart64 = 112;

}  // namespace

ESystemError CPEFile::Parse(std::span<const BYTE> image)
{
    *this = CPEFile();
    m_image = CByteView(image);
    DWORD nNtOffset = 0;
    if (!m_image.Has(0, kDosHeaderSize) || !m_image.Equals(0, "MZ", 2) || !m_image.Read32(kNewHeaderField, nNtOffset))
        return ERROR_BAD_EXE_FORMAT;
    m_nNtOffset = nNtOffset;
    WORD nSections = 0;
    if (!m_image.Equals(nNtOffset, "PE\0\0", 4) || !m_image.Has(nNtOffset, 4 + kFileHeaderSize) ||
        !m_image.Read16(GetFileHeaderOffset() + 2, nSections) ||
        !m_image.Read32(GetFileHeaderOffset() + 8, m_nSymbolTable) ||
        !m_image.Read16(GetFileHeaderOffset() + 16, m_nOptionalSize))
        return ERROR_BAD_EXE_FORMAT;
    if (ESystemError nError = ParseOptionalHeader(); nError != ERROR_SUCCESS)
        return nError;
    return ParseSections(nSections);
}

ESystemError CPEFile::ParseOptionalHeader()
{
    CByteView opt = m_image.Sub(GetOptionalHeaderOffset(), m_nOptionalSize);
    WORD nMagic = 0;
    if (!opt.Read16(0, nMagic) || (nMagic != kMagic32 && nMagic != kMagic64))
        return ERROR_BAD_EXE_FORMAT;
    m_b64 = nMagic == kMagic64;
    DWORD nDirStart = m_b64 ? kDirectoryStart64 : kDirectoryStart32;
    DWORD nSlots = 0;
    if (!opt.Read32(kOptSectionAlignment, m_nSectionAlignment) || !opt.Read32(kOptFileAlignment, m_nFileAlignment) ||
        !opt.Read32(kOptSizeOfImage, m_nSizeOfImage) || !opt.Read32(kOptSizeOfHeaders, m_nSizeOfHeaders) ||
        !opt.Read32(kOptCheckSum, m_nCheckSum) || !opt.Read32(nDirStart - 4, nSlots))
        return ERROR_BAD_EXE_FORMAT;
    DWORD nRoom = (m_nOptionalSize - nDirStart) / 8;
    m_nDirectorySlots = static_cast<int>(std::min({nSlots, nRoom, static_cast<DWORD>(kDirectoryCount)}));
    m_nDirectoryOffset = GetOptionalHeaderOffset() + nDirStart;
    return ERROR_SUCCESS;
}

ESystemError CPEFile::ParseSections(WORD nCount)
{
    DWORD nTable = GetSectionTableOffset();
    CByteView table = m_image.Sub(nTable, static_cast<size_t>(nCount) * kSectionHeaderSize);
    if (nCount > 0 && table.GetSize() == 0)
        return ERROR_BAD_EXE_FORMAT;
    m_sections.resize(nCount);
    for (WORD i = 0; i < nCount; ++i) {
        size_t nAt = static_cast<size_t>(i) * kSectionHeaderSize;
        CPESection& s = m_sections[i];
        const char* pszName = reinterpret_cast<const char*>(table.GetData() + nAt);
        s.strName.assign(pszName, strnlen(pszName, 8));
        (void)table.Read32(nAt + 8, s.nVirtualSize);
        (void)table.Read32(nAt + 12, s.nVirtualAddress);
        (void)table.Read32(nAt + 16, s.nSizeOfRawData);
        (void)table.Read32(nAt + 20, s.nPointerToRawData);
        (void)table.Read32(nAt + 36, s.nCharacteristics);
    }
    return ERROR_SUCCESS;
}

CPEDataDirectory CPEFile::GetDataDirectory(int nIndex) const
{
    CPEDataDirectory dir;
    DWORD nAt = GetDataDirectoryFieldOffset(nIndex);
    if (nAt == kNoOffset || !m_image.Read32(nAt, dir.nVirtualAddress) || !m_image.Read32(nAt + 4, dir.nSize))
        return {};
    return dir;
}

DWORD CPEFile::GetDataDirectoryFieldOffset(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nDirectorySlots)
        return kNoOffset;
    return m_nDirectoryOffset + static_cast<DWORD>(nIndex) * 8;
}

int CPEFile::FindSection(DWORD nRva) const
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        const CPESection& s = m_sections[i];
        DWORD nExtent = std::min(s.nVirtualSize, s.nSizeOfRawData);
        if (nRva >= s.nVirtualAddress && nRva - s.nVirtualAddress < nExtent)
            return static_cast<int>(i);
    }
    return -1;
}

ULONGLONG CPEFile::GetSectionDataEnd() const
{
    ULONGLONG nEnd = 0;
    for (const CPESection& s : m_sections)
        if (s.nSizeOfRawData > 0)
            nEnd = std::max<ULONGLONG>(nEnd, ULONGLONG{s.nPointerToRawData} + s.nSizeOfRawData);
    return nEnd;
}

DWORD CPEFile::RvaToOffset(DWORD nRva) const
{
    int nSection = FindSection(nRva);
    if (nSection < 0)
        return kNoOffset;
    const CPESection& s = m_sections[static_cast<size_t>(nSection)];
    unsigned long long nOffset = static_cast<unsigned long long>(s.nPointerToRawData) + (nRva - s.nVirtualAddress);
    return nOffset < m_image.GetSize() ? static_cast<DWORD>(nOffset) : kNoOffset;
}

CByteView CPEFile::GetRvaBytes(DWORD nRva, DWORD nSize) const
{
    int nSection = FindSection(nRva);
    if (nSection < 0)
        return {};
    const CPESection& s = m_sections[static_cast<size_t>(nSection)];
    DWORD nInside = nRva - s.nVirtualAddress;
    if (nSize > std::min(s.nVirtualSize, s.nSizeOfRawData) - nInside)
        return {};
    return m_image.Sub(static_cast<size_t>(s.nPointerToRawData) + nInside, nSize);
}

DWORD CPEFile::ComputeCheckSum(std::span<const BYTE> image, size_t nCheckSumOffset)
{
    CPECheckSum sum(nCheckSumOffset);
    sum.Add(image);
    return sum.Finish();
}
