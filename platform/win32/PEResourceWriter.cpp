#include "platform/win32/PEResourceWriter.h"

#include <algorithm>

namespace {

constexpr DWORD kInitializedData = 0x00000040;
constexpr DWORD kMemRead = 0x40000000;
constexpr DWORD kDebugEntrySize = 28;
constexpr WORD kMaxSections = 0xFFFF;
constexpr DWORD kMaxFileAlignment = 0x10000;  // the format's upper bound; more would pad the file by gigabytes
constexpr char kRetiredName[] = ".oldrsrc";

bool IsPowerOfTwo(DWORD n)
{
    return n != 0 && (n & (n - 1)) == 0;
}

unsigned long long AlignUp(unsigned long long n, DWORD nAlign)
{
    return (n + nAlign - 1) & ~static_cast<unsigned long long>(nAlign - 1);
}

unsigned long long RawEnd(const CPESection& s)
{
    return static_cast<unsigned long long>(s.nPointerToRawData) + s.nSizeOfRawData;
}

// What the loader maps: the virtual size, or the raw size when the virtual size is 0.
unsigned long long VirtualEnd(const CPESection& s, DWORD nSectionAlignment)
{
    DWORD nExtent = s.nVirtualSize ? s.nVirtualSize : s.nSizeOfRawData;
    return s.nVirtualAddress + AlignUp(nExtent, nSectionAlignment);
}

class CWriter {
public:
    CWriter(const CPEFile& pe, const CResourceDirectory& resources, std::vector<BYTE>& out)
        : m_pe(pe),
          m_resources(resources),
          m_out(out),
          m_sections(pe.GetSections())
    {}

    ESystemError Run()
    {
        if (ESystemError nError = Validate(); nError != ERROR_SUCCESS)
            return nError;
        int nResource = FindResourceSection();
        std::vector<BYTE> dir;
        if (nResource >= 0) {
            const CPESection& s = m_sections[static_cast<size_t>(nResource)];
            if (ESystemError nError = m_resources.Build(s.nVirtualAddress, dir); nError != ERROR_SUCCESS)
                return nError;
            if (IsLast(nResource))
                return Finish(ResizeLast(nResource, dir), s.nVirtualAddress, dir);
            if (FitsInPlace(nResource, dir))
                return Finish(RewriteInPlace(nResource, dir), s.nVirtualAddress, dir);
        }
        DWORD nNewRva = 0;
        if (ESystemError nError = NewSectionAddress(nNewRva); nError != ERROR_SUCCESS)
            return nError;
        if (ESystemError nError = m_resources.Build(nNewRva, dir); nError != ERROR_SUCCESS)
            return nError;
        return Finish(AppendSection(nNewRva, nResource, dir), nNewRva, dir);
    }

private:
    ESystemError Validate() const
    {
        if (!IsPowerOfTwo(m_pe.GetFileAlignment()) || m_pe.GetFileAlignment() > kMaxFileAlignment ||
            !IsPowerOfTwo(m_pe.GetSectionAlignment()) || m_pe.GetSectionAlignment() < m_pe.GetFileAlignment() ||
            m_pe.GetSizeOfHeaders() > m_pe.GetImage().size() || m_pe.GetDirectorySlots() <= CPEFile::DIR_RESOURCE)
            return ERROR_BAD_EXE_FORMAT;
        return RawDataHoldsTogether() && AddressesHoldTogether() ? ERROR_SUCCESS : ERROR_BAD_EXE_FORMAT;
    }

    // No two sections claim one address: a reader takes the first section that holds an address, so the
    // directory written into one section could be read back from another.
    bool AddressesHoldTogether() const
    {
        std::vector<std::pair<unsigned long long, unsigned long long>> ranges;
        for (const CPESection& s : m_sections)
            if (s.nVirtualSize != 0 || s.nSizeOfRawData != 0)
                ranges.emplace_back(s.nVirtualAddress, VirtualEnd(s, m_pe.GetSectionAlignment()));
        std::sort(ranges.begin(), ranges.end());
        for (size_t i = 1; i < ranges.size(); ++i)
            if (ranges[i].first < ranges[i - 1].second)
                return false;
        return true;
    }

