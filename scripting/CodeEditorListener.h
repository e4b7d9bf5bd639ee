#pragma once
// What the code editor control tells its owner: typed characters, selection changes, its own settings
// changed, keys that reach its hot-key table, and the requests of its list and tip pop-ups, which the owner
// answers by filling them through the control.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

struct SCodeListItem;

class ICodeEditorListener {
public:
    virtual ~ICodeEditorListener() = default;

    /// Before the control inserts a typed character; true swallows it.
    virtual bool OnCharTyping(char ch, bool bCtrlDown) = 0;
    /// After the control inserted a typed character.
    virtual void OnCharAdded(char ch, bool bCtrlDown) = 0;
    virtual void OnSelectionChanged() = 0;
    /// The user changed the control's settings, macros or hot keys.
    virtual void OnSettingsChanged() = 0;
    /// A keystroke found a command in the hot-key table (HOTKEYF_* modifiers); true: the control ignores it.
    virtual bool OnControlKey(UINT nKey, BYTE nModifiers) = 0;
    /// A registered command ran (its hot key or ExecuteCommand); false when the owner does not know it.
    virtual bool OnRegisteredCommand(int nCommand) = 0;

    /// The list is asked for (its command, or its hot key); the owner shows it, or not.
    virtual void OnListRequested() = 0;
    virtual void OnListItemChosen(const SCodeListItem& item) = 0;
    virtual void OnListClosed() = 0;
    /// The tip of the list's selected item.
    virtual CString GetListItemTip(const SCodeListItem& item) = 0;
    /// A tip is asked for (its command); the owner shows it, or not.
    virtual void OnTipRequested() = 0;
    /// The caret moved while a tip shows.
    virtual void OnTipCaretMoved() = 0;
};
