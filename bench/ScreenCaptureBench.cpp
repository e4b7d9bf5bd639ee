// Pictures of the 50 screens of the benchmark project: each made off the desktop (cold) and shown again
// from the preview window's cache; and one scaled to a preview's size. Needs a display: run it under xvfb-run.

#include "bench/BenchDocument.h"
#include "common/ISImageEx.h"
#include "screendesign/ui/GetScreenShotInvisible.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/ScreenFactory.h"
#include "screens/TSYScreenBase.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kScreens = 50;

// The document's list takes the screens, and the vector keeps plain pointers to the same objects
// so that a benchmark can pick one by index. Removing a screen from the document would leave the
// vector with a stale pointer.
struct SCaptureBench : SBenchDocument {
    wxFrame* pFrame = nullptr;
    std::vector<CTSYScreenBase*> screens;

    SCaptureBench()
    {
        (void)pDoc->OnNewDocument();
        for (int i = 0; i < kScreens; ++i) {
            // The types run from 100 to 170 in steps of 5 and then start again: i = 14 gives 170
            // and i = 15 gives 100. Over 50 screens the first five types come four times and the
            // other ten three times.
            CTSYScreenBase* pScreen = CreateScreenByType(100 + static_cast<UINT>(i % 15) * 5);
            pScreen->m_Name.Format("Screen %02d", i);
            pScreen->SyncLanguages(pDoc->m_Parts.m_Languages);
            pScreen->AddItemMessageIDs();
            pDoc->m_Parts.m_BeforeScreens.AddTail(pScreen);
            screens.push_back(pScreen);
        }
        // The frame is never shown; it serves as the parent window for the captures and the
        // preview.
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench");
    }
};

SCaptureBench& Bench()
{
    // Made on the first call, which comes from a benchmark and so after main has started wx. As a
    // global it would create its frame too early.
    static SCaptureBench bench;
    return bench;
}

void BM_CaptureCold(benchmark::State& state)
{
    SCaptureBench& bench = Bench();
    int n = 0;
    for (auto _ : state) {
        CISImageEx picture;
        CGetScreenShotInvisible::Capture(bench.pFrame, bench.screens[static_cast<size_t>(n++ % kScreens)], picture);
        benchmark::DoNotOptimize(picture.GetImageBits());
    }
}
// One round for each screen, so no screen is captured twice in this benchmark.
BENCHMARK(BM_CaptureCold)->Unit(benchmark::kMillisecond)->Iterations(kScreens);

void BM_CaptureCached(benchmark::State& state)
{
    SCaptureBench& bench = Bench();
    auto* pWindow = new CScreenPreviewWindow(bench.pFrame, wxID_ANY, wxDefaultPosition, wxSize(250, 190));
    // Shows each screen once before the timing so that its picture is already made. The pending
    // events are handled after each one, so that queued work is finished before the next screen is
    // asked for.
    for (CTSYScreenBase* pScreen : bench.screens) {
        pWindow->ShowScreen(pScreen);
        wxTheApp->ProcessPendingEvents();
    }
    int n = 0;
    for (auto _ : state) {
        pWindow->ShowScreen(bench.screens[static_cast<size_t>(n++ % kScreens)]);
        // Handled within the timing, so that work queued by ShowScreen counts as part of showing
        // the screen.
        wxTheApp->ProcessPendingEvents();
        benchmark::DoNotOptimize(pWindow->GetCurrent());
    }
    // Destroys just the preview; the shared frame stays for the benchmarks that follow.
    pWindow->Destroy();
}
// 50 * 20 makes 1,000 rounds, so each screen is shown again 20 times.
BENCHMARK(BM_CaptureCached)->Unit(benchmark::kMicrosecond)->Iterations(kScreens * 20);

// A screen's picture scaled to a preview of the Screens sheet, as after every edit of the screen.
void BM_PreviewScale(benchmark::State& state)
{
    SCaptureBench& bench = Bench();
    CISImageEx picture;
    // The picture is taken once, outside the timing, and each round scales that same full-size
    // picture into a new target.
    CGetScreenShotInvisible::Capture(bench.pFrame, bench.screens.front(), picture);
    for (auto _ : state) {
        CISImageEx scaled;
        if (scaled.ResizeFrom(picture, 393, 286, 6) != 0)
            state.SkipWithError("the picture could not be scaled");
        benchmark::DoNotOptimize(scaled.GetImageBits());
    }
}
BENCHMARK(BM_PreviewScale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp());
    // A display that cannot be opened ends the program here with code 2, before any benchmark
    // tries to make a window.
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
