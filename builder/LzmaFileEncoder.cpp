#include "builder/LzmaFileEncoder.h"

#include "builder/SetupArchiveWriter.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/File.h"
#include "project/CompressionType.h"

#include <lzma.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr size_t kBlock = 1 << 16;

using ECode = CSetupArchiveWriter::ECompressCode;

struct SStreamDeleter {
    void operator()(lzma_stream* pStream) const
    {
        lzma_end(pStream);
        delete pStream;
    }
};
using StreamPtr = std::unique_ptr<lzma_stream, SStreamDeleter>;

// The options the outside compressor takes for its switches; no end marker: the head holds the size.
lzma_options_lzma OptionsFor(const CCompressionType& type)
{
    lzma_options_lzma options{};
    (void)lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
    const bool bNormal = type.GetType() == COMPRESSION_LZMA_HIGH;
    options.dict_size = 1u << type.GetDictionarySize();
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.mode = bNormal ? LZMA_MODE_NORMAL : LZMA_MODE_FAST;
    options.mf = bNormal ? LZMA_MF_BT4 : LZMA_MF_HC4;
    options.nice_len = static_cast<uint32_t>(type.GetWordSize());
    options.depth = 0;
    options.ext_flags = 0;
    return options;
}

std::array<BYTE, CLzmaFileEncoder::kHeadSize> Head(unsigned nDictionary, ULONGLONG nSize)
{
    std::array<BYTE, CLzmaFileEncoder::kHeadSize> head{};
    head[0] = CLzmaFileEncoder::kProperties;
    for (int i = 0; i < 4; ++i)
        head[static_cast<size_t>(1 + i)] = static_cast<BYTE>(nDictionary >> (8 * i));
    for (int i = 0; i < 8; ++i)
        head[static_cast<size_t>(5 + i)] = static_cast<BYTE>(nSize >> (8 * i));
    return head;
}

// Runs the encoder over the source to its end (or the stop); the output goes to the destination as it comes.
int Pump(lzma_stream& stream, CCoderSource& source, const std::function<void(const BYTE*, UINT)>& write)
{
    std::vector<BYTE> in(kBlock);
    std::vector<BYTE> out(kBlock);
    lzma_action action = LZMA_RUN;
    stream.next_out = out.data();
    stream.avail_out = out.size();
    for (;;) {
        if (stream.avail_in == 0 && action == LZMA_RUN) {
            UINT nRead = 0;
            try {
                nRead = source.Read(in.data(), static_cast<UINT>(in.size()));
            } catch (const CException&) {
                return ECode::COMPRESS_READ;
            }
            if (source.IsCancelled())
                return ECode::COMPRESS_CANCELLED;
            stream.next_in = in.data();
            stream.avail_in = nRead;
            if (nRead == 0)
                action = LZMA_FINISH;
        }
        const lzma_ret ret = lzma_code(&stream, action);
        if (stream.avail_out == 0 || ret == LZMA_STREAM_END) {
            try {
                write(out.data(), static_cast<UINT>(out.size() - stream.avail_out));
            } catch (const CException&) {
                return ECode::COMPRESS_WRITE;
            }
            stream.next_out = out.data();
            stream.avail_out = out.size();
        }
        if (ret == LZMA_STREAM_END)
            break;
        if (ret != LZMA_OK)
            return ECode::COMPRESS_LZMA_FAILED;
    }
    return 0;
}

}  // namespace

CLzmaFileEncoder::SOutcome CLzmaFileEncoder::Encode(const CString& strSource, const CString& strDest,
                                                    const CCompressionType& type, CString& strFailedPath,
                                                    const SCoderStop& stop)
{
    CFile source;
    if (!source.Open(strSource, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
        strFailedPath = strSource;
        return {ECode::COMPRESS_OPEN_INPUT, {}};
    }
    CFile dest;
    if (!dest.Open(strDest, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary)) {
        strFailedPath = strDest;
        return {ECode::COMPRESS_OPEN_OUTPUT, {}};
    }
    SOutcome outcome = EncodeTo(
        source, [&dest](const BYTE* p, UINT n) { dest.Write(p, n); }, type, strSource, strDest, strFailedPath, stop);
    if (outcome.nCode != 0)
        return outcome;
    try {
        dest.Close();
    } catch (const CException&) {
        strFailedPath = strDest;
        outcome.nCode = ECode::COMPRESS_WRITE;
    }
    return outcome;
}

CLzmaFileEncoder::SOutcome CLzmaFileEncoder::EncodeToMemory(const CString& strSource, std::string& data,
                                                            const CCompressionType& type, CString& strFailedPath,
                                                            const SCoderStop& stop)
{
    CFile source;
    if (!source.Open(strSource, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) {
        strFailedPath = strSource;
        return {ECode::COMPRESS_OPEN_INPUT, {}};
    }
    data.clear();
    return EncodeTo(
        source, [&data](const BYTE* p, UINT n) { data.append(reinterpret_cast<const char*>(p), n); }, type, strSource,
        CString(), strFailedPath, stop);
}

CLzmaFileEncoder::SOutcome CLzmaFileEncoder::EncodeTo(CFile& source,
                                                      const std::function<void(const BYTE*, UINT)>& write,
                                                      const CCompressionType& type, const CString& strSource,
                                                      const CString& strDest, CString& strFailedPath,
                                                      const SCoderStop& stop)
{
    SOutcome outcome;
    const auto fail = [&](int nCode, const CString& strPath) {
        outcome.nCode = nCode;
        strFailedPath = strPath;
        return outcome;
    };
    lzma_options_lzma options = OptionsFor(type);
    const std::array<lzma_filter, 2> filters = {{{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}}};
    // Each thread keeps its encoder: a new one maps and clears its tables afresh, which for a small file
    // takes longer than compressing it. A stream set up again encodes as a new one does.
    thread_local StreamPtr t_pStream(new lzma_stream(LZMA_STREAM_INIT));
    lzma_stream* pStream = t_pStream.get();
    if (lzma_raw_encoder(pStream, filters.data()) != LZMA_OK)
        return fail(ECode::COMPRESS_LZMA_FAILED, strSource);
    pStream->next_in = nullptr;
    pStream->avail_in = 0;
    try {
        // The size the head promises is the file's now; a file that then reads otherwise has changed, and
        // the build's check of the bytes read fails it.
        const auto head = Head(options.dict_size, source.GetLength());
        write(head.data(), static_cast<UINT>(head.size()));
    } catch (const CException&) {
        return fail(ECode::COMPRESS_WRITE, strDest);
    }
    CCoderSource reader(source, stop);
    const int nCode = Pump(*pStream, reader, write);
    outcome.read = reader.GetState();
    if (nCode != 0)
        return fail(nCode, nCode == ECode::COMPRESS_WRITE ? strDest : strSource);
    return outcome;
}
