// The HTML project report of a large project: 20,000 file entries with the verbose properties and every
// other section. Times one whole report run, to the file, and prints the page's size.

#include "designer/AppProfile.h"
#include "designer/DirectoryManager.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/DesignDoc.h"
#include "project/SetupFileData.h"
#include "reports/SetupReporter.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kFiles = 20000;

struct SBenchReport {
    std::filesystem::path root;
    CRecordingUserInterface ui;
    std::unique_ptr<CAppProfile> pProfile;
    std::unique_ptr<CDirectoryManager> pDirs;
    std::unique_ptr<CDesignDoc> pDoc;

    SBenchReport()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessaly-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "user");
        pProfile = std::make_unique<CAppProfile>(CString((root / "user/AppData.ini").string()));
        SetAppProfile(pProfile.get());
        pDirs = std::make_unique<CDirectoryManager>(TESSALY_SOURCE_DATA_DIR, CString((root / "user").string()));
        pDoc = std::make_unique<CDesignDoc>(*pDirs);
        (void)pDoc->OnNewDocument();
        for (int i = 0; i < kFiles; ++i) {
            auto* pEntry = new CSetupFileData;
            pEntry->m_FileName.Format("file%05d.dll", i);
            pEntry->m_FullName.Format("/home/builder/product/bin/sub%03d/file%05d.dll", i % 200, i);
            pEntry->m_Source.Format("/home/builder/product/bin/sub%03d", i % 200);
            pEntry->m_Dest.Format("%%AppFolder%%\\bin\\sub%03d", i % 200);
            pEntry->m_Desc = "Library <core> & tools";
            pEntry->m_Size = 4096 + static_cast<ULONGLONG>(i);
            (i % 2 ? pDoc->m_ExternalFiles : pDoc->m_ArchiveFiles).AddTail(pEntry);
        }
    }
    ~SBenchReport()
    {
        pDoc.reset();
        SetAppProfile(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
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
