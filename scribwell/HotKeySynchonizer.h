#pragma once
// Copies the hot keys the user gave the script window's commands in the edit control's settings dialog into
// the main frame's keyboard shortcuts: for each pair of a window command and the control's command, the
// window command's shortcuts are replaced by the first keystrokes of the control command's hot keys.

#include "platform/base/WinTypes.h"
#include "platform/mfc/Object.h"

#include <vector>

class CHotKeyTable;
class IAcceleratorTableOwner;

class CHotKeySynchonizer : public CObject {
public:
    static constexpr size_t kPairCount = 39;

    /// The control's table and the frame (null when it has no shortcuts); neither owned.
    CHotKeySynchonizer(const CHotKeyTable& hotKeys, IAcceleratorTableOwner* pFrame);
    ~CHotKeySynchonizer() override;
    CHotKeySynchonizer(const CHotKeySynchonizer&) = delete;
    CHotKeySynchonizer& operator=(const CHotKeySynchonizer&) = delete;

    /// Every pair, in order.
    void Synchronize();
    void SyncCommand(DWORD nEditorCommand, DWORD nCodeCommand);

    size_t GetPairCount() const { return m_EditorCommands.size(); }
    DWORD GetEditorCommand(size_t nPair) const { return m_EditorCommands[nPair]; }
    DWORD GetCodeCommand(size_t nPair) const { return m_CodeCommands[nPair]; }

private:
    void AddPair(DWORD nEditorCommand, DWORD nCodeCommand);

    const CHotKeyTable& m_HotKeys;
    IAcceleratorTableOwner* m_pFrame;
    std::vector<DWORD> m_EditorCommands;
    std::vector<DWORD> m_CodeCommands;
};
