#pragma once
// A storing archive's map from what it wrote (classes and objects) to their indexes, in one block: an
// undo snapshot of 20,000 file entries made as many node allocations in a hash map, a sixth of its time.

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <vector>

class CPointerIndexMap {
public:
    /// The pointer's index, or null when it is not in the map.
    const DWORD* Find(const void* pKey) const;
    /// Adds a pointer that is not in the map yet (and is not null) with its index.
    void Add(const void* pKey, DWORD nIndex);
    void Clear();
    size_t GetCount() const { return m_nCount; }

private:
    struct SSlot {
        const void* pKey = nullptr;
        DWORD nIndex = 0;
    };

    /// The slot that holds the key, or the free one where it goes.
    size_t SlotOf(const void* pKey) const;
    void Grow();

    std::vector<SSlot> m_Slots;
    size_t m_nCount = 0;
};
