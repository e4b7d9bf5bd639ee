// The editor command table over the real edit control: the cases the in-memory control answers alike.

#include "platform/ui/RecordingUserInterface.h"
#include "scripting/tests/EditorCommandCases.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

TEST(CodeSenseCtrlCommandsTest, TheRealControlAnswersTheSharedCases)
{
    CRecordingUserInterface ui;
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "commands");
    for (const SEditorCommandCase& row : kEditorCommandCases) {
        auto* pControl = new CCodeSenseCtrl(pFrame);
        CheckEditorCommandCase(*pControl, row);
        pControl->Destroy();
    }
    pFrame->Destroy();
}
