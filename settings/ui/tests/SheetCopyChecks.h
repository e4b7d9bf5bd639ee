#pragma once
// The settings sheets over copies of the project's records, when a copy cannot be made: the sheet does
// not open when the copy in failed, and stays open while the copy back fails; the project keeps every
// byte either way.

#include "platform/mfc/ObList.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "settings/ui/SettingsSheet.h"

#include <wx/app.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// An object without a serial form: a list holding one cannot be copied through the archive.
class CUncopyableObject : public CObject {};

/// Runs fnRun while answering each showing of the sheet, in order, with one of the answers.
inline int AnswerEachShowing(CSettingsSheet& sheet, std::vector<std::function<void()>> answers,
                             const std::function<int()>& fnRun)
{
    size_t nShown = 0;
    sheet.Bind(wxEVT_SHOW, [&](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown() && nShown < answers.size())
            sheet.CallAfter(answers[nShown++]);
    });
    const int nResult = fnRun();
    EXPECT_EQ(nShown, answers.size()) << "the sheet was shown another number of times";
    return nResult;
}

struct SSheetCopyCase {
    const char* pszWhat;  // "project settings", as the messages name them
    std::function<CSettingsSheet&()> fnSheet;  // the sheet, made on first use
    std::function<int()> fnRun;  // the sheet's Run
    std::function<CObList&()> fnProjectList;  // a list of the project's record
    std::function<CObList&()> fnCopyList;  // the same list in the sheet's copy
    std::function<void()> fnNewSheet;  // forgets the sheet, so the next one copies again
    std::function<std::string()> fnSavedProject;  // the project file's text now
};

/// Both failures, each checked against the project's file, undo steps and modified mark.
inline void CheckSheetCopyFailures(const SSheetCopyCase& sheetCase, CRecordingUserInterface& ui, CDesignDoc& doc)
{
    const std::string strBefore = sheetCase.fnSavedProject();
    const int nUndoBefore = doc.GetUndoCount();
    {
        SCOPED_TRACE("the copy in fails");
        sheetCase.fnProjectList().AddTail(new CUncopyableObject);
        size_t nShown = 0;
        sheetCase.fnSheet().Bind(wxEVT_SHOW, [&](wxShowEvent& event) { nShown += event.IsShown(); });
        EXPECT_EQ(sheetCase.fnRun(), IDCANCEL);
        EXPECT_EQ(nShown, 0u);
        ASSERT_EQ(ui.Boxes().size(), 1u);
        EXPECT_EQ(ui.Boxes()[0].strText, CString("The ") + sheetCase.pszWhat + " could not be copied.");
        delete sheetCase.fnProjectList().RemoveTail();
        sheetCase.fnNewSheet();
    }
    {
        SCOPED_TRACE("the copy back fails");
        CSettingsSheet& sheet = sheetCase.fnSheet();
        // The pages read the copy again when the sheet comes back: the object that failed it goes first.
        ui.SetOnBox([&](const SRecordedBox&) { delete sheetCase.fnCopyList().RemoveTail(); });
        EXPECT_EQ(AnswerEachShowing(sheet,
                                    {[&] {
                                         sheetCase.fnCopyList().AddTail(new CUncopyableObject);
                                         SendButtonCommand(sheet, wxID_OK);
                                     },
                                     [&] { SendButtonCommand(sheet, wxID_CANCEL); }},
                                    sheetCase.fnRun),
                  IDCANCEL);
        ASSERT_EQ(ui.Boxes().size(), 2u);
        EXPECT_EQ(ui.Boxes()[1].strText, CString("The ") + sheetCase.pszWhat + " could not be copied back.");
        ui.SetOnBox(nullptr);
    }
    EXPECT_EQ(sheetCase.fnSavedProject(), strBefore);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoCount(), nUndoBefore);
    wxTheApp->ProcessIdle();
}
