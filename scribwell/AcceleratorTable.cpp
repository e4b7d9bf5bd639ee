/*
 * Searches and edits a flat list of keyboard shortcuts and converts them to and from hot keys.
 * Lookups scan linearly, so the first match in table order decides. FromHotKey and ToHotKey
 * translate between the HOTKEYF_ modifier bits and the table's own flags, and GetShortcutText
 * relies on ToHotKey for its wording.
 */
#include "scribwell/AcceleratorTable.h"

#include "platform/win32/VirtualKeys.h"
#include "scripting/HotKeyTable.h"

#include <algorithm>

namespace {

constexpr BYTE kModifierFlags = CAcceleratorTable::kShift | CAcceleratorTable::kControl | CAcceleratorTable::kAlt;

}  // namespace

void CAcceleratorTable::RemoveCommand(WORD nCommand)
{
    // nCount is the number of entries still kept. A freed slot takes the last of them and i stays
    // put, since the moved entry is untested. Removing 5 from commands 5, 7, 5 refills slot 0 with
    // 5, then with 7, and leaves one entry. The order may change, and with it a command's first
    // entry.
    size_t nCount = m_Entries.size();
    for (size_t i = 0; i < nCount;) {
        if (m_Entries[i].m_nCommand == nCommand)
            m_Entries[i] = m_Entries[--nCount];
        else
            ++i;
    }
    m_Entries.resize(nCount);
}

WORD CAcceleratorTable::FindCommand(BYTE nFlags, WORD nKey) const
{
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(), [&](const SAccelerator& entry) {
        // Both sides are masked, so kVirtKey never decides a match: flags 0x09 and 0x08 are the
        // same Ctrl keystroke.
        return entry.m_nKey == nKey && (entry.m_nFlags & kModifierFlags) == (nFlags & kModifierFlags);
    });
    return found == m_Entries.end() ? 0 : found->m_nCommand;
}

std::vector<SAccelerator> CAcceleratorTable::GetCommandEntries(WORD nCommand) const
{
    std::vector<SAccelerator> entries;
    std::copy_if(m_Entries.begin(), m_Entries.end(), std::back_inserter(entries),
                 [&](const SAccelerator& entry) { return entry.m_nCommand == nCommand; });
    return entries;
}

CString CAcceleratorTable::GetShortcutText(WORD nCommand) const
{
    const auto found = std::find_if(m_Entries.begin(), m_Entries.end(),
                                    [&](const SAccelerator& entry) { return entry.m_nCommand == nCommand; });
    return found == m_Entries.end() ? CString() : ToHotKey(*found).GetName();
}

SAccelerator CAcceleratorTable::FromHotKey(const SHotKey& hotKey, WORD nCommand)
{
    SAccelerator entry;
    entry.m_nFlags = kVirtKey;
    if (hotKey.m_nModifiers1 & HOTKEYF_ALT)
        entry.m_nFlags |= kAlt;
    if (hotKey.m_nModifiers1 & HOTKEYF_CONTROL)
        entry.m_nFlags |= kControl;
    if (hotKey.m_nModifiers1 & HOTKEYF_SHIFT)
        entry.m_nFlags |= kShift;
    entry.m_nKey = static_cast<WORD>(hotKey.m_nKey1);
    entry.m_nCommand = nCommand;
    return entry;
}

SHotKey CAcceleratorTable::ToHotKey(const SAccelerator& entry)
{
    BYTE nModifiers = 0;
    if (entry.m_nFlags & kAlt)
        nModifiers |= HOTKEYF_ALT;
    if (entry.m_nFlags & kControl)
        nModifiers |= HOTKEYF_CONTROL;
    if (entry.m_nFlags & kShift)
        nModifiers |= HOTKEYF_SHIFT;
    return SHotKey::Of(nModifiers, entry.m_nKey);
}