    // Section data lies after the headers and section table, inside the file, and never overlaps:
    // rewriting one section must not touch another or the headers.
    bool RawDataHoldsTogether() const
    {
        unsigned long long nHeaders = std::max<unsigned long long>(
            m_pe.GetSizeOfHeaders(), m_pe.GetSectionTableOffset() + m_sections.size() * CPEFile::kSectionHeaderSize);
        std::vector<std::pair<unsigned long long, unsigned long long>> ranges;
        for (const CPESection& s : m_sections) {
            if (s.nSizeOfRawData == 0)
                continue;
            if (s.nPointerToRawData < nHeaders || RawEnd(s) > m_pe.GetImage().size())
                return false;
            ranges.emplace_back(s.nPointerToRawData, RawEnd(s));
        }
        std::sort(ranges.begin(), ranges.end());
        for (size_t i = 1; i < ranges.size(); ++i)
            if (ranges[i].first < ranges[i - 1].second)
                return false;
        return true;
    }

    // The section that begins with the resource directory; -1 when none does.
    int FindResourceSection() const
    {
        CPEDataDirectory dir = m_pe.GetDataDirectory(CPEFile::DIR_RESOURCE);
        if (dir.nVirtualAddress == 0)
            return -1;
        for (size_t i = 0; i < m_sections.size(); ++i)
            if (m_sections[i].nVirtualAddress == dir.nVirtualAddress && m_sections[i].nSizeOfRawData > 0)
                return static_cast<int>(i);
        return -1;
    }

    bool IsLast(int nIndex) const
    {
        const CPESection& r = m_sections[static_cast<size_t>(nIndex)];
        for (size_t i = 0; i < m_sections.size(); ++i) {
            const CPESection& s = m_sections[i];
            if (static_cast<int>(i) == nIndex)
                continue;
            if (s.nVirtualAddress >= r.nVirtualAddress || (s.nSizeOfRawData > 0 && RawEnd(s) > r.nPointerToRawData))
                return false;
        }
        return true;
    }

    bool FitsInPlace(int nIndex, const std::vector<BYTE>& dir) const
    {
        const CPESection& r = m_sections[static_cast<size_t>(nIndex)];
        unsigned long long nNextRva = ~0ULL;
        for (const CPESection& s : m_sections)
            if (s.nVirtualAddress > r.nVirtualAddress)
                nNextRva = std::min<unsigned long long>(nNextRva, s.nVirtualAddress);
        return dir.size() <= r.nSizeOfRawData && r.nVirtualAddress + dir.size() <= nNextRva;
    }

    // Each layout step returns the file offset from which old bytes moved, and sets m_nShift.
    unsigned long long ResizeLast(int nIndex, const std::vector<BYTE>& dir)
    {
        const CPESection& r = m_sections[static_cast<size_t>(nIndex)];
        unsigned long long nRaw = AlignUp(dir.size(), m_pe.GetFileAlignment());
        Splice(r.nPointerToRawData, r.nSizeOfRawData, dir, nRaw);
        WriteSectionSizes(nIndex, static_cast<DWORD>(dir.size()), static_cast<DWORD>(nRaw));
        SetSizeOfImage(r.nVirtualAddress + AlignUp(dir.size(), m_pe.GetSectionAlignment()));
        if (r.nCharacteristics & kInitializedData)
            AddInitializedData(static_cast<long long>(nRaw) - r.nSizeOfRawData);
        return RawEnd(r);
    }

    unsigned long long RewriteInPlace(int nIndex, const std::vector<BYTE>& dir)
    {
        const CPESection& r = m_sections[static_cast<size_t>(nIndex)];
        m_out.assign(m_pe.GetImage().begin(), m_pe.GetImage().end());
        std::fill_n(m_out.begin() + r.nPointerToRawData, r.nSizeOfRawData, 0);
        std::copy(dir.begin(), dir.end(), m_out.begin() + r.nPointerToRawData);
        WriteSectionSizes(nIndex, static_cast<DWORD>(dir.size()), r.nSizeOfRawData);
        return m_out.size();
    }

