#pragma once
// The code editor control's hot keys: which keystroke (or pair of keystrokes) runs which of its commands.
// The table travels as one opaque blob of our own (the preferences file keeps it as Base64): "TSHK", a
// 32-bit version and count, then per binding the 16-byte hot-key record and the 32-bit command, all
// little-endian.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <array>
#include <vector>

/// A hot-key record: the modifier bits (HOTKEYF_*) and virtual key of the first keystroke, and of an
/// optional second one (key 0 when there is none).
struct SHotKey {
    static constexpr size_t kRecordSize = 16;

    BYTE m_nModifiers1 = 0;
    UINT m_nKey1 = 0;
    BYTE m_nModifiers2 = 0;
    UINT m_nKey2 = 0;

    /// A single keystroke.
    static SHotKey Of(BYTE nModifiers, UINT nKey) { return SHotKey{nModifiers, nKey, 0, 0}; }
    /// The record's bytes: modifiers, three bytes of padding, key; then the same for the second keystroke.
    std::array<BYTE, kRecordSize> ToRecord() const;
    static SHotKey FromRecord(const BYTE* pRecord);
    /// "Ctrl+Shift+F2", "Ctrl+K, Ctrl+C".
    CString GetName() const;
    bool operator==(const SHotKey&) const = default;
};

class CHotKeyTable {
public:
    struct SBinding {
        SHotKey m_HotKey;
        int m_nCommand = 0;
        bool operator==(const SBinding&) const = default;
    };

    /// The control's default table.
    CHotKeyTable();

    void RestoreDefaults();
    /// The whole table as its blob.
    CString ToBytes() const;
    /// Replaces the table by a blob; false, with the table unchanged, when the blob does not read whole.
    [[nodiscard]] bool FromBytes(const CString& strBytes);

    /// The hot keys bound to the command, in table order.
    std::vector<SHotKey> GetHotKeys(int nCommand) const;
    /// Binds the keystroke to the command, replacing the keystroke's earlier binding.
    void Bind(const SHotKey& hotKey, int nCommand);
    /// Removes the keystroke's binding; false when it had none.
    bool Unbind(const SHotKey& hotKey);

    /// The command of a keystroke; 0 when none. With a pending first keystroke (bPending), the pair's
    /// command; a keystroke that only begins pairs sets bPending and gives 0.
    int Find(BYTE nModifiers, UINT nKey, SHotKey& pending, bool& bPending) const;

    const std::vector<SBinding>& GetBindings() const { return m_Bindings; }
    bool operator==(const CHotKeyTable&) const = default;

    /// The name of a virtual key ("A", "F7", "Space"); "" for an unknown one.
    static CString GetKeyName(UINT nKey);

private:
    std::vector<SBinding> m_Bindings;
};
