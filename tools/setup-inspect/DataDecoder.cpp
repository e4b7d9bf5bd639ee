/*
 * Turns one stored item into its decoded size and CRC-32, pulling the input through a read
 * callback in pieces instead of loading it whole. Decode picks one of three decoders, and each
 * passes its decoded bytes to the same COutput, which counts them, updates the CRC and appends
 * them to the caller's vector when there is one. The implode decoder works through callbacks and
 * so reports trouble by flags in SImplodeParam; the stored and LZMA decoders run their own read
 * loops.
 */
#include "tools/setup-inspect/DataDecoder.h"

#include "platform/codec/PkwareCrc32.h"
#include "platform/codec/PkwareExplode.h"

#include <cinttypes>
#include <lzma.h>

#include <algorithm>

namespace {

constexpr size_t kBlock = 65536;
// Above the largest dictionary the LZMA compressor writes (1 GiB): a damaged header cannot take more.
constexpr uint64_t kLzmaMemoryLimit = 3ull << 29;

// What the decoded bytes go through: count, CRC and the caller's copy.
class COutput {
public:
    explicit COutput(std::vector<BYTE>* pKeep) : m_pKeep(pKeep) {}

    bool Take(const BYTE* p, size_t n)
    {
        // The total grows before the limit check, so once it has passed kMaxKept each later call
        // fails too and nothing more is appended. Without a vector to fill there is no limit.
        m_nSize += n;
        m_dwCrc = CPkwareCrc32::Update(p, n, m_dwCrc);
        if (!m_pKeep)
            return true;
        if (m_nSize > CDataDecoder::kMaxKept)
            return false;
        m_pKeep->insert(m_pKeep->end(), p, p + n);
        return true;
    }
    // The running CRC starts with all bits set and is inverted only here, so an item without bytes
    // gives ~0xFFFFFFFF = 0.
    SDecoded Result() const { return {m_nSize, ~m_dwCrc}; }

private:
    std::vector<BYTE>* m_pKeep;
    ULONGLONG m_nSize = 0;
    DWORD m_dwCrc = 0xFFFFFFFF;
};

struct SImplodeParam {
    const ReadItemFn* pRead;
    ULONGLONG nItemSize;
    ULONGLONG nRead = 0;
    bool bReadFailed = false;
    bool bTooLarge = false;
    COutput* pOutput;
};

unsigned ImplodeRead(char* pBuf, unsigned* pSize, void* pv)
{
    auto* p = static_cast<SImplodeParam*>(pv);
    auto n = static_cast<size_t>(std::min<ULONGLONG>(*pSize, p->nItemSize - p->nRead));
    // Returning 0 tells the decoder that the input has ended; a failed read looks the same to it,
    // which is why bReadFailed is kept apart.
    if (n == 0 || p->bReadFailed)
        return 0;
    if (!(*p->pRead)(p->nRead, reinterpret_cast<BYTE*>(pBuf), n)) {
        p->bReadFailed = true;
        return 0;
    }
    p->nRead += n;
    return static_cast<unsigned>(n);
}

void ImplodeWrite(char* pBuf, unsigned* pSize, void* pv)
{
    auto* p = static_cast<SImplodeParam*>(pv);
    // This callback returns nothing and cannot stop the decoder, so the flag waits for
    // DecodeImplode to look at it.
    if (!p->pOutput->Take(reinterpret_cast<const BYTE*>(pBuf), *pSize))
        p->bTooLarge = true;
}

const char* ExplodeResultName(unsigned nResult)
{
    switch (nResult) {
    case CMP_INVALID_DICTSIZE:
        return "CMP_INVALID_DICTSIZE";
    case CMP_INVALID_MODE:
        return "CMP_INVALID_MODE";
    case CMP_BAD_DATA:
        return "CMP_BAD_DATA";
    case CMP_ABORT:
        return "CMP_ABORT";
    default:
        return "unknown error";
    }
}

bool TooLarge(CString& strError)
{
    strError.Format("it decompresses to more than %" PRIu64 " bytes", CDataDecoder::kMaxKept);
    return false;
}

bool DecodeStored(const ReadItemFn& read, ULONGLONG nItemSize, COutput& output, CString& strError)
{
    std::vector<BYTE> block(kBlock);
    for (ULONGLONG nAt = 0; nAt < nItemSize;) {
        auto n = static_cast<size_t>(std::min<ULONGLONG>(kBlock, nItemSize - nAt));
        if (!read(nAt, block.data(), n)) {
            strError = "it cannot be read";
            return false;
        }
        if (!output.Take(block.data(), n))
            return TooLarge(strError);
        nAt += n;
    }
    return true;
}

bool DecodeImplode(const ReadItemFn& read, ULONGLONG nItemSize, COutput& output, CString& strError)
{
    SImplodeParam param{&read, nItemSize, 0, false, false, &output};
    unsigned nResult = PkwareExplode(ImplodeRead, ImplodeWrite, &param);
    // The flags come before nResult: a failed read starves the decoder, and its own error would
    // hide the real reason.
    if (param.bReadFailed) {
        strError = "it cannot be read";
        return false;
    }
    if (param.bTooLarge)
        return TooLarge(strError);
    if (nResult != CMP_NO_ERROR) {
        strError.Format("its implode stream does not decode (%u %s)", nResult, ExplodeResultName(nResult));
        return false;
    }
    return true;
}

const char* LzmaResultText(lzma_ret nResult)
{
    switch (nResult) {
    case LZMA_FORMAT_ERROR:
        return "no LZMA header";
    case LZMA_OPTIONS_ERROR:
        return "unsupported LZMA properties";
    case LZMA_DATA_ERROR:
        return "damaged LZMA data";
    case LZMA_BUF_ERROR:
        return "the LZMA stream is cut short";
    case LZMA_MEM_ERROR:
    case LZMA_MEMLIMIT_ERROR:
        return "not enough memory for the LZMA dictionary";
    default:
        return "LZMA decoder error";
    }
}

// Ends the decoder on every way out.
class CLzmaStream {
public:
    CLzmaStream() = default;
    CLzmaStream(const CLzmaStream&) = delete;
    CLzmaStream& operator=(const CLzmaStream&) = delete;
    ~CLzmaStream() { lzma_end(&m_stream); }
    lzma_stream& Get() { return m_stream; }

private:
    lzma_stream m_stream = LZMA_STREAM_INIT;
};

bool DecodeLzma(const ReadItemFn& read, ULONGLONG nItemSize, COutput& output, CString& strError)
{
    CLzmaStream holder;
    lzma_stream& strm = holder.Get();
    if (lzma_ret nInit = lzma_alone_decoder(&strm, kLzmaMemoryLimit); nInit != LZMA_OK) {
        strError.Format("the LZMA decoder cannot start (%s)", LzmaResultText(nInit));
        return false;
    }
    std::vector<BYTE> in(kBlock), out(kBlock);
    ULONGLONG nRead = 0;
    for (;;) {
        // Input is refilled only when used up, because the decoder still points into the block; a
        // call that merely ran out of output space keeps its remaining input.
        if (strm.avail_in == 0 && nRead < nItemSize) {
            auto n = static_cast<size_t>(std::min<ULONGLONG>(kBlock, nItemSize - nRead));
            if (!read(nRead, in.data(), n)) {
                strError = "it cannot be read";
                return false;
            }
            nRead += n;
            strm.next_in = in.data();
            strm.avail_in = n;
        }
        strm.next_out = out.data();
        strm.avail_out = out.size();
        // LZMA_FINISH is passed once the last input is in, so a stream that stops early ends in
        // LZMA_BUF_ERROR.
        lzma_ret nResult = lzma_code(&strm, nRead == nItemSize ? LZMA_FINISH : LZMA_RUN);
        // Output is taken before the result is looked at, since the call that returns
        // LZMA_STREAM_END can deliver the last bytes.
        if (!output.Take(out.data(), out.size() - strm.avail_out))
            return TooLarge(strError);
        if (nResult == LZMA_STREAM_END)
            break;
        if (nResult != LZMA_OK) {
            strError.Format("its LZMA stream does not decode (%s)", LzmaResultText(nResult));
            return false;
        }
    }
    // Counts both the unused part of the current block and what was not read yet. If an item of
    // 100000 bytes has a stream of 60000, the first block leaves 5536, the unread rest is 34464,
    // and the message says 40000.
    if (ULONGLONG nLeft = strm.avail_in + (nItemSize - nRead); nLeft != 0) {
        strError.Format("%" PRIu64 " bytes follow the end of its LZMA stream", nLeft);
        return false;
    }
    return true;
}

}  // namespace

bool CDataDecoder::Decode(const ReadItemFn& read, ULONGLONG nItemSize, EMethod method, SDecoded& result,
                          CString& strError, std::vector<BYTE>* pKeep)
{
    COutput output(pKeep);
    bool bOk = true;
    if (nItemSize > 0) {
        switch (method) {
        case METHOD_STORED:
            bOk = DecodeStored(read, nItemSize, output, strError);
            break;
        case METHOD_IMPLODE:
            bOk = DecodeImplode(read, nItemSize, output, strError);
            break;
        case METHOD_LZMA:
            bOk = DecodeLzma(read, nItemSize, output, strError);
            break;
        }
    }
    // Set on failure too, then covering only the bytes decoded so far.
    result = output.Result();
    return bOk;
}