    ESystemError NewSectionAddress(DWORD& nRva) const
    {
        unsigned long long nEnd = AlignUp(m_pe.GetSizeOfHeaders(), m_pe.GetSectionAlignment());
        for (const CPESection& s : m_sections)
            nEnd = std::max(nEnd, VirtualEnd(s, m_pe.GetSectionAlignment()));
        if (nEnd > 0x7FFFFFFF)
            return ERROR_FILE_TOO_LARGE;
        unsigned long long nTableEnd =
            m_pe.GetSectionTableOffset() + (m_sections.size() + 1) * CPEFile::kSectionHeaderSize;
        unsigned long long nRoom = m_pe.GetSizeOfHeaders();
        for (const CPESection& s : m_sections)
            if (s.nSizeOfRawData > 0)
                nRoom = std::min<unsigned long long>(nRoom, s.nPointerToRawData);
        if (nTableEnd > nRoom || m_sections.size() >= kMaxSections)
            return ERROR_INSUFFICIENT_BUFFER;
        nRva = static_cast<DWORD>(nEnd);
        return ERROR_SUCCESS;
    }

    unsigned long long AppendSection(DWORD nRva, int nOld, const std::vector<BYTE>& dir)
    {
        unsigned long long nRawEnd = m_pe.GetSizeOfHeaders();
        for (const CPESection& s : m_sections)
            if (s.nSizeOfRawData > 0)
                nRawEnd = std::max(nRawEnd, RawEnd(s));
        unsigned long long nPointer = AlignUp(nRawEnd, m_pe.GetFileAlignment());
        unsigned long long nRaw = AlignUp(dir.size(), m_pe.GetFileAlignment());
        std::vector<BYTE> block(nPointer - nRawEnd, 0);
        block.insert(block.end(), dir.begin(), dir.end());
        Splice(nRawEnd, 0, block, nPointer - nRawEnd + nRaw);

        DWORD nHeader =
            m_pe.GetSectionTableOffset() + static_cast<DWORD>(m_sections.size()) * CPEFile::kSectionHeaderSize;
        std::fill_n(m_out.begin() + nHeader, CPEFile::kSectionHeaderSize, 0);
        std::copy_n(".rsrc", 5, m_out.begin() + nHeader);
        Write32(m_out, nHeader + 8, static_cast<DWORD>(dir.size()));
        Write32(m_out, nHeader + 12, nRva);
        Write32(m_out, nHeader + 16, static_cast<DWORD>(nRaw));
        Write32(m_out, nHeader + 20, static_cast<DWORD>(nPointer));
        DWORD nFlags = nOld >= 0 ? m_sections[static_cast<size_t>(nOld)].nCharacteristics : kInitializedData | kMemRead;
        Write32(m_out, nHeader + 36, nFlags);
        if (nOld >= 0)
            RetireOldSection(nOld);
        Write16(m_out, m_pe.GetFileHeaderOffset() + 2, static_cast<WORD>(m_sections.size() + 1));
        SetSizeOfImage(nRva + AlignUp(dir.size(), m_pe.GetSectionAlignment()));
        AddInitializedData(static_cast<long long>(nRaw));
        return nRawEnd;
    }

    // Readers that find resources by section name must meet the live section only.
    void RetireOldSection(int nIndex)
    {
        const CPESection& s = m_sections[static_cast<size_t>(nIndex)];
        DWORD nHeader = m_pe.GetSectionTableOffset() + static_cast<DWORD>(nIndex) * CPEFile::kSectionHeaderSize;
        std::fill_n(m_out.begin() + nHeader, 8, 0);
        std::copy_n(kRetiredName, sizeof kRetiredName - 1, m_out.begin() + nHeader);
        std::fill_n(m_out.begin() + s.nPointerToRawData, s.nSizeOfRawData, 0);
    }

