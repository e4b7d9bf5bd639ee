#pragma once
// A frame's keyboard shortcuts: entries of a keystroke (virtual key and its Shift, Ctrl and Alt flags) and
// the command it runs, in table order. A keystroke may run one command only; a command may have several.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <vector>

struct SHotKey;

struct SAccelerator {
    BYTE m_nFlags = 0;  // CAcceleratorTable::kVirtKey with kShift, kControl, kAlt
    WORD m_nKey = 0;  // the virtual key
    WORD m_nCommand = 0;
    bool operator==(const SAccelerator&) const = default;
};

class CAcceleratorTable {
public:
    static constexpr BYTE kVirtKey = 0x01;
    static constexpr BYTE kShift = 0x04;
    static constexpr BYTE kControl = 0x08;
    static constexpr BYTE kAlt = 0x10;

    CAcceleratorTable() = default;
    explicit CAcceleratorTable(std::vector<SAccelerator> entries) : m_Entries(std::move(entries)) {}

    const std::vector<SAccelerator>& GetEntries() const { return m_Entries; }
    void Add(const SAccelerator& entry) { m_Entries.push_back(entry); }
    /// Removes every entry of the command; the last remaining entry moves into each freed place.
    void RemoveCommand(WORD nCommand);
    /// The command of a keystroke (the flags without kVirtKey count), 0 when none; the first entry wins.
    WORD FindCommand(BYTE nFlags, WORD nKey) const;
    /// The entries of the command, in table order.
    std::vector<SAccelerator> GetCommandEntries(WORD nCommand) const;
    /// "Ctrl+Shift+S" of the command's first entry; "" when it has none.
    CString GetShortcutText(WORD nCommand) const;

    /// The entry of a hot key's first keystroke; the second one is not carried over.
    static SAccelerator FromHotKey(const SHotKey& hotKey, WORD nCommand);
    /// The keystroke of an entry as a hot key.
    static SHotKey ToHotKey(const SAccelerator& entry);

    bool operator==(const CAcceleratorTable&) const = default;

private:
    std::vector<SAccelerator> m_Entries;
};
