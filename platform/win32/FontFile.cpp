/*
 * Finds tables, names and embedding flags in a font's big-endian data. Parse must succeed first:
 * it picks the face's table directory, which FindTable then searches for the other lookups.
 */
#include "platform/win32/FontFile.h"

#include <cstring>

namespace {

constexpr DWORD kOffsetTableSize = 12;
constexpr DWORD kTableEntrySize = 16;
constexpr DWORD kNameRecordSize = 12;
constexpr DWORD kFsTypeOffset = 8;
constexpr WORD kRestrictedLicence = 0x0002;
constexpr WORD kPreviewAndPrint = 0x0004;
constexpr WORD kEditable = 0x0008;

}  // namespace

bool CFontFile::Parse(std::span<const BYTE> file, int nFace)
{
    *this = CFontFile();
    m_file = CByteView(file);
    DWORD nDirectory = 0;
    // A collection lists directory offsets from byte 12, 4 bytes per face, so face 2 is read at
    // 20. A single font has its directory at 0 and accepts just face 0.
    if (m_file.Equals(0, "ttcf", 4)) {
        DWORD nFaces = 0;
        if (nFace < 0 || !m_file.Read32BE(8, nFaces) || static_cast<DWORD>(nFace) >= nFaces ||
            !m_file.Read32BE(12 + 4 * static_cast<size_t>(nFace), nDirectory))
            return false;
    } else if (nFace != 0) {
        return false;
    }
    WORD nTables = 0;
    if (!m_file.Read16BE(nDirectory + 4, nTables) ||
        !m_file.Has(nDirectory + kOffsetTableSize, static_cast<size_t>(nTables) * kTableEntrySize))
        return false;
    // Stored only after the whole directory is known to fit; a failed Parse leaves the table count
    // at 0, so lookups find nothing.
    m_nDirectory = nDirectory;
    m_nTables = nTables;
    return true;
}

CByteView CFontFile::FindTable(const char* pszTag) const
{
    for (WORD i = 0; i < m_nTables; ++i) {
        // An entry holds tag, checksum, offset and length. With the directory at 0, entry 2 starts
        // at 44 and its offset is read at 52.
        size_t nEntry = m_nDirectory + kOffsetTableSize + static_cast<size_t>(i) * kTableEntrySize;
        if (!m_file.Equals(nEntry, pszTag, 4))
            continue;
        DWORD nOffset = 0, nLength = 0;
        (void)m_file.Read32BE(nEntry + 8, nOffset);
        (void)m_file.Read32BE(nEntry + 12, nLength);
        return m_file.Sub(nOffset, nLength);
    }
    return {};
}

bool CFontFile::FindName(WORD nPlatform, WORD nEncoding, WORD nLanguage, WORD nNameId, std::string& strBytes) const
{
    CByteView name = FindTable("name");
    WORD nCount = 0, nStorage = 0;
    if (!name.Read16BE(2, nCount) || !name.Read16BE(4, nStorage))
        return false;
    for (WORD i = 0; i < nCount; ++i) {
        size_t nAt = 6 + static_cast<size_t>(i) * kNameRecordSize;
        // Platform, encoding, language, name id, text length, and text offset counted from the
        // storage area.
        WORD ids[6] = {};
        for (int k = 0; k < 6; ++k)
            if (!name.Read16BE(nAt + 2 * static_cast<size_t>(k), ids[k]))
                return false;
        if (ids[0] != nPlatform || ids[1] != nEncoding || ids[2] != nLanguage || ids[3] != nNameId)
            continue;
        CByteView text = name.Sub(static_cast<size_t>(nStorage) + ids[5], ids[4]);
        if (text.GetSize() != ids[4])
            return false;
        strBytes.assign(reinterpret_cast<const char*>(text.GetData()), text.GetSize());
        return true;
    }
    return false;
}

bool CFontFile::GetEmbeddingFlags(WORD& nFlags) const
{
    return FindTable("OS/2").Read16BE(kFsTypeOffset, nFlags);
}

bool CFontFile::IsEmbeddingRestricted(WORD nFlags)
{
    // 0x0002 alone is restricted; 0x0006 is not, as preview-and-print is also set.
    return (nFlags & kRestrictedLicence) && !(nFlags & (kPreviewAndPrint | kEditable));
}
