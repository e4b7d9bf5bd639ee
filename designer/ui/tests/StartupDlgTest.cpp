/*
 * Checks which choices the startup dialog offers and preselects, with and without a last project,
 * by working its radio box directly without showing the dialog.
 */
#include "designer/ui/StartupDlg.h"

#include <wx/radiobox.h>

#include <gtest/gtest.h>

namespace {

// Finds the box by type among the direct children; null when there is none, which the test asserts
// against.
wxRadioBox* ChoicesOf(wxDialog& dialog)
{
    for (wxWindow* pChild : dialog.GetChildren())
        if (auto* pBox = dynamic_cast<wxRadioBox*>(pChild))
            return pBox;
    return nullptr;
}

}  // namespace

TEST(StartupDlgTest, OffersTheLastProjectOnlyWhenThereIsOne)
{
    struct SRow {
        const char* pszLast;
        EStartupChoice nFirstChoice;
        bool bLastOffered;
    };
    const SRow rows[] = {
        {"/home/me/Setup.ty8", START_LAST_PROJECT, true},
        {"", START_NEW_PROJECT, false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszLast);
        auto* pDialog = new CStartupDlg(nullptr, row.pszLast);
        wxRadioBox* pChoices = ChoicesOf(*pDialog);
        ASSERT_NE(pChoices, nullptr);
        EXPECT_EQ(pDialog->GetChoice(), row.nFirstChoice);
        EXPECT_EQ(pChoices->IsItemEnabled(START_LAST_PROJECT), row.bLastOffered);
        EXPECT_TRUE(pChoices->GetString(START_LAST_PROJECT).EndsWith(row.pszLast));
        pChoices->SetSelection(START_OPEN_PROJECT);
        EXPECT_EQ(pDialog->GetChoice(), START_OPEN_PROJECT);
        // A top-level wx window is released through Destroy, not delete.
        pDialog->Destroy();
    }
}
