// The project document with a large project: 20,000 file entries, 50 screens and 10 languages. Times a save
// of the project file, an open of it and one undo snapshot, and prints the sizes.

#include "bench/BenchProject.h"
#include "platform/mfc/MemFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using bench::Project;
using bench::SBenchProject;

// Saves over the same path each round, and leaves the file behind for BM_OpenProject.
void BM_SaveProject(benchmark::State& state)
{
    SBenchProject& project = Project();
    for (auto _ : state)
        if (!project.pDoc->WriteProjectFile(project.strPath))
            state.SkipWithError("save failed");
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(project.strPath.GetString()));
}

void BM_OpenProject(benchmark::State& state)
{
    SBenchProject& project = Project();
    // When a filter runs this benchmark alone, no save has come before it, so the file is written
    // here, outside the timing.
    if (!std::filesystem::exists(project.strPath.GetString()) && !project.pDoc->WriteProjectFile(project.strPath))
        state.SkipWithError("save failed");
    // The file is read into the shared document itself, so the counts below are those of the
    // project as opened, and they show whether the entries came through the save.
    for (auto _ : state)
        if (!project.pDoc->OnOpenDocument(project.strPath))
            state.SkipWithError("open failed");
    state.counters["files"] = static_cast<double>(project.pDoc->m_Parts.m_ArchiveFiles.GetCount());
    state.counters["screens"] = static_cast<double>(project.pDoc->m_Parts.m_BeforeScreens.GetCount());
    state.counters["languages"] = static_cast<double>(project.pDoc->m_Parts.m_Languages.GetCount());
}

void BM_UndoSnapshot(benchmark::State& state)
{
    SBenchProject& project = Project();
    for (auto _ : state)
        project.pDoc->CheckPoint();
    // The loop gives no size to print, so one more snapshot is saved to memory after the timing,
    // just to measure it.
    CMemFile file(CDesignDoc::kUndoGrowBytes);
    if (!project.pDoc->SaveToMemFile(file))
        state.SkipWithError("snapshot failed");
    state.counters["snapshot_bytes"] = static_cast<double>(file.GetLength());
}

}  // namespace

// Benchmarks run in the order they are registered, so the save comes first and the open finds its
// file.
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoSnapshot)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
