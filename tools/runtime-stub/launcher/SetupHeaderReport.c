#include "SetupHeaderReport.h"

#include <stdint.h>
#include <string.h>

/* The setup data follows the launcher image: the marker, the multi-segment flag, the compression type,
   the signed size and the runtime size (64 bits each), the runtime, the count of header files, then each
   header file as a 280-byte record (name, data size, CRC-32, 0) followed by its data. Little-endian. */
static const unsigned char kMarker[16] = {0xE0, 0xE0, 0xE1, 0xE1, 0xE2, 0xE2, 0xE3, 0xE3,
                                          0xE4, 0xE4, 0xE5, 0xE5, 0xE6, 0xE6, 0xE7, 0xE7};
enum {
    kFieldsSize = 16 + 1 + 1 + 8 + 8,
    kRecordSize = 280,
    kNameSize = 264,
    kSectionHeaderSize = 40,
    kMaxSections = 96
};
static const char* const kCompressionNames[] = {"TSY_NORMAL", "LZMA_LOW", "LZMA_HIGH"};

static uint64_t Le(const unsigned char* p, int nBytes)
{
    uint64_t n = 0;
    int i;
    for (i = nBytes - 1; i >= 0; --i)
        n = (n << 8) | p[i];
    return n;
}

static int SeekTo(FILE* pFile, uint64_t nOffset)
{
#ifdef _WIN32
    return _fseeki64(pFile, (long long)nOffset, SEEK_SET) == 0;
#else
    return fseeko(pFile, (off_t)nOffset, SEEK_SET) == 0;
#endif
}

static int ReadAt(FILE* pFile, uint64_t nOffset, void* pBuffer, size_t nSize)
{
    return SeekTo(pFile, nOffset) && fread(pBuffer, 1, nSize, pFile) == nSize;
}

static uint64_t FileSize(FILE* pFile)
{
#ifdef _WIN32
    if (_fseeki64(pFile, 0, SEEK_END) != 0)
        return 0;
    return (uint64_t)_ftelli64(pFile);
#else
    if (fseeko(pFile, 0, SEEK_END) != 0)
        return 0;
    return (uint64_t)ftello(pFile);
#endif
}

static int Fail(FILE* pOut, const char* pszText)
{
    fprintf(pOut, "Error: %s\n", pszText);
    return 1;
}

/* The end of the launcher image: the end of the section whose raw data ends last. */
static int FindImageEnd(FILE* pFile, uint64_t* pnEnd)
{
    unsigned char dos[64], nt[24], section[kSectionHeaderSize];
    uint64_t nNt, nTable;
    unsigned nSections, nOptional, i;
    if (!ReadAt(pFile, 0, dos, sizeof dos) || dos[0] != 'M' || dos[1] != 'Z')
        return 0;
    nNt = Le(dos + 0x3C, 4);
    if (!ReadAt(pFile, nNt, nt, sizeof nt) || memcmp(nt, "PE\0\0", 4) != 0)
        return 0;
    nSections = (unsigned)Le(nt + 6, 2);
    nOptional = (unsigned)Le(nt + 20, 2);
    if (nSections == 0 || nSections > kMaxSections)
        return 0;
    nTable = nNt + sizeof nt + nOptional;
    *pnEnd = 0;
    for (i = 0; i < nSections; ++i) {
        uint64_t nEnd;
        if (!ReadAt(pFile, nTable + (uint64_t)i * kSectionHeaderSize, section, sizeof section))
            return 0;
        nEnd = Le(section + 20, 4) + Le(section + 16, 4);
        if (nEnd > *pnEnd)
            *pnEnd = nEnd;
    }
    return 1;
}

static int ReportRecords(FILE* pFile, FILE* pOut, uint64_t nAt, uint64_t nFileSize)
{
    unsigned char token[4], record[kRecordSize];
    uint64_t nCount, i;
    if (!ReadAt(pFile, nAt, token, sizeof token))
        return Fail(pOut, "the file ends before the count of header files");
    nCount = Le(token, 4);
    nAt += sizeof token;
    fprintf(pOut, "Header files: %llu\n", (unsigned long long)nCount);
    if (nCount == 0)
        return Fail(pOut, "the setup has no header files");
    for (i = 0; i < nCount; ++i) {
        uint64_t nSize;
        if (!ReadAt(pFile, nAt, record, sizeof record))
            return Fail(pOut, "the file ends inside a header file record");
        if (memchr(record, 0, kNameSize) == NULL)
            return Fail(pOut, "a header file name is not terminated");
        nSize = Le(record + kNameSize, 8);
        nAt += kRecordSize;
        if (nSize > nFileSize - nAt)
            return Fail(pOut, "the file ends inside the data of a header file");
        fprintf(pOut, "  %s: %llu bytes, CRC %08lX\n", (const char*)record, (unsigned long long)nSize,
                (unsigned long)Le(record + kNameSize + 8, 4));
        nAt += nSize;
    }
    fprintf(pOut, "Setup header ends at offset %llu\n", (unsigned long long)nAt);
    return 0;
}

int ReportSetupHeader(FILE* pSetup, FILE* pOut)
{
    unsigned char fields[kFieldsSize];
    uint64_t nStart, nFileSize = FileSize(pSetup), nRuntime;
    unsigned nType;
    if (!FindImageEnd(pSetup, &nStart))
        return Fail(pOut, "the setup does not start with a launcher image");
    if (!ReadAt(pSetup, nStart, fields, sizeof fields) || memcmp(fields, kMarker, sizeof kMarker) != 0)
        return Fail(pOut, "no setup data marker after the launcher image");
    fprintf(pOut, "Setup data marker at offset %llu\n", (unsigned long long)nStart);
    fprintf(pOut, "Multi-segment: %s\n", fields[16] ? "yes" : "no");
    nType = fields[17];
    fprintf(pOut, "Compression: %u (%s)\n", nType, nType < 3 ? kCompressionNames[nType] : "unknown");
    fprintf(pOut, "Signed size: %llu\n", (unsigned long long)Le(fields + 18, 8));
    nRuntime = Le(fields + 26, 8);
    fprintf(pOut, "Setup runtime: %llu bytes at offset %llu\n", (unsigned long long)nRuntime,
            (unsigned long long)(nStart + kFieldsSize));
    if (fields[16] > 1 || nType > 2)
        return Fail(pOut, "unknown flag values");
    if (nRuntime > nFileSize - nStart - kFieldsSize)
        return Fail(pOut, "the file ends inside the setup runtime");
    return ReportRecords(pSetup, pOut, nStart + kFieldsSize + nRuntime, nFileSize);
}
