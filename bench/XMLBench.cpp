// Parse, walk every element and save the large project's file with CXMLDocument and with pugixml on the same
// text; parse and walk together is the comparison of like with like. Prints the times and their ratios.

#include "bench/BenchProject.h"
#include "common/XMLDocument.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// The text of the large project as the document saves it: file entries of some 55 children each, screens
// and their texts in ten languages.
std::string MakeProjectText()
{
    bench::SBenchProject& project = bench::Project();
    // A failed save gives an empty text, not an old file's contents.
    if (!project.pDoc->WriteProjectFile(project.strPath))
        return {};
    std::ifstream file(project.strPath.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

const std::string& ProjectText()
{
    // One copy is kept for the whole run, so both parsers work on the same bytes and the saving
    // and reading happen only once.
    static const std::string text = MakeProjectText();
    return text;
}

std::string SavePath(const char* pszWho)
{
    // The process number keeps two runs at the same time from writing to one file, as in
    // xml_bench_4711_ours.ty8.
    return (std::filesystem::temp_directory_path() / ("xml_bench_" + std::to_string(getpid()) + "_" + pszWho + ".ty8"))
        .string();
}

// What a walk saw: the elements, the bytes of their names and of their texts. The texts are not compared:
// pugixml gives them in UTF-8 with LF line ends, ours as the file has them.
struct SWalk {
    size_t nElements = 0;
    size_t nNameBytes = 0;
    // Left out of the comparison, but still summed so that both walks have to fetch every
    // element's text.
    size_t nTextBytes = 0;
    bool operator==(const SWalk& other) const { return nElements == other.nElements && nNameBytes == other.nNameBytes; }
};

// Goes through the tree depth first with the document's own cursor: count the element, enter its
// first child if it has one, else move to the next sibling, else climb. It goes back to the start
// first, so one document can be walked again and again.
SWalk WalkOurs(CXMLDocument& doc)
{
    SWalk walk;
    doc.ResetPosition();
    if (!doc.FindNextElement(nullptr))
        return walk;
    for (;;) {
        ++walk.nElements;
        walk.nNameBytes += static_cast<size_t>(doc.GetCurrentName().GetLength());
        walk.nTextBytes += static_cast<size_t>(doc.GetElementData(doc.GetCurrentPos()).GetLength());
        // Makes the child search start at the first child of the element just reached.
        doc.ResetChildCursor();
        if (doc.FindNextChildElement(nullptr) && doc.EnterElement())
            continue;
        // Climbs until some level has a next element, and ends when there is no level left to
        // leave. For a holding b and c, with d inside c, the order is a, b, c, d; after d it
        // leaves c, then a, and returns with 4.
        while (!doc.FindNextElement(nullptr))
            if (!doc.LeaveElement())
                return walk;
    }
}

// Passes over text and other nodes that are not elements, so the walk counts the same things as
// ours. When none is left it returns an empty node, which tests as false.
pugi::xml_node ElementFrom(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

SWalk WalkPugi(const pugi::xml_document& doc)
{
    SWalk walk;
    // A document with no root gives an empty node, so the loop is skipped and all the counts stay
    // zero.
    pugi::xml_node node = doc.document_element();
    while (node) {
        ++walk.nElements;
        walk.nNameBytes += std::strlen(node.name());
        walk.nTextBytes += std::strlen(node.child_value());
        if (pugi::xml_node child = ElementFrom(node.first_child())) {
            node = child;
            continue;
        }
        for (;;) {
            if (pugi::xml_node sibling = ElementFrom(node.next_sibling())) {
                node = sibling;
                break;
            }
            // No sibling is left, so the search goes on from the parent. Reaching the document
            // node above the root means that the whole tree has been seen.
            node = node.parent();
            if (!node || node.type() == pugi::node_document)
                return walk;
        }
    }
    return walk;
}

bool LoadPugi(pugi::xml_document& doc)
{
    // Reads each byte as one Latin-1 character, which pugixml turns into UTF-8. load_buffer works
    // on its own copy, so the shared text is left as it was for the next round.
    return doc.load_buffer(ProjectText().data(), ProjectText().size(), pugi::parse_default, pugi::encoding_latin1);
}

// The yardstick's walk, which ours must match.
const SWalk& PugiWalk()
{
    // A failed parse leaves a walk of zeros, which no walk that finds elements can match. main
    // asks for this walk before the benchmarks start, so working it out falls outside their times.
    static const SWalk walk = [] {
        pugi::xml_document doc;
        return LoadPugi(doc) ? WalkPugi(doc) : SWalk();
    }();
    return walk;
}

void BM_ParseOurs(benchmark::State& state)
{
    // Converted once before the loop, so that making the string is not counted as parsing.
    CString strText(ProjectText());
    for (auto _ : state) {
        CXMLDocument doc;
        benchmark::DoNotOptimize(doc.SetDocumentText(strText));
        if (static_cast<size_t>(doc.GetElementCount()) != PugiWalk().nElements)
            state.SkipWithError("wrong element count");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
}

void BM_ParsePugi(benchmark::State& state)
{
    for (auto _ : state) {
        // A new document each round puts its teardown inside the timing too, just as in
        // BM_ParseOurs.
        pugi::xml_document doc;
        benchmark::DoNotOptimize(LoadPugi(doc));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
}

void BM_NavigateOurs(benchmark::State& state)
{
    CXMLDocument doc;
    (void)doc.SetDocumentText(CString(ProjectText()));
    // Parsed once above, so only the walk is timed. The comparison is with stored counts and adds
    // next to nothing.
    for (auto _ : state)
        if (!(WalkOurs(doc) == PugiWalk()))
            state.SkipWithError("the walk differs from pugixml's");
}

void BM_NavigatePugi(benchmark::State& state)
{
    pugi::xml_document doc;
    (void)LoadPugi(doc);
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkPugi(doc));
}

void BM_ParseWalkOurs(benchmark::State& state)
{
    CString strText(ProjectText());
    for (auto _ : state) {
        CXMLDocument doc;
        // The walk runs only if the parse worked, and either failure marks the benchmark as
        // failed.
        if (!doc.SetDocumentText(strText) || !(WalkOurs(doc) == PugiWalk()))
            state.SkipWithError("the walk differs from pugixml's");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
}

void BM_ParseWalkPugi(benchmark::State& state)
{
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!LoadPugi(doc))
            state.SkipWithError("parse failed");
        // The result is used nowhere else, so without this the compiler could drop part of the
        // walk.
        benchmark::DoNotOptimize(WalkPugi(doc));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ProjectText().size()));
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
    (void)LoadPugi(doc);
    std::string strPath = SavePath("pugi");
    // Raw format with an empty indent adds no line breaks or spaces of its own, and Latin-1 turns
    // the UTF-8 in memory back into the encoding that was read.
    for (auto _ : state)
        if (!doc.save_file(strPath.c_str(), "", pugi::format_raw, pugi::encoding_latin1))
            state.SkipWithError("save failed");
    std::filesystem::remove(strPath);
}

// PrintRatios finds the results by these names, BM_ and a step and then Ours or Pugi, so a renamed
// function loses its row. The unit matters as well, since the table's headings say ms.
BENCHMARK(BM_ParseOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigateOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigatePugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWalkOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWalkPugi)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePugi)->Unit(benchmark::kMillisecond);

// Keeps each run's time so that the pairs can be compared at the end.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour codes are used only when the output is a terminal, so a redirected report stays plain
    // text.
    CRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the median stands for the benchmark; a busy machine makes single runs noisy.
        for (const Run& run : runs) {
            // A failed run has no time worth keeping. Its step then has no entry and is left out
            // of the table.
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_Medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                m_Times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        // The base class does the normal printing; without this call the results would be kept but
        // not shown.
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\n%-10s %12s %12s %8s\n", "step", "ours ms", "pugixml ms", "ratio");
        for (const char* pszStep : {"ParseWalk", "Parse", "Navigate", "Save"}) {
            double dOurs = TimeOf(std::string("BM_") + pszStep + "Ours");
            double dPugi = TimeOf(std::string("BM_") + pszStep + "Pugi");
            // TimeOf gives 0 for a benchmark that did not run, for example because of a filter.
            // The test skips such a pair and also keeps the division from a zero. With 30 ms for
            // ours and 20 ms for pugixml the ratio is 1.50, so above 1 means ours is slower.
            if (dOurs > 0 && dPugi > 0)
                std::printf("%-10s %12.2f %12.2f %8.2f\n", pszStep, dOurs, dPugi, dOurs / dPugi);
        }
    }

private:
    double TimeOf(const std::string& strName) const
    {
        // Prefers the median, which exists only when repetitions were asked for, and falls back to
        // the last single run.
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
    // Builds the project, saves it and walks it with pugixml before any benchmark runs, so this
    // start-up work stays out of the first one's time.
    std::printf("document: %.1f MB, %zu elements, %d file entries\n", ProjectText().size() / (1024.0 * 1024.0),
                PugiWalk().nElements, bench::kFiles);
    CRatioReporter reporter;
    // The run has to go through this reporter, and finish, before the ratios can be printed from
    // the times it kept.
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
