#include "files/ui/NewSessionVarDlg.h"

#include "files/ui/TSYEdit.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"

#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr const char* kConstantTaken = "A constant with that name already exists. Choose a different constant name.";
constexpr const char* kVariableTaken = "That session variable already exists. Choose a different variable name.";

wxString LabelText(wxDialog& dlg, int nId)
{
    return static_cast<wxStaticText*>(dlg.FindWindow(nId))->GetLabel();
}

}  // namespace

TEST(NewSessionVarDlgTest, TheConstantFormNamesConstantsAndARename)
{
    struct {
        BOOL bConstant;
        BOOL bRename;
        const char* pszTitle;
        const char* pszNameLabel;
    } const rows[] = {
        {TRUE, FALSE, "New Constant", "Constant &name:"},
        {TRUE, TRUE, "Rename Constant", "Constant &name:"},
        {FALSE, FALSE, "New Session Variable", "Variable &name:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTitle);
        CNewSessionVarDlg dlg(nullptr);
        dlg.m_bConstantMode = row.bConstant;
        dlg.m_bRename = row.bRename;
        dlg.m_strName = "#NEWCONSTANT#";
        dlg.m_strValue = "Value";
        dlg.InitDialog();
        EXPECT_EQ(dlg.GetTitle(), row.pszTitle);
        EXPECT_EQ(LabelText(dlg, CNewSessionVarDlg::ID_NAME_LABEL), row.pszNameLabel);
        EXPECT_EQ(dlg.GetNameEdit()->GetValue(), "#NEWCONSTANT#");
        EXPECT_EQ(dlg.GetValueEdit()->GetValue(), "Value");
    }
}

TEST(NewSessionVarDlgTest, OKRefusesAnEmptyConstantAndEveryTakenName)
{
    struct {
        BOOL bConstant;
        const char* pszTyped;
        bool bAccepted;
        const char* pszBox;  // null: none
        const char* pszCaption;
    } const rows[] = {
        {TRUE, "#NEW#", true, nullptr, nullptr},
        {TRUE, "", false, "The constant name cannot be empty.", "Notice"},
        {TRUE, "#TAKEN#", false, kConstantTaken, "Constant Already Exists"},
        {TRUE, "#taken#", true, nullptr, nullptr},  // names are compared with regard to case
        {FALSE, "", true, nullptr, nullptr},  // a variable may be named nothing
        {FALSE, "#TAKEN#", false, kVariableTaken, "Variable Already Exists"},
    };
    CRecordingUserInterface ui;
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.bConstant << "|" << row.pszTyped);
        CNewSessionVarDlg dlg(nullptr);
        dlg.m_bConstantMode = row.bConstant;
        dlg.SetNameCheck([](const CString& strName) { return strName == "#TAKEN#"; });
        dlg.InitDialog();
        dlg.GetNameEdit()->ChangeValue(row.pszTyped);
        dlg.GetValueEdit()->ChangeValue("typed value");
        const size_t nBoxes = ui.Boxes().size();

        EXPECT_EQ(dlg.TransferDataFromWindow(), row.bAccepted);
        EXPECT_EQ(dlg.m_strName, row.pszTyped);
        EXPECT_EQ(dlg.m_strValue, "typed value");
        if (!row.pszBox) {
            EXPECT_EQ(ui.Boxes().size(), nBoxes);
            continue;
        }
        ASSERT_EQ(ui.Boxes().size(), nBoxes + 1);
        EXPECT_EQ(ui.Boxes().back().strText, row.pszBox);
        EXPECT_EQ(ui.Boxes().back().strCaption, row.pszCaption);
        EXPECT_EQ(ui.Boxes().back().nType, UINT(MB_OK | MB_ICONWARNING));
    }
}

TEST(NewSessionVarDlgTest, SavesAScreenshotOfTheConstantForm)
{
    auto* pDlg = new CNewSessionVarDlg(nullptr);
    pDlg->m_bConstantMode = TRUE;
    pDlg->m_strName = "#NEWCONSTANT#";
    pDlg->m_strValue = "Value";
    pDlg->InitDialog();
    pDlg->Fit();
    EXPECT_TRUE(SaveWindowSnapshot(*pDlg, TESSALY_BINARY_DIR "/screenshots/build_settings_new_constant.png"));
    pDlg->Destroy();
}
