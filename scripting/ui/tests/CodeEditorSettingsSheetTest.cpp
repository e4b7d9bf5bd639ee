// The code editor control's own settings dialog: each page shows and takes back its part of the settings,
// and the keyboard page binds, removes and restores hot keys.

#include "scripting/ui/CodeEditorSettingsSheet.h"

#include "common/ui/VirtualListCtrl.h"
#include "platform/ui/wx/tests/support/WindowSnapshot.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/HotKeyTable.h"
#include "scripting/ui/CodeEditorColorsPage.h"
#include "scripting/ui/CodeEditorKeysPage.h"
#include "scripting/ui/CodeEditorOptionsPage.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/spinctrl.h>

#include <gtest/gtest.h>

namespace {

// Opens the sheet on the control's default settings. It is never shown modally: tests change the
// controls, call TransferDataFromWindow as OK would, and read the result from GetSettings.
class CodeEditorSettingsSheetTest : public ::testing::Test {
protected:
    CodeEditorSettingsSheetTest() : m_Settings(CCodePreferences::GetControlDefaults())
    {
        m_pSheet = new CCodeEditorSettingsSheet(nullptr, m_Settings);
        m_pSheet->TransferDataToWindow();
    }
    ~CodeEditorSettingsSheetTest() override { m_pSheet->Destroy(); }

    // The cast is unchecked, so index and type have to agree: 0 is the options page, 1 the colours
    // page and 2 the keys page.
    template <typename TPage>
    TPage& Page(size_t nIndex) const
    {
        return *static_cast<TPage*>(m_pSheet->GetBookCtrl()->GetPage(nIndex));
    }
    void Snapshot(size_t nPage, const char* pszName) const
    {
        // ChangeSelection turns the page without sending page-change events, so taking the picture
        // sets off no handlers.
        m_pSheet->GetBookCtrl()->ChangeSelection(nPage);
        EXPECT_TRUE(SaveWindowSnapshot(*m_pSheet, wxString(TESSALY_BINARY_DIR "/screenshots/") + pszName));
    }

    CCodePreferences m_Settings;
    CCodeEditorSettingsSheet* m_pSheet = nullptr;
};

}  // namespace

TEST_F(CodeEditorSettingsSheetTest, TheOptionsPageShowsAndTakesBackTheOptions)
{
    auto& page = Page<CCodeEditorOptionsPage>(0);
    EXPECT_TRUE(page.GetOptionBox(0)->GetValue());  // colour syntax
    EXPECT_EQ(page.GetTabSizeSpin()->GetValue(), 4);
    // Setting these controls sends no click event; the page reads their values when the data is
    // transferred back.
    page.GetOptionBox(0)->SetValue(false);
    page.GetTabSizeSpin()->SetValue(8);
    page.GetLineNumbersBox()->SetValue(true);
    ASSERT_TRUE(m_pSheet->TransferDataFromWindow());
    EXPECT_EQ(m_pSheet->GetSettings().m_Properties[CODE_PROP_COLORSYNTAX], 0);
    EXPECT_EQ(m_pSheet->GetSettings().m_Properties[CODE_PROP_TABSIZE], 8);
    EXPECT_EQ(m_pSheet->GetSettings().m_nLineNumbersEnabled, 1);
    Snapshot(0, "scripting_ui_editor_settings_options.png");
}

TEST_F(CodeEditorSettingsSheetTest, TheColoursPageEditsTheChosenElement)
{
    auto& page = Page<CCodeEditorColorsPage>(1);
    // Element numbers are not indexes into the settings: element 5 is stored as colour 8 and font
    // style 2, as the checks at the end show.
    page.SelectElement(5);  // keywords
    EXPECT_EQ(page.GetForegroundPicker()->GetColour(), wxColour(0, 0, 255));
    // Setting the picker's colour would send no event. The page records a colour when it hears of
    // the pick, so the event is sent by hand, and likewise for the style box below.
    wxColourPickerEvent picked(page.GetForegroundPicker(), page.GetForegroundPicker()->GetId(), wxColour(200, 10, 20));
    page.GetForegroundPicker()->ProcessWindowEvent(picked);
    page.GetStyleBox(0)->SetValue(true);
    wxCommandEvent bold(wxEVT_CHECKBOX, page.GetStyleBox(0)->GetId());
    bold.SetInt(1);
    page.GetStyleBox(0)->ProcessWindowEvent(bold);
    // Leaving the element before saving shows that its edits are kept when another one is shown.
    page.SelectElement(0);  // the window has no text colour or style
    EXPECT_FALSE(page.GetForegroundPicker()->IsEnabled());
    EXPECT_FALSE(page.GetStyleBox(1)->IsEnabled());
    ASSERT_TRUE(m_pSheet->TransferDataFromWindow());
    EXPECT_EQ(m_pSheet->GetSettings().m_Colors[8], RGB(200, 10, 20));
    EXPECT_EQ(m_pSheet->GetSettings().m_FontStyles[2], 1);
    Snapshot(1, "scripting_ui_editor_settings_colours.png");
}

TEST_F(CodeEditorSettingsSheetTest, TheKeysPageBindsRemovesAndRestoresHotKeys)
{
    auto& page = Page<CCodeEditorKeysPage>(2);
    CVirtualListCtrl* pList = page.GetCommandList();
    ASSERT_GT(pList->GetRowCount(), 30);
    EXPECT_EQ(pList->GetCellText(0, 1), "Ctrl+Z; Alt+Backspace");
    // Assigning and removing work on the selected row, which is Undo.
    pList->SetRowSelected(0, true);
    page.SetCapturedKey(SHotKey::Of(HOTKEYF_ALT, 'U'));
    page.AssignKey();
    // The new key is added behind the two default ones and doesn't replace them.
    EXPECT_EQ(page.GetTable().GetHotKeys(CODE_CMD_UNDO).back(), SHotKey::Of(HOTKEYF_ALT, 'U'));
    // Removes all keys of the command, the defaults along with the new one.
    page.RemoveKeys();
    EXPECT_TRUE(page.GetTable().GetHotKeys(CODE_CMD_UNDO).empty());
    ASSERT_TRUE(m_pSheet->TransferDataFromWindow());
    CHotKeyTable saved;
    ASSERT_TRUE(saved.FromBytes(m_pSheet->GetSettings().m_HotKeys));
    // A command left without keys has to be saved as such; after loading, the default keys must
    // not come back.
    EXPECT_TRUE(saved.GetHotKeys(CODE_CMD_UNDO).empty());
    page.ResetKeys();
    // A newly built table holds the defaults, so equality covers every command and not just Undo.
    EXPECT_EQ(page.GetTable(), CHotKeyTable());
    Snapshot(2, "scripting_ui_editor_settings_keys.png");
}
