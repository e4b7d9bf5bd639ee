// Parse, walk every element and save a generated 20 MB project-like document with CXMLDocument and
// with pugixml on the same text; prints both times and their ratio.

#include "common/XMLDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFileEntries = 100000;

// One "FileData" record per file, the children the project writer gives it.
std::string MakeProjectText()
{
    std::string text = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<DocumentData>\r\n<ArchiveFiles>\r\n";
    text.reserve(21 * 1024 * 1024);
    char szEntry[1024];
    for (int i = 0; i < kFileEntries; ++i) {
        std::snprintf(szEntry, sizeof(szEntry),
                      "<FileData>\r\n"
                      "<Src>C:\\Caf\xE9\\%06d.dll</Src>\r\n"
                      "<Dest>%%AppFolder%%</Dest>\r\n"
                      "<Over>%d</Over>\r\n"
                      "<Opts>3</Opts>\r\n"
                      "<Reg>0</Reg>\r\n"
                      "<OS V=\"1\"/>\r\n"
                      "<Size>%d</Size>\r\n"
                      "<Note>a&amp;b</Note>\r\n"
                      "<Pkgs/>\r\n"
                      "<Cfgs><Cfg>All</Cfg></Cfgs>\r\n"
                      "</FileData>\r\n",
                      i, i % 3, i * 17);
        text += szEntry;
    }
    text += "</ArchiveFiles>\r\n</DocumentData>\r\n";
    return text;
}

const std::string& ProjectText()
{
    static const std::string text = MakeProjectText();
    return text;
}

std::string SavePath(const char* pszWho)
{
    return (std::filesystem::temp_directory_path() / ("xml_bench_" + std::to_string(getpid()) + "_" + pszWho + ".ty8"))
        .string();
}

// Every element's name, and the text of those without children.
size_t WalkOurs(CXMLDocument& doc)
{
    size_t nBytes = 0;
    doc.ResetPosition();
    if (!doc.FindNextElement(nullptr))
        return 0;
    for (;;) {
        nBytes += doc.GetCurrentName().GetLength() + doc.GetElementData(doc.GetCurrentPos()).GetLength();
        doc.ResetChildCursor();
        if (doc.FindNextChildElement(nullptr) && doc.EnterElement())
            continue;
        while (!doc.FindNextElement(nullptr))
            if (!doc.LeaveElement())
                return nBytes;
    }
}

pugi::xml_node ElementFrom(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

size_t WalkPugi(const pugi::xml_document& doc)
{
    size_t nBytes = 0;
    pugi::xml_node node = doc.document_element();
    while (node) {
        nBytes += std::strlen(node.name()) + std::strlen(node.child_value());
        if (pugi::xml_node child = ElementFrom(node.first_child())) {
            node = child;
            continue;
        }
        for (;;) {
            if (pugi::xml_node sibling = ElementFrom(node.next_sibling())) {
                node = sibling;
                break;
            }
            node = node.parent();
            if (!node || node.type() == pugi::node_document)
                return nBytes;
        }
    }
    return nBytes;
}

void BM_ParseOurs(benchmark::State& state)
{
    CString strText(ProjectText());
    for (auto _ : state) {
        CXMLDocument doc;
        benchmark::DoNotOptimize(doc.SetDocumentText(strText));
        if (doc.GetElementCount() != kFileEntries * 11 + 2 + kFileEntries)
            state.SkipWithError("wrong element count");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
}

void BM_ParsePugi(benchmark::State& state)
{
    const std::string& text = ProjectText();
    for (auto _ : state) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_latin1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
}

void BM_NavigateOurs(benchmark::State& state)
{
    CXMLDocument doc;
    (void)doc.SetDocumentText(CString(ProjectText()));
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkOurs(doc));
}

void BM_NavigatePugi(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_buffer(ProjectText().data(), ProjectText().size(), pugi::parse_default, pugi::encoding_latin1);
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkPugi(doc));
}

// Ours writes a temporary file, flushes it to disk and renames it over the target.
void BM_SaveOurs(benchmark::State& state)
{
    CXMLDocument doc;
    (void)doc.SetDocumentText(CString(ProjectText()));
    std::string strPath = SavePath("ours");
    for (auto _ : state)
        if (!doc.SaveFile(strPath.c_str()))
            state.SkipWithError(doc.GetResultText());
    std::filesystem::remove(strPath);
}

void BM_SavePugi(benchmark::State& state)
{
    pugi::xml_document doc;
    doc.load_buffer(ProjectText().data(), ProjectText().size(), pugi::parse_default, pugi::encoding_latin1);
    std::string strPath = SavePath("pugi");
    for (auto _ : state)
        if (!doc.save_file(strPath.c_str(), "", pugi::format_raw, pugi::encoding_latin1))
            state.SkipWithError("save failed");
    std::filesystem::remove(strPath);
}

BENCHMARK(BM_ParseOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigateOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigatePugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePugi)->Unit(benchmark::kMillisecond);

// Keeps each run's time so that the pairs can be compared at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark; a busy machine makes single runs noisy.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                m_Times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\n%-10s %12s %12s %8s\n", "step", "ours ms", "pugixml ms", "ratio");
        for (const char* pszStep : {"Parse", "Navigate", "Save"}) {
            double dOurs = TimeOf(std::string("BM_") + pszStep + "Ours");
            double dPugi = TimeOf(std::string("BM_") + pszStep + "Pugi");
            if (dOurs > 0 && dPugi > 0)
                std::printf("%-10s %12.2f %12.2f %8.2f\n", pszStep, dOurs, dPugi, dOurs / dPugi);
        }
    }

private:
    double TimeOf(const std::string& strName) const
    {
        auto median = m_Medians.find(strName);
        if (median != m_Medians.end())
            return median->second;
        auto time = m_Times.find(strName);
        return time != m_Times.end() ? time->second : 0;
    }

    std::map<std::string, double> m_Times;
    std::map<std::string, double> m_Medians;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    std::printf("document: %.1f MB, %d file entries\n", ProjectText().size() / (1024.0 * 1024.0), kFileEntries);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
