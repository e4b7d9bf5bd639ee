/*
 * Moves settings between the control and a file by way of a CCodePreferences object. Both
 * directions start from the control's present settings with the language switched off.
 */
#include "scribwell/ScribwellCodePreferences.h"

#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditor.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodeEditorControl.h"
#include "scripting/HotKeyTable.h"

namespace {

constexpr BYTE kCtrlShift = HOTKEYF_CONTROL | HOTKEYF_SHIFT;

CCodePreferences ReadSettings(const ICodeEditorControl& control)
{
    CCodePreferences prefs = control.GetSettings();
    prefs.m_bWithLanguage = false;
    return prefs;
}

}  // namespace

void CScribwellCodePreferences::Load(ICodeEditorControl& control, const CString& strPath)
{
    CCodePreferences prefs = ReadSettings(control);
    switch (prefs.LoadFile(strPath)) {
    case CODE_PREFS_NO_FILE: {
        // A reference to the control's own table, so the bindings are made in place and no
        // ApplySettings follows.
        CHotKeyTable& hotKeys = control.GetHotKeys();
        CCodeEditor::SetFirstRunHotKeys(hotKeys);
        hotKeys.Bind(SHotKey::Of(kCtrlShift, VK_SPACE), CODE_CMD_CODE_TIP);
        hotKeys.Bind(SHotKey::Of(kCtrlShift, 'F'), CODE_CMD_FIND_SELECTION);
        return;
    }
    case CODE_PREFS_NO_ROOT:
        return;
    case CODE_PREFS_LOADED:
        control.ApplySettings(prefs);
        return;
    }
}

bool CScribwellCodePreferences::Save(const ICodeEditorControl& control, const CString& strPath)
{
    // An empty path gives false before the control is read, as when settings change before a file
    // name was set.
    return !strPath.IsEmpty() && ReadSettings(control).SaveFile(strPath);
}
