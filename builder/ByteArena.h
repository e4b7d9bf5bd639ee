#pragma once
// Bytes held for the length of a build in one mapping of large pages: a buffer per small file would take a
// page fault for every few kilobytes it holds.

#include <cstddef>

class CByteArena {
public:
    CByteArena() = default;
    CByteArena(const CByteArena&) = delete;
    CByteArena& operator=(const CByteArena&) = delete;
    ~CByteArena();

    /// Room for nCapacity bytes in all, giving back what was held before; false when it cannot be had.
    bool Reserve(size_t nCapacity);
    /// nSize bytes of the room, or nullptr when fewer are left.
    char* Take(size_t nSize);
    /// Gives the room back; what Take gave is gone.
    void Release();

private:
    char* m_pMapping = nullptr;
    size_t m_nMapped = 0;
    char* m_pNext = nullptr;
    size_t m_nLeft = 0;
};
