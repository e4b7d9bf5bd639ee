/*
 * Saves, looks up and drops positions by name; Save and Find go to the single bucket the hash
 * gives, while RemoveIf, which tests positions, walks them all.
 */
#include "common/XMLSavedPositions.h"

#include <algorithm>
#include <cstdint>

unsigned XMLSavedPosHash(const char* pszName)
{
    // Bytes from 0x80 up count as negative and the sum wraps: two bytes 0xFF give 4294967294,
    // bucket 2.
    std::uint32_t nSum = 0;
    for (const char* p = pszName; *p; ++p)
        nSum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*p)));
    return nSum % CXMLSavedPositions::kBuckets;
}

void CXMLSavedPositions::Save(const char* pszName, int nPos, int nFlags)
{
    auto& bucket = m_Buckets[XMLSavedPosHash(pszName)];
    for (auto& entry : bucket) {
        if (entry.m_strName == pszName) {
            entry.m_nPos = nPos;
            entry.m_nFlags = nFlags;
            return;
        }
    }
    if (bucket.size() == bucket.capacity())
        bucket.reserve(bucket.empty() ? 2 : 2 * (bucket.size() - 1) + 12);
    bucket.push_back({pszName, nPos, nFlags});
}

// The pointer goes into a bucket's vector, so a later Save or RemoveIf can invalidate it; null
// when the name is not there.
const XMLSavedPosition* CXMLSavedPositions::Find(const char* pszName) const
{
    for (const auto& entry : m_Buckets[XMLSavedPosHash(pszName)])
        if (entry.m_strName == pszName)
            return &entry;
    return nullptr;
}

void CXMLSavedPositions::RemoveIf(const std::function<bool(int)>& isGone)
{
    for (auto& bucket : m_Buckets)
        std::erase_if(bucket, [&](const XMLSavedPosition& entry) { return isGone(entry.m_nPos); });
}
