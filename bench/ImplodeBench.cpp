// Implode and explode throughput on a payload like an application's files: text, code-like bytes with
// repeats, and already-compressed (random) data.
#include "platform/codec/PkwareExplode.h"
#include "platform/codec/PkwareImplode.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

namespace {

// The state behind both callbacks, handed through the codec as its void pointer. The input is
// borrowed and must outlive the call; nPos marks how much of it has been read, and the output is
// collected in out.
struct SStreams {
    const std::string* pIn = nullptr;
    size_t nPos = 0;
    std::string out;
};

// Hands over at most what is left: with 100 bytes remaining and 4096 asked for, it copies 100 and
// returns 100. At the end of the input it returns 0, which tells the codec that there is no more.
unsigned ReadFn(char* pBuf, unsigned* pSize, void* pParam)
{
    auto* s = static_cast<SStreams*>(pParam);
    size_t n = std::min<size_t>(*pSize, s->pIn->size() - s->nPos);
    std::memcpy(pBuf, s->pIn->data() + s->nPos, n);
    s->nPos += n;
    return static_cast<unsigned>(n);
}

void WriteFn(char* pBuf, unsigned* pSize, void* pParam)
{
    static_cast<SStreams*>(pParam)->out.append(pBuf, *pSize);
}

const std::string& Payload()
{
    static const std::string s_payload = [] {
        // The fixed seed gives the same payload in every run, so times and ratios can be compared
        // between runs.
        std::mt19937 gen(42);
        std::string text;
        static const char* kWords[] = {"Setup ",   "folder ", "%AppFolder%\\bin\\", "install ", "return ", "if ",
                                       "then\r\n", "local ",  "0x00401000 ",        "end\r\n"};
        while (text.size() < 4'000'000)
            text += kWords[gen() % 10];
        std::string binary(4'000'000, '\0');
        for (size_t i = 0; i < binary.size(); ++i)
            binary[i] = static_cast<char>((i % 64 < 40) ? (gen() % 16) : gen());
        std::string random(2'000'000, '\0');
        for (char& c : random)
            c = static_cast<char>(gen());
        return text + binary + random;
    }();
    return s_payload;
}

void BM_Implode(benchmark::State& state)
{
    const std::string& payload = Payload();
    size_t nPacked = 0;
    for (auto _ : state) {
        SStreams s{&payload, 0, {}};
        if (PkwareImplode(ReadFn, WriteFn, &s, CMP_BINARY, 4096) != CMP_NO_ERROR)
            state.SkipWithError("implode failed");
        // Each round packs the same payload, so the size from the last round serves for the ratio.
        nPacked = s.out.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
    state.counters["ratio_percent"] = 100.0 * static_cast<double>(nPacked) / static_cast<double>(payload.size());
}

void BM_Explode(benchmark::State& state)
{
    const std::string& payload = Payload();
    // Packed once before the loop, so only the unpacking is timed. The rounds then read
    // packed.out, each from its start with a fresh stream.
    SStreams packed{&payload, 0, {}};
    if (PkwareImplode(ReadFn, WriteFn, &packed, CMP_BINARY, 4096) != CMP_NO_ERROR) {
        state.SkipWithError("implode failed");
        return;
    }
    for (auto _ : state) {
        SStreams s{&packed.out, 0, {}};
        if (PkwareExplode(ReadFn, WriteFn, &s) != CMP_NO_ERROR)
            state.SkipWithError("explode failed");
    }
    // Counts the unpacked size, as BM_Implode does, so that the two speeds can be set side by
    // side.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}

}  // namespace

BENCHMARK(BM_Implode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Explode)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
