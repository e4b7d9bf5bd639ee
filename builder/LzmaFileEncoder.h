#pragma once
// Compresses one file in the program into the stream the outside LZMA compressor writes: a 13-byte head
// (the properties byte for lc 3, lp 0, pb 2; the dictionary size; the uncompressed size, each
// little-endian) and the LZMA1 data without an end marker. The mode gives the parse and the match finder
// as the compressor's -a switch does (0: fast with hash chains, 1: normal with binary trees), the word size
// is its -fb. It keeps no state: many files are compressed at once.

#include "builder/CoderSource.h"
#include "builder/SetupWriterFiles.h"
#include "platform/mfc/String.h"

#include <functional>
#include <string>

class CCompressionType;
class CFile;

class CLzmaFileEncoder {
public:
    struct SOutcome {
        int nCode = 0;  // 0, or a CSetupArchiveWriter::ECompressCode (COMPRESS_CANCELLED after the stop's cancel)
        SSourceState read;  // the source as the encoder read it
    };

    /// Compresses the source into the destination (replaced) with the type's mode, dictionary and word
    /// size; the failing path (source or destination) comes back with a code. The encoder reads no further
    /// than the stop lets it: a source that held more than recorded gives a stream of no use, and the
    /// size read shows it.
    static SOutcome Encode(const CString& strSource, const CString& strDest, const CCompressionType& type,
                           CString& strFailedPath, const SCoderStop& stop = {});
    /// The same stream into memory.
    static SOutcome EncodeToMemory(const CString& strSource, std::string& data, const CCompressionType& type,
                                   CString& strFailedPath, const SCoderStop& stop = {});

    /// The properties byte of the stream's head: (pb * 5 + lp) * 9 + lc.
    static constexpr unsigned char kProperties = (2 * 5 + 0) * 9 + 3;
    static constexpr unsigned kHeadSize = 13;

private:
    /// Writes the stream through write, which throws CException when it cannot.
    static SOutcome EncodeTo(CFile& source, const std::function<void(const BYTE*, UINT)>& write,
                             const CCompressionType& type, const CString& strSource, const CString& strDest,
                             CString& strFailedPath, const SCoderStop& stop);
};
