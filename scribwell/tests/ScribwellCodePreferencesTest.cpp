#include "scribwell/ScribwellCodePreferences.h"

#include "platform/tests/TempTree.h"
#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/HotKeyTable.h"
#include "scripting/MemoryCodeEditorControl.h"

#include <gtest/gtest.h>

namespace {

constexpr BYTE kCtrl = HOTKEYF_CONTROL;
constexpr BYTE kCtrlShift = HOTKEYF_CONTROL | HOTKEYF_SHIFT;

int CommandOf(CMemoryCodeEditorControl& control, BYTE nModifiers, UINT nKey)
{
    SHotKey pending;
    bool bPending = false;
    return control.GetHotKeys().Find(nModifiers, nKey, pending, bPending);
}

class ScribwellCodePreferencesTest : public ::testing::Test {
protected:
    CTempTree m_Tree;
    CString m_strFile = m_Tree.Path("_codeprefs.xml");
    CMemoryCodeEditorControl m_Control;
};

TEST_F(ScribwellCodePreferencesTest, TheFirstRunGetsTheDefaultHotKeys)
{
    m_Control.GetHotKeys().Bind(SHotKey::Of(kCtrl, 'K'), CODE_CMD_FIND);
    CScribwellCodePreferences::Load(m_Control, m_strFile);
    EXPECT_EQ(CommandOf(m_Control, kCtrl, 'A'), CODE_CMD_SELECT_ALL);
    EXPECT_EQ(CommandOf(m_Control, kCtrl, 'Z'), CODE_CMD_UNDO);
    EXPECT_EQ(CommandOf(m_Control, kCtrlShift, VK_SPACE), CODE_CMD_CODE_TIP);
    EXPECT_EQ(CommandOf(m_Control, kCtrlShift, 'F'), CODE_CMD_FIND_SELECTION);
    EXPECT_EQ(CommandOf(m_Control, kCtrl, 'K'), 0);
}

TEST_F(ScribwellCodePreferencesTest, SavedSettingsComeBackWithoutALanguage)
{
    m_Control.SetProperty(CODE_PROP_TABSIZE, 7);
    m_Control.GetHotKeys().Bind(SHotKey::Of(HOTKEYF_CONTROL | HOTKEYF_ALT, 'K'), 1002);
    ASSERT_TRUE(CScribwellCodePreferences::Save(m_Control, m_strFile));
    EXPECT_EQ(m_Tree.Read("_codeprefs.xml").find("CODE_LANGUAGE"), std::string::npos);
    EXPECT_NE(m_Tree.Read("_codeprefs.xml").find("TABSIZE"), std::string::npos);

    CMemoryCodeEditorControl other;
    CScribwellCodePreferences::Load(other, m_strFile);
    EXPECT_EQ(other.GetProperty(CODE_PROP_TABSIZE), 7);
    EXPECT_EQ(CommandOf(other, HOTKEYF_CONTROL | HOTKEYF_ALT, 'K'), 1002);
    EXPECT_FALSE(CScribwellCodePreferences::Save(m_Control, ""));
}

TEST_F(ScribwellCodePreferencesTest, WhatTheFileLacksStaysAsTheControlHasIt)
{
    struct SCase {
        const char* pszXml;
        int nTabSize;
    };
    const SCase cases[] = {
        {"<CodePreferences><WindowProperties><TABSIZE>3</TABSIZE></WindowProperties></CodePreferences>", 3},
        {"<CodePreferences><WindowProperties><COLORSYNTAX>1</COLORSYNTAX></WindowProperties>"
         "<HotKeys></HotKeys></CodePreferences>",
         9},
        {"<Other><WindowProperties><TABSIZE>3</TABSIZE></WindowProperties></Other>", 9},
    };
    for (const SCase& c : cases) {
        m_Tree.Write("_codeprefs.xml", c.pszXml);
        CMemoryCodeEditorControl control;
        control.SetProperty(CODE_PROP_TABSIZE, 9);
        control.GetHotKeys().Bind(SHotKey::Of(kCtrl, 'K'), CODE_CMD_FIND);
        CScribwellCodePreferences::Load(control, m_strFile);
        EXPECT_EQ(control.GetProperty(CODE_PROP_TABSIZE), c.nTabSize) << c.pszXml;
        EXPECT_EQ(CommandOf(control, kCtrl, 'K'), CODE_CMD_FIND) << c.pszXml;
    }
}

}  // namespace
