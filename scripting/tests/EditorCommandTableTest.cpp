// The editor command table over the in-memory control: the cases the real control answers alike.

#include "platform/ui/RecordingUserInterface.h"
#include "scripting/MemoryCodeEditorControl.h"
#include "scripting/tests/EditorCommandCases.h"

#include <gtest/gtest.h>

TEST(EditorCommandTableTest, TheInMemoryControlAnswersTheSharedCases)
{
    CRecordingUserInterface ui;
    for (const SEditorCommandCase& row : kEditorCommandCases) {
        CMemoryCodeEditorControl control;
        CheckEditorCommandCase(control, row);
    }
}
