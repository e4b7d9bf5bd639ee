/*
 * Maps pointers to indexes in an open-addressed table with linear probing. Find and Add both
 * locate a key through SlotOf, and a null key marks a free slot. At most half the slots are used,
 * so a probe reaches a free one.
 */
#include "platform/mfc/PointerIndexMap.h"

#include <cstdint>

namespace {

constexpr size_t kFirstSlots = 64;

// Objects lie a few words apart: the address is mixed so that neighbours land apart.
size_t HashOf(const void* pKey)
{
    const std::uint64_t nValue = reinterpret_cast<std::uintptr_t>(pKey);
    return static_cast<size_t>((nValue >> 3) * 0x9E3779B97F4A7C15ull >> 20);
}

}  // namespace

const DWORD* CPointerIndexMap::Find(const void* pKey) const
{
    if (m_Slots.empty())
        return nullptr;
    const SSlot& slot = m_Slots[SlotOf(pKey)];
    return slot.pKey ? &slot.nIndex : nullptr;
}

void CPointerIndexMap::Add(const void* pKey, DWORD nIndex)
{
    // With 64 slots the 33rd key doubles the table, as 66 > 64; an empty table grows at once.
    if ((m_nCount + 1) * 2 > m_Slots.size())
        Grow();
    m_Slots[SlotOf(pKey)] = {pKey, nIndex};
    ++m_nCount;
}

void CPointerIndexMap::Clear()
{
    m_Slots.clear();
    m_nCount = 0;
}

size_t CPointerIndexMap::SlotOf(const void* pKey) const
{
    // The mask works because slot counts are powers of two: 64, then doubled.
    const size_t nMask = m_Slots.size() - 1;
    size_t nSlot = HashOf(pKey) & nMask;
    while (m_Slots[nSlot].pKey && m_Slots[nSlot].pKey != pKey)
        nSlot = (nSlot + 1) & nMask;
    return nSlot;
}

void CPointerIndexMap::Grow()
{
    std::vector<SSlot> old(m_Slots.empty() ? kFirstSlots : m_Slots.size() * 2);
    old.swap(m_Slots);
    for (const SSlot& slot : old)
        if (slot.pKey)
            m_Slots[SlotOf(slot.pKey)] = slot;
}
