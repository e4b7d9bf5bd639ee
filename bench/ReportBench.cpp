// The HTML project report of a large project: 20,000 file entries with the verbose properties and every
// other section. Times one whole report run, to the file, and prints the page's size.

#include "bench/BenchDocument.h"
#include "project/SetupFileData.h"
#include "reports/SetupReporter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kFiles = 20000;

struct SBenchReport : SBenchDocument {
    SBenchReport()
    {
        (void)pDoc->OnNewDocument();
        for (int i = 0; i < kFiles; ++i) {
            auto* pEntry = new CSetupFileData;
            pEntry->m_FileName.Format("file%05d.dll", i);
            pEntry->m_FullName.Format("/home/builder/product/bin/sub%03d/file%05d.dll", i % 200, i);
            pEntry->m_Source.Format("/home/builder/product/bin/sub%03d", i % 200);
            pEntry->m_Dest.Format("%%AppFolder%%\\bin\\sub%03d", i % 200);
            pEntry->m_Desc = "Library <core> & tools";
            pEntry->m_Size = 4096 + static_cast<ULONGLONG>(i);
            (i % 2 ? pDoc->m_Parts.m_ExternalFiles : pDoc->m_Parts.m_ArchiveFiles).AddTail(pEntry);
        }
    }
};

void BM_FullReport(benchmark::State& state)
{
    static SBenchReport s_report;
    const CString strPath = CString((s_report.root / "report.htm").string());
    for (auto _ : state) {
        CSetupReporter reporter(*s_report.pDoc);
        reporter.m_strReportPath = strPath;
        reporter.m_Switches.fill(1);
        if (!reporter.GenerateReport())
            state.SkipWithError("report failed");
    }
    state.counters["files"] = kFiles;
    state.counters["page_bytes"] = static_cast<double>(std::filesystem::file_size(strPath.GetString()));
}

}  // namespace

BENCHMARK(BM_FullReport)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
