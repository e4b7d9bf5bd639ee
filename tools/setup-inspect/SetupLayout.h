#pragma once
// The byte layout of a built setup as this reader knows it. It shares nothing with the writer on purpose:
// the reader checks the writer, so it states the layout again.
//
// The setup file: the launcher image; at the end of its last section the 16-byte setup data marker, the
// multi-segment flag (1 byte), the compression type (1 byte), the signed size (8: 0, or the size of the
// file before it was signed), the runtime size R (8) and the runtime (R bytes, its head scrambled); the
// count N of header files (4); N times a 280-byte record (name NUL-terminated in 264 bytes, zero-padded;
// the data size, 8; the CRC-32 of the data before compression, 4; 0, 4) followed by the compressed data;
// then the project data: the dependency support files, then the archive files, back to back, running on
// into the segment files "<setup name up to its last dot>.2", ".3", ... Integers are little-endian.

#include "platform/base/WinTypes.h"

#include <array>
#include <cstddef>

namespace setuplayout {

constexpr std::array<BYTE, 16> kMarker = {0xE0, 0xE0, 0xE1, 0xE1, 0xE2, 0xE2, 0xE3, 0xE3,
                                          0xE4, 0xE4, 0xE5, 0xE5, 0xE6, 0xE6, 0xE7, 0xE7};
constexpr size_t kFlagOffset = 16;
constexpr size_t kCompressionOffset = 17;
constexpr size_t kSignedSizeOffset = 18;
constexpr size_t kRuntimeSizeOffset = 26;
constexpr size_t kFieldsSize = 34;  // marker to runtime size
constexpr size_t kTokenSize = 4;

constexpr size_t kRecordSize = 280;
constexpr size_t kRecordNameSize = 264;
constexpr size_t kRecordDataSizeOffset = 264;
constexpr size_t kRecordCrcOffset = 272;
constexpr size_t kRecordReservedOffset = 276;

constexpr const char* kConfigFileName = "vlsetup.dat";
constexpr const char* kIconFileName = "vlsetup.ico";

enum ECompressionType : int { COMPRESSION_IMPLODE = 0, COMPRESSION_LZMA_LOW = 1, COMPRESSION_LZMA_HIGH = 2 };
constexpr const char* kCompressionNames[] = {"TSY_NORMAL", "LZMA_LOW", "LZMA_HIGH"};
constexpr int kCompressionTypeCount = 3;

// The configuration file ends with the build time in the framework's time form.
constexpr DWORD kTimeMarker = 0x8000000A;
constexpr size_t kTimeSize = 12;

// The code-signing tool pads the signed file to a multiple of this before its certificate table.
constexpr ULONGLONG kCertificateAlignment = 8;

}  // namespace setuplayout
