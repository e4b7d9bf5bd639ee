/*
 * Keeps the hot keys as a plain list of bindings that is searched from the front, edited, and
 * written to or read from a blob. Find is meant to be called for each keystroke; a pair of
 * keystrokes spans two calls, and what is remembered between them lies in the caller's variables,
 * not in the table. Bind and Unbind compare whole hot keys, both keystrokes included, while Find
 * compares one keystroke at a time.
 */
#include "scripting/HotKeyTable.h"

#include "platform/win32/VirtualKeys.h"
#include "scripting/CodeEditorCommands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kMagic[4] = {'T', 'S', 'H', 'K'};
constexpr UINT kVersion = 1;
constexpr size_t kHeaderSize = 12;
// 16 bytes of hot key and 4 of command, 20 in all.
constexpr size_t kBindingSize = SHotKey::kRecordSize + 4;
constexpr BYTE kCtrl = HOTKEYF_CONTROL;
constexpr BYTE kShift = HOTKEYF_SHIFT;
constexpr BYTE kAlt = HOTKEYF_ALT;

// A default has one keystroke only; RestoreDefaults turns it into a full hot key without a second
// one.
struct SDefault {
    BYTE nModifiers;
    UINT nKey;
    int nCommand;
};

// The keys the editor window takes before the control (Ctrl+E, Ctrl+B, Ctrl+L, Ctrl+D, Ctrl+R, Ctrl+F7) are
// left free.
constexpr SDefault kDefaults[] = {
    {kCtrl, 'A', CODE_CMD_SELECT_ALL},
    {kCtrl, 'Z', CODE_CMD_UNDO},
    {kAlt, VK_BACK, CODE_CMD_UNDO},
    {kCtrl, 'Y', CODE_CMD_REDO},
    {kCtrl | kShift, 'Z', CODE_CMD_REDO},
    {kCtrl, 'X', CODE_CMD_CUT},
    {kShift, VK_DELETE, CODE_CMD_CUT},
    {kCtrl, 'C', CODE_CMD_COPY},
    {kCtrl, VK_INSERT, CODE_CMD_COPY},
    {kCtrl, 'V', CODE_CMD_PASTE},
    {kShift, VK_INSERT, CODE_CMD_PASTE},
    {kCtrl, 'F', CODE_CMD_FIND},
    {0, VK_F3, CODE_CMD_FIND_NEXT},
    {kShift, VK_F3, CODE_CMD_FIND_PREVIOUS},
    {kCtrl, 'H', CODE_CMD_REPLACE},
    {kCtrl | kShift, 'U', CODE_CMD_UPPER_CASE},
    {kCtrl, 'U', CODE_CMD_LOWER_CASE},
    {kCtrl, VK_F2, CODE_CMD_BOOKMARK_TOGGLE},
    {0, VK_F2, CODE_CMD_BOOKMARK_NEXT},
    {kShift, VK_F2, CODE_CMD_BOOKMARK_PREVIOUS},
    {kCtrl | kShift, VK_F2, CODE_CMD_BOOKMARK_CLEAR_ALL},
    {kCtrl | kShift, 'M', CODE_CMD_RECORD_MACRO},
    {kCtrl | kShift, 'P', CODE_CMD_PLAY_MACRO_1},
    {kCtrl, VK_SPACE, CODE_CMD_LIST_MEMBERS},
    {kCtrl | kShift, VK_SPACE, CODE_CMD_CODE_TIP},
};

void PutDword(std::string& out, UINT nValue)
{
    for (int nShift = 0; nShift < 32; nShift += 8)
        out += static_cast<char>((nValue >> nShift) & 0xFF);
}

UINT GetDword(const BYTE* p)
{
    // Each byte is widened to UINT before the shift, as a shift by 24 in plain int could run into
    // the sign bit.
    return UINT{p[0]} | (UINT{p[1]} << 8) | (UINT{p[2]} << 16) | (UINT{p[3]} << 24);
}

