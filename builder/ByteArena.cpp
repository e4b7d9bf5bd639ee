#include "builder/ByteArena.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

}  // namespace

CByteArena::~CByteArena()
{
    Release();
}

bool CByteArena::Reserve(size_t nCapacity)
{
    Release();
    if (nCapacity == 0)
        return true;
    // A large page only fills an aligned stretch: one more page's worth leaves room to align the start.
    const size_t nMapped = nCapacity + kLargePage;
    void* pMapping =
        ::mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pMapping == MAP_FAILED)
        return false;
    m_pMapping = static_cast<char*>(pMapping);
    m_nMapped = nMapped;
    const auto nAddress = reinterpret_cast<uintptr_t>(m_pMapping);
    m_pNext = m_pMapping + ((kLargePage - nAddress % kLargePage) % kLargePage);
    m_nLeft = nCapacity;
    // Where large pages are not to be had, the small ones serve as well, only slower.
    (void)::madvise(m_pNext, nCapacity, MADV_HUGEPAGE);
    return true;
}

char* CByteArena::Take(size_t nSize)
{
    if (nSize > m_nLeft)
        return nullptr;
    char* p = m_pNext;
    m_pNext += nSize;
    m_nLeft -= nSize;
    return p;
}

void CByteArena::Release()
{
    if (m_pMapping)
        (void)::munmap(m_pMapping, m_nMapped);
    m_pMapping = m_pNext = nullptr;
    m_nMapped = m_nLeft = 0;
}
