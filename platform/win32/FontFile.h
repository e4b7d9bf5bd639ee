#pragma once
// The tables of a TrueType or OpenType font file (a single font or one face of a collection), read with
// every offset and length checked against the bytes. The bytes are not copied: they must outlive the object.

#include "platform/win32/ByteView.h"

#include <string>

class CFontFile {
public:
    static constexpr WORD kPlatformMacintosh = 1;
    static constexpr WORD kPlatformWindows = 3;
    static constexpr WORD kNameFull = 4;

    /// Reads the table directory of the face; a collection ("ttcf") is followed to its face nFace.
    /// False when the directory lies outside the bytes or the face does not exist.
    [[nodiscard]] bool Parse(std::span<const BYTE> file, int nFace = 0);
    /// A table's bytes; empty when the font has none or it lies outside the file.
    CByteView FindTable(const char* pszTag) const;
    /// The bytes of the first name record with these ids; false when there is none or it lies outside.
    bool FindName(WORD nPlatform, WORD nEncoding, WORD nLanguage, WORD nNameId, std::string& strBytes) const;
    /// The OS/2 table's embedding flags (fsType); false when the font has no OS/2 table.
    bool GetEmbeddingFlags(WORD& nFlags) const;
    /// True when the flags allow no embedding at all: restricted licence, and neither preview-and-print
    /// nor editable embedding (those bits win over the restriction).
    static bool IsEmbeddingRestricted(WORD nFlags);

private:
    CByteView m_file;
    DWORD m_nDirectory = 0;  // offset of the face's offset table
    WORD m_nTables = 0;
};