// Names the modifiers in the fixed order Ctrl, Shift, Alt. A key without a name shows its decimal
// code: key 200 with Ctrl gives "Ctrl+#200".
CString KeystrokeName(BYTE nModifiers, UINT nKey)
{
    CString strName;
    if (nModifiers & kCtrl)
        strName += "Ctrl+";
    if (nModifiers & kShift)
        strName += "Shift+";
    if (nModifiers & kAlt)
        strName += "Alt+";
    const CString strKey = CHotKeyTable::GetKeyName(nKey);
    if (!strKey.IsEmpty())
        return strName + strKey;
    // The longest code, "#4294967295", takes 12 bytes with its zero.
    char szCode[16];
    std::snprintf(szCode, sizeof szCode, "#%u", nKey);
    return strName + szCode;
}

}  // namespace

std::array<BYTE, SHotKey::kRecordSize> SHotKey::ToRecord() const
{
    // The braces zero the padding bytes, so equal hot keys give equal records. Ctrl+K becomes 02
    // 00 00 00 4B 00 00 00 and eight zero bytes.
    std::array<BYTE, kRecordSize> record{};
    record[0] = m_nModifiers1;
    for (size_t i = 0; i < 4; ++i) {
        record[4 + i] = static_cast<BYTE>((m_nKey1 >> (8 * i)) & 0xFF);
        record[12 + i] = static_cast<BYTE>((m_nKey2 >> (8 * i)) & 0xFF);
    }
    record[8] = m_nModifiers2;
    return record;
}

// Needs 16 readable bytes. The padding is skipped, whatever it holds.
SHotKey SHotKey::FromRecord(const BYTE* pRecord)
{
    return SHotKey{pRecord[0], GetDword(pRecord + 4), pRecord[8], GetDword(pRecord + 12)};
}

CString SHotKey::GetName() const
{
    const CString strFirst = KeystrokeName(m_nModifiers1, m_nKey1);
    // A second key of 0 means there is none, and its modifiers are then not shown.
    return m_nKey2 ? strFirst + ", " + KeystrokeName(m_nModifiers2, m_nKey2) : strFirst;
}

CHotKeyTable::CHotKeyTable()
{
    RestoreDefaults();
}

void CHotKeyTable::RestoreDefaults()
{
    // Drops every binding, the user's own included, before the defaults are added.
    m_Bindings.clear();
    for (const SDefault& entry : kDefaults)
        m_Bindings.push_back({SHotKey::Of(entry.nModifiers, entry.nKey), entry.nCommand});
}

CString CHotKeyTable::ToBytes() const
{
    std::string out(kMagic, sizeof kMagic);
    PutDword(out, kVersion);
    PutDword(out, static_cast<UINT>(m_Bindings.size()));
    for (const SBinding& binding : m_Bindings) {
        const auto record = binding.m_HotKey.ToRecord();
        out.append(reinterpret_cast<const char*>(record.data()), record.size());
        PutDword(out, static_cast<UINT>(binding.m_nCommand));
    }
    return CString(std::move(out));
}

bool CHotKeyTable::FromBytes(const CString& strBytes)
{
    const std::string& bytes = strBytes.Str();
    // This size check must come first: it makes the version at byte 4 and the count at byte 8
    // readable.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    const auto* p = reinterpret_cast<const BYTE*>(bytes.data());
    const UINT nCount = GetDword(p + 8);
    // The body must be exactly nCount bindings long: a count of 3 needs 60 bytes, and both 59 and
    // 61 are refused. Dividing the size avoids multiplying a count that has not been checked yet.
    if (GetDword(p + 4) != kVersion || (bytes.size() - kHeaderSize) / kBindingSize != nCount ||
        (bytes.size() - kHeaderSize) % kBindingSize != 0)
        return false;
    std::vector<SBinding> bindings;
    for (UINT i = 0; i < nCount; ++i) {
        const BYTE* pBinding = p + kHeaderSize + i * kBindingSize;
        bindings.push_back(
            {SHotKey::FromRecord(pBinding), static_cast<int>(GetDword(pBinding + SHotKey::kRecordSize))});
    }
    // Reached only after the size checks, so a refused blob leaves the old bindings in place.
    m_Bindings = std::move(bindings);
    return true;
}

