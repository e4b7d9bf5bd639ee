// The compression stage of the setup writer over a payload like an application's: text, code-like bytes
// and already-compressed files, implode in the program and LZMA through the outside compressor (which
// runs for several files at once).
#include "builder/SetupArchiveWriter.h"
#include "builder/SetupBuildOutput.h"
#include "common/ImageInfoList.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/StringList.h"
#include "project/BuildConfig.h"
#include "project/ProjectData.h"
#include "project/SetupFileData.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int kFiles = 120;
constexpr size_t kFileSize = 200 * 1024;

// Swallows the writer's messages so that printing does not count in the times. It keeps the text
// of the last error for the benchmark to report, and never asks for a cancel, so a run goes
// through to its end.
class CQuietOutput : public ISetupBuildOutput {
public:
    void OutputLine(const CString&) override {}
    void Warning(const CString&, int) override {}
    void Error(const CString& strText, int) override { m_strError = strText; }
    void ReportSegmentCreated(const CString&) override {}
    void PumpMessages() override {}
    bool IsCancelRequested() override { return false; }
    void StepProgress() override {}
    CString m_strError;
};

// The payload's files, made once in a folder of the system's temporary folder.
const std::filesystem::path& PayloadFolder()
{
    // The folder's name and the seed are both fixed, so a later run writes the same contents over
    // the same files.
    static const std::filesystem::path s_folder = [] {
        std::filesystem::path folder = std::filesystem::temp_directory_path() / "tessaly-writer-bench";
        std::filesystem::create_directories(folder / "build");
        std::mt19937 random(42);
        for (int i = 0; i < kFiles; ++i) {
            std::string content;
            while (content.size() < kFileSize) {
                // Files 3, 7, 11 and so on hold random bytes, which is 30 of the 120; the other 90
                // hold script-like text that packs well.
                if (i % 4 == 3)
                    content += static_cast<char>(random());  // already compressed
                else
                    content += "local nValue = Setup.Install(\"%AppFolder%\\\\bin\\\\file" +
                        std::to_string(random() % 500) + ".dll\");\r\n";
            }
            // The last text line may run past the size, so the file is cut to exactly the length
            // that its entry later gives in m_Size.
            content.resize(kFileSize);
            std::ofstream(folder / ("file" + std::to_string(i) + ".bin"), std::ios::binary) << content;
        }
        return folder;
    }();
    return s_folder;
}

void BM_CompressFiles(benchmark::State& state)
{
    const std::filesystem::path& folder = PayloadFolder();
    CQuietOutput output;
    CBuildConfig config;
    CProjectData project;
    CImageInfoList images;
    CStringList primers;
    CObList files;
    SSetupWriterEnvironment environment;
    environment.strLzmaPath = "/usr/bin/lzma_alone";
    for (auto _ : state) {
        // Building the entries and opening the archive are kept off the clock, so the time is that
        // of CompressFiles.
        state.PauseTiming();
        // Each round starts with new entries, untouched by the writer of the round before. GetNext
        // moves pos on before the entry is deleted, and RemoveAll then drops the pointers, which
        // are no longer valid.
        for (POSITION pos = files.GetHeadPosition(); pos;)
            delete files.GetNext(pos);
        files.RemoveAll();
        for (int i = 0; i < kFiles; ++i) {
            auto* pEntry = new CSetupFileData;
            pEntry->m_FullName = (folder / ("file" + std::to_string(i) + ".bin")).string();
            pEntry->m_Size = kFileSize;
            files.AddTail(pEntry);
        }
        CSetupArchiveWriter writer;
        // The writer gets pointers to locals declared outside the loop, so they all outlive it.
        // Zero means success here and for CompressFiles.
        if (writer.InitArchive({&output, &config, &project, &files, &images, &primers}, environment,
                               (folder / "build").string()) != 0) {
            state.SkipWithError("InitArchive failed");
            return;
        }
        state.ResumeTiming();
        // A benchmark argument is a plain integer, so the value registered with Arg is turned back
        // into a compression type here.
        if (writer.CompressFiles(CCompressionType(static_cast<int>(state.range(0)))) != 0) {
            state.SkipWithError(output.m_strError.GetString());
            return;
        }
        state.PauseTiming();
        // The temporary files are removed off the clock, and the timer is started again because
        // the next round begins by pausing it.
        writer.DeleteTempFiles();
        state.ResumeTiming();
    }
    // Frees the entries of the last round, which no later round clears away.
    for (POSITION pos = files.GetHeadPosition(); pos;)
        delete files.GetNext(pos);
    // Each round counts 120 files of 204,800 bytes, or 24,576,000 bytes. The widening to 64 bits
    // comes first, so the product is not worked out in a smaller type.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kFiles * static_cast<int64_t>(kFileSize));
}

}  // namespace

// Processor time would miss the work done in other processes, so the runs are measured by the
// clock on the wall.
BENCHMARK(BM_CompressFiles)
    ->Arg(COMPRESSION_TSY_NORMAL)
    ->Arg(COMPRESSION_LZMA_LOW)
    ->Arg(COMPRESSION_LZMA_HIGH)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
