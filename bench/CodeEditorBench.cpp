// The code editor: a 5 MB Lua script opened into the editor control and coloured whole, and the completion
// of a typed word, and the action list of a line, over 5,000 known names. The control needs a display:
// run it under xvfb-run.

#include "scripting/ActionTemplate.h"
#include "scripting/CodeCompletion.h"
#include "scripting/CodeLanguage.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kScriptBytes = 5 * 1024 * 1024;
constexpr int kNames = 5000;

// Lines as the scripts of setups hold them: calls, strings, comments, tables and blocks.
CString MakeScript()
{
    // The block comment opens at the end of one line and closes within the next, so the colouring
    // has to carry its state over a line end.
    static const char* const kLines[] = {
        "-- Copy the files the user chose, and say so in the log.\r\n",
        "local strFolder = SessionVar.Expand(\"%AppFolder%\\\\Data\");\r\n",
        "if (File.DoesExist(strFolder .. \"\\\\settings.ini\")) then\r\n",
        "\tFile.Copy(strFolder .. \"\\\\settings.ini\", _TempFolder, true, true, false, true, nil);\r\n",
        "else\r\n",
        "\tresult = Dialog.Message(\"Setup\", 'The settings are missing.', MB_OK, MB_ICONEXCLAMATION);\r\n",
        "end\r\n",
        "tbSizes = {1024, 2048.5, 0x1F, 4e3}; --[[ sizes\r\n",
        "   of the parts ]] nTotal = tbSizes[1] + tbSizes[2] * 3 / 2;\r\n",
        "for i = 1, 10 do SetupData.WriteToLogFile(\"Step \" .. i .. \"\\r\\n\"); end\r\n",
    };
    std::string text;
    // The loop stops once the size is reached, so the last line may run past it. The 200 spare
    // bytes hold that overrun without a new allocation.
    text.reserve(kScriptBytes + 200);
    for (size_t i = 0; text.size() < kScriptBytes; ++i)
        text += kLines[i % std::size(kLines)];
    return CString(std::move(text));
}

void BM_OpenAndColourFiveMegabytes(benchmark::State& state)
{
    static const CString s_strScript = MakeScript();
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    auto* pControl = new CCodeSenseCtrl(pFrame);
    // The language is registered before it is selected, and both come before the text.
    // BM_OpenFiveMegabytes leaves this out, so the gap between the two times is mostly the cost of
    // colouring.
    pControl->RegisterLanguage(kLuaLanguageName, CCodeLanguage::Lua());
    (void)pControl->SelectLanguage(kLuaLanguageName);
    for (auto _ : state) {
        pControl->SetAllText(s_strScript);
        // An end of -1 means the end of the text. Without this call the control would colour only
        // what it needs to show, and the time would not cover the whole script.
        pControl->Colourise(0, -1);
        benchmark::DoNotOptimize(pControl->GetEndStyled());
    }
    state.counters["lines"] = pControl->GetLineCount();
    state.counters["MB"] = static_cast<double>(s_strScript.GetLength()) / (1024.0 * 1024.0);
    // The frame owns the control as its child window, so destroying the frame is enough and
    // pControl must not be deleted as well.
    pFrame->Destroy();
}
BENCHMARK(BM_OpenAndColourFiveMegabytes)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenFiveMegabytes(benchmark::State& state)
{
    static const CString s_strScript = MakeScript();
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(800, 600));
    auto* pControl = new CCodeSenseCtrl(pFrame);
    for (auto _ : state)
        pControl->SetAllText(s_strScript);
    pFrame->Destroy();
}
BENCHMARK(BM_OpenFiveMegabytes)->Unit(benchmark::kMillisecond)->Iterations(5);

// 5,000 names: 2,000 actions of 100 objects, 2,000 constants and 1,000 global variables.
struct SNames {
    SNames()
    {
        for (int i = 0; i < 2000; ++i) {
            auto& pTemplate = templates.emplace_back(std::make_unique<CActionTemplate>());
            // The object number repeats every hundred actions, which gives each object 20 of them:
            // i = 1942 makes Object42.Action1942, as 1942 % 100 is 42.
            pTemplate->m_strName.Format("Object%02d.Action%04d", i % 100, i);
            // The list holds bare pointers while the vector owns the templates. Growth of the
            // vector moves the owners, not the templates, so these pointers stay good.
            list.AddTail(pTemplate.get());
        }
        completion.SetActionTemplates(&list);
        for (int i = 0; i < 2000; ++i) {
            CString strName;
            strName.Format("CONSTANT_%04d", i);
            // The text after the equals sign goes with the name, as in CONSTANT_0007=7.
            completion.AddConstant(strName, strName + "=" + CString(std::to_string(i)));
        }
        for (int i = 0; i < 1000; ++i) {
            CString strName;
            strName.Format("_Global%04d", i);
            completion.AddGlobalVariable(strName, strName + "=A variable of the script engine.");
        }
        // Comes last, once the actions, constants and variables are all in, so that the lists are
        // built from the full set.
        completion.BuildNameLists();
    }
    ~SNames() { list.RemoveAll(); }

    std::vector<std::unique_ptr<CActionTemplate>> templates;
    CObList list;
    // Declared after the list whose address it was given, so it is destroyed before that list.
    CCodeCompletion completion;
};

SNames& Names()
{
    // Made on the first call and shared by the three completion benchmarks. Each of them calls it
    // before its loop, so the building is not timed.
    static SNames s_names;
    return s_names;
}

void BM_CompletionOfATypedWord(benchmark::State& state)
{
    CCodeCompletion& completion = Names().completion;
    CString strCandidate;
    for (auto _ : state)
        benchmark::DoNotOptimize(completion.FindCompletion("object42.action1942", strCandidate));
    state.counters["names"] = static_cast<double>(completion.GetAllNames().size());
}
BENCHMARK(BM_CompletionOfATypedWord)->Unit(benchmark::kMillisecond);

void BM_ActionListOfALine(benchmark::State& state)
{
    CCodeCompletion& completion = Names().completion;
    for (auto _ : state) {
        bool bMembers = false;
        // The line ends in part of a word with no dot, and none of the names added above begins
        // with it.
        benchmark::DoNotOptimize(completion.GetListItems("x = Dial", bMembers));
    }
}
BENCHMARK(BM_ActionListOfALine)->Unit(benchmark::kMillisecond);

void BM_MemberListOfAnObject(benchmark::State& state)
{
    CCodeCompletion& completion = Names().completion;
    for (auto _ : state) {
        bool bMembers = false;
        // The line ends in a dot after an object's name. Object42 has 20 actions, numbered 0042,
        // 0142 and so on up to 1942.
        benchmark::DoNotOptimize(completion.GetListItems("x = Object42.", bMembers));
    }
}
BENCHMARK(BM_MemberListOfAnObject)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);  // takes its own options off the command line before wx reads it
    wxApp::SetInstance(new wxApp());
    // Windows can be made only after both steps have worked, which is why the benchmarks create
    // their frames inside their own functions and not as globals.
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        fprintf(stderr, "wx could not start: run the benchmark under xvfb-run\n");
        return 2;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Called while the application object still exists, since wxEntryCleanup deletes it.
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
