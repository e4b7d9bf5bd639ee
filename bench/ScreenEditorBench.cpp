// Dragging a control on a Custom screen of 100 controls in the custom-screen editor: each mouse move
// repaints the tracked area at once, and a whole repaint follows the release. The aim is a repaint
// within one frame (16 ms). Needs a display: run it under xvfb-run.

#include "bench/BenchDocument.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screens/CtrlTypes.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYScreenCustom.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/sizer.h>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr int kControls = 100;
constexpr int kColumns = 10;
constexpr int kCellWidth = 49;
constexpr int kCellHeight = 29;

struct SEditorBench : SBenchDocument {
    wxFrame* pFrame = nullptr;
    CTSYScreenCustom* pScreen = nullptr;
    CScreenEditorWnd* pEditor = nullptr;

    SEditorBench()
    {
        (void)pDoc->OnNewDocument();
        pScreen = new CTSYScreenCustom;
        pScreen->SyncLanguages(pDoc->m_Parts.m_Languages);
        pDoc->m_Parts.m_BeforeScreens.AddTail(pScreen);
        pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(620, 520));
        pEditor = new CScreenEditorWnd(pFrame, *pScreen, pDoc->m_Parts.m_Packages, pDoc->m_CurrentLanguage, 497, 362);
        auto* pSizer = new wxBoxSizer(wxVERTICAL);
        pSizer->Add(pEditor, wxSizerFlags(1).Expand());
        pFrame->SetSizer(pSizer);
        pFrame->Show();
        Pump();
        pEditor->EnsureLayout();
        PlaceControls();
        Pump();
    }

    // A grid of every insertable type, small enough for a hundred to lie side by side.
    void PlaceControls()
    {
        static constexpr std::array kTypes = {CTRL_TYPE_BUTTON,       CTRL_TYPE_STATIC_TEXT, CTRL_TYPE_COMBO_BOX,
                                              CTRL_TYPE_RADIO_BUTTON, CTRL_TYPE_EDIT_FIELD,  CTRL_TYPE_PROGRESS_BAR,
                                              CTRL_TYPE_CHECK_BOX,    CTRL_TYPE_LIST_BOX,    CTRL_TYPE_GROUP_BOX};
        for (int i = 0; i < kControls; ++i) {
            const int x = 2 + (i % kColumns) * kCellWidth;
            const int y = 2 + (i / kColumns) * kCellHeight;
            pEditor->InsertControl(CRect(x, y, x + kCellWidth - 4, y + kCellHeight - 4), kTypes[i % kTypes.size()]);
        }
    }

    static void Pump()
    {
        for (int i = 0; i < 20; ++i)
            wxTheApp->Yield(true);
    }

    // The point of the pictured client area as a window point.
    wxPoint At(int x, int y) const
    {
        return wxPoint(x + pEditor->GetPicturedClient().left, y + pEditor->GetPicturedClient().top);
    }

    void Send(wxEventType type, const wxPoint& point) const
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.SetEventObject(pEditor);
        pEditor->GetEventHandler()->ProcessEvent(event);
    }
};

SEditorBench& Bench()
{
    static SEditorBench bench;
    return bench;
}

// One move of a drag: the tracker follows and the area it left and entered is repainted at once.
void BM_DragMove(benchmark::State& state)
{
    SEditorBench& bench = Bench();
    CTSYCtrlBase* pCtrl = static_cast<CTSYCtrlBase*>(bench.pScreen->GetControlList().GetTail());
    pCtrl->SetSelected(TRUE);
    const CRect rcStart = pCtrl->GetRect();
    const wxPoint press = bench.At(rcStart.left + 5, rcStart.top + 5);
    bench.Send(wxEVT_LEFT_DOWN, press);
    int n = 0;
    for (auto _ : state) {
        const int nStep = ++n % 200;
        bench.Send(wxEVT_MOTION, press - wxPoint(nStep, nStep));
    }
    bench.Send(wxEVT_LEFT_UP, press);
    pCtrl->SetRect(rcStart);
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond)->Iterations(400);

// The whole canvas repainted, as after a drag's release.
void BM_FullRepaint(benchmark::State& state)
{
    SEditorBench& bench = Bench();
    for (auto _ : state) {
        bench.pEditor->Refresh(false);
        bench.pEditor->Update();
    }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

// A new layout of all hundred controls with their windows, as after a property dialog.
void BM_Relayout(benchmark::State& state)
{
    SEditorBench& bench = Bench();
    for (auto _ : state) {
        bench.pEditor->InvalidateLayout();
        bench.pEditor->Refresh(false);
        bench.pEditor->Update();
    }
}
BENCHMARK(BM_Relayout)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// The benchmark's own options are taken out before wx reads the command line.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
