/*
 * Tests the dialog that edits a build configuration's name, here always starting from "Release"
 * with "Debug" also present. TransferDataFromWindow either accepts the typed text and writes it to
 * the caller's string, or shows a notice and leaves that string alone.
 */
#include "project/ui/BuildConfigNameDlg.h"

#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowInput.h"
#include "project/BuildConfigManager.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

namespace {

// The dialog is never handed m_UI, yet its message boxes are recorded there, so the recorder must
// exist before a dialog can show one.
class BuildConfigNameDlgTest : public testing::Test {
protected:
    BuildConfigNameDlgTest()
    {
        m_Configs.AddConfig("Debug");
        m_Configs.AddConfig("Release");
    }

    CBuildConfigManager m_Configs;
    CRecordingUserInterface m_UI;
};

constexpr const char* kTaken = "A build configuration with that name already exists. Choose a different name.";

}  // namespace

TEST_F(BuildConfigNameDlgTest, OKAcceptsNewAndUnchangedNamesAndRefusesEmptyAndTakenOnes)
{
    struct SRow {
        const char* pszTyped;
        bool bAccepted;
        const char* pszBox;  // null: no box
        const char* pszEdit;  // what the edit holds afterwards
    };
    // The unchanged "Release" passes, but "release" is refused: it differs from the old name in
    // case, while the lookup ignores case and finds the existing entry. A taken name is replaced
    // in the edit by the old one.
    const SRow rows[] = {
        {"Shipping", true, nullptr, "Shipping"},
        {"Release", true, nullptr, "Release"},
        {"", false, "The name cannot be empty.", ""},
        {"Debug", false, kTaken, "Release"},
        {"DEBUG", false, kTaken, "Release"},
        {"release", false, kTaken, "Release"},  // the configuration finds itself
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.pszTyped);
        CString strName = "Release";
        auto* pDlg = new CBuildConfigNameDlg(nullptr, m_Configs, strName);
        ASSERT_TRUE(pDlg->TransferDataToWindow());
        EXPECT_EQ(pDlg->GetNameEdit()->GetValue(), "Release");
        // The recorder keeps the boxes of earlier rows, so each row compares against the count
        // taken before its own attempt.
        const size_t nBoxes = m_UI.Boxes().size();
        pDlg->GetNameEdit()->ChangeValue(row.pszTyped);

        EXPECT_EQ(pDlg->TransferDataFromWindow(), row.bAccepted);
        EXPECT_EQ(pDlg->GetNameEdit()->GetValue(), row.pszEdit);
        EXPECT_EQ(strName, row.bAccepted ? CString(row.pszTyped) : CString("Release"));
        if (row.pszBox) {
            ASSERT_EQ(m_UI.Boxes().size(), nBoxes + 1);
            EXPECT_EQ(m_UI.Boxes().back().strText, row.pszBox);
            EXPECT_EQ(m_UI.Boxes().back().strCaption, "Notice");
            EXPECT_EQ(m_UI.Boxes().back().nType, UINT(MB_OK | MB_ICONWARNING));
        } else {
            EXPECT_EQ(m_UI.Boxes().size(), nBoxes);
        }
        pDlg->Destroy();
    }
}

TEST_F(BuildConfigNameDlgTest, ARefusedNameComesBackWhollySelected)
{
    CString strName = "Release";
    auto* pDlg = new CBuildConfigNameDlg(nullptr, m_Configs, strName);
    pDlg->Show();
    pDlg->GetNameEdit()->ChangeValue("Debug");
    EXPECT_FALSE(pDlg->TransferDataFromWindow());
    long nFrom = -1;
    long nTo = -1;
    // The selection spans 0 to 7, the length of the restored "Release", not the five characters of
    // the refused "Debug".
    pDlg->GetNameEdit()->GetSelection(&nFrom, &nTo);
    EXPECT_EQ(nFrom, 0);
    EXPECT_EQ(nTo, 7);
    pDlg->Destroy();
}

TEST_F(BuildConfigNameDlgTest, TheOKButtonClosesOnlyOnAnAcceptedName)
{
    CString strName = "Release";
    auto* pDlg = new CBuildConfigNameDlg(nullptr, m_Configs, strName);
    pDlg->Show();
    // The dialog is shown without a modal loop, so the button command can be sent directly and
    // IsShown tells whether it closed.
    auto pressOK = [pDlg] { SendButtonCommand(*pDlg, wxID_OK); };
    pDlg->GetNameEdit()->ChangeValue("");
    pressOK();
    EXPECT_TRUE(pDlg->IsShown());
    pDlg->GetNameEdit()->ChangeValue("Final");
    pressOK();
    EXPECT_FALSE(pDlg->IsShown());
    EXPECT_EQ(strName, "Final");
    pDlg->Destroy();
}