std::vector<SHotKey> CHotKeyTable::GetHotKeys(int nCommand) const
{
    std::vector<SHotKey> keys;
    for (const SBinding& binding : m_Bindings)
        if (binding.m_nCommand == nCommand)
            keys.push_back(binding.m_HotKey);
    return keys;
}

// Removing the old binding first keeps the hot key from being listed twice. The new one goes to
// the end, which also makes it the last in GetHotKeys. Binding Ctrl+K does not remove a pair such
// as Ctrl+K, Ctrl+C, since the two are different hot keys.
void CHotKeyTable::Bind(const SHotKey& hotKey, int nCommand)
{
    (void)Unbind(hotKey);
    m_Bindings.push_back({hotKey, nCommand});
}

bool CHotKeyTable::Unbind(const SHotKey& hotKey)
{
    // remove_if moves the kept bindings forward in their old order and returns where the leftovers
    // begin.
    const auto it = std::remove_if(m_Bindings.begin(), m_Bindings.end(),
                                   [&](const SBinding& binding) { return binding.m_HotKey == hotKey; });
    // Must be read before the erase, which invalidates the iterator.
    const bool bFound = it != m_Bindings.end();
    m_Bindings.erase(it, m_Bindings.end());
    return bFound;
}

// The caller keeps pending and bPending from one keystroke to the next and starts with bPending
// false. After a result of 0, bPending tells the two cases apart: true means that a second
// keystroke is awaited, false that nothing is bound.
int CHotKeyTable::Find(BYTE nModifiers, UINT nKey, SHotKey& pending, bool& bPending) const
{
    if (bPending) {
        // Cleared before the search, so the pair ends with this keystroke whether or not it
        // matches. If only Ctrl+K, Ctrl+C is bound, Ctrl+K followed by X gives 0, and X is not
        // looked up as a keystroke of its own.
        bPending = false;
        for (const SBinding& binding : m_Bindings) {
            const SHotKey& key = binding.m_HotKey;
            if (key.m_nModifiers1 == pending.m_nModifiers1 && key.m_nKey1 == pending.m_nKey1 &&
                key.m_nModifiers2 == nModifiers && key.m_nKey2 == nKey)
                return binding.m_nCommand;
        }
        return 0;
    }
    bool bBeginsPair = false;
    for (const SBinding& binding : m_Bindings) {
        const SHotKey& key = binding.m_HotKey;
        if (key.m_nModifiers1 != nModifiers || key.m_nKey1 != nKey)
            continue;
        // A single keystroke wins over pairs that begin with it, wherever it stands in the table.
        // That is why the loop goes on after a pair is seen and the pending state is set only
        // after the loop.
        if (key.m_nKey2 == 0)
            return binding.m_nCommand;
        bBeginsPair = true;
    }
    if (bBeginsPair) {
        pending = SHotKey::Of(nModifiers, nKey);
        bPending = true;
    }
    return 0;
}

CString CHotKeyTable::GetKeyName(UINT nKey)
{
    // The virtual keys of letters and digits equal their ASCII codes, so the number serves as the
    // character.
    if ((nKey >= 'A' && nKey <= 'Z') || (nKey >= '0' && nKey <= '9'))
        return CString(std::string(1, static_cast<char>(nKey)));
    // The 24 function keys have consecutive codes: 118 - 112 + 1 gives "F7".
    if (nKey >= VK_F1 && nKey < VK_F1 + 24) {
        char szName[8];
        std::snprintf(szName, sizeof szName, "F%u", nKey - VK_F1 + 1);
        return CString(szName);
    }
    struct SName {
        UINT nKey;
        const char* pszName;
    };
    static constexpr SName kNames[] = {
        {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
        {VK_PRIOR, "PgUp"},     {VK_NEXT, "PgDn"},   {VK_END, "End"},      {VK_HOME, "Home"},  {VK_LEFT, "Left"},
        {VK_UP, "Up"},          {VK_RIGHT, "Right"}, {VK_DOWN, "Down"},    {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
    };
    for (const SName& name : kNames)
        if (name.nKey == nKey)
            return name.pszName;
    // The empty name makes KeystrokeName fall back to the key's number.
    return CString();
}