    // Replaces nOldLength bytes at nAt by nNewLength bytes (the block, zero-padded).
    void Splice(unsigned long long nAt, unsigned long long nOldLength, const std::vector<BYTE>& block,
                unsigned long long nNewLength)
    {
        std::span<const BYTE> image = m_pe.GetImage();
        m_out.clear();
        m_out.reserve(image.size() - nOldLength + nNewLength);
        m_out.insert(m_out.end(), image.begin(), image.begin() + static_cast<long>(nAt));
        m_out.insert(m_out.end(), block.begin(), block.end());
        m_out.resize(nAt + nNewLength, 0);
        m_out.insert(m_out.end(), image.begin() + static_cast<long>(nAt + nOldLength), image.end());
        m_nShift = static_cast<long long>(nNewLength) - static_cast<long long>(nOldLength);
    }

    ESystemError Finish(unsigned long long nMovedFrom, DWORD nRva, const std::vector<BYTE>& dir)
    {
        if (m_out.size() > 0xFFFFFFFFULL)
            return ERROR_FILE_TOO_LARGE;
        DWORD nField = m_pe.GetDataDirectoryFieldOffset(CPEFile::DIR_RESOURCE);
        Write32(m_out, nField, nRva);
        Write32(m_out, nField + 4, static_cast<DWORD>(dir.size()));
        if (m_nShift != 0)
            FixMovedPointers(nMovedFrom);
        DWORD nCheckSum = m_pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum;
        Write32(m_out, nCheckSum, CPEFile::ComputeCheckSum(m_out, nCheckSum));
        return ERROR_SUCCESS;
    }

    // File offsets at or after nFrom now lie m_nShift bytes further on.
    void FixMovedPointers(unsigned long long nFrom)
    {
        auto fix = [&](size_t nField) {
            DWORD nValue = 0;
            if (CByteView(m_out).Read32(nField, nValue) && nValue != 0 && nValue >= nFrom)
                Write32(m_out, nField, static_cast<DWORD>(nValue + m_nShift));
        };
        fix(m_pe.GetFileHeaderOffset() + 8);  // COFF symbol table
        DWORD nSecurity = m_pe.GetDataDirectoryFieldOffset(CPEFile::DIR_SECURITY);
        if (nSecurity != CPEFile::kNoOffset)
            fix(nSecurity);  // the certificate table is addressed by file offset
        CPEDataDirectory debug = m_pe.GetDataDirectory(CPEFile::DIR_DEBUG);
        DWORD nDebug = m_pe.RvaToOffset(debug.nVirtualAddress);
        if (debug.nVirtualAddress == 0 || nDebug == CPEFile::kNoOffset ||
            m_pe.GetRvaBytes(debug.nVirtualAddress, debug.nSize).GetSize() != debug.nSize)
            return;
        unsigned long long nNewDebug = nDebug >= nFrom ? nDebug + m_nShift : nDebug;
        for (DWORD i = 0; i + kDebugEntrySize <= debug.nSize; i += kDebugEntrySize)
            fix(nNewDebug + i + 24);
    }

    void WriteSectionSizes(int nIndex, DWORD nVirtualSize, DWORD nRawSize)
    {
        DWORD nHeader = m_pe.GetSectionTableOffset() + static_cast<DWORD>(nIndex) * CPEFile::kSectionHeaderSize;
        Write32(m_out, nHeader + 8, nVirtualSize);
        Write32(m_out, nHeader + 16, nRawSize);
    }

    void SetSizeOfImage(unsigned long long nSize)
    {
        Write32(m_out, m_pe.GetOptionalHeaderOffset() + CPEFile::kOptSizeOfImage, static_cast<DWORD>(nSize));
    }

    void AddInitializedData(long long nDelta)
    {
        DWORD nField = m_pe.GetOptionalHeaderOffset() + CPEFile::kOptSizeOfInitializedData;
        DWORD nValue = 0;
        (void)CByteView(m_out).Read32(nField, nValue);
        Write32(m_out, nField, static_cast<DWORD>(std::max<long long>(0, nValue + nDelta)));
    }

    const CPEFile& m_pe;
    const CResourceDirectory& m_resources;
    std::vector<BYTE>& m_out;
    const std::vector<CPESection>& m_sections;
    long long m_nShift = 0;
};

}  // namespace

ESystemError CPEResourceWriter::Write(const CPEFile& pe, const CResourceDirectory& resources, std::vector<BYTE>& out)
{
    try {
        return CWriter(pe, resources, out).Run();
    } catch (const std::bad_alloc&) {
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}
