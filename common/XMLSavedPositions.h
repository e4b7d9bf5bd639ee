#pragma once
// Named cursor positions of an XML document, kept in seven buckets chosen by a hash of the name.

#include "platform/mfc/String.h"

#include <array>
#include <functional>
#include <vector>

/// Bits of `XMLSavedPosition::m_nFlags`.
enum XMLSavedPosFlags : int {
    XMLSAVED_CURRENT = 1,  // the current element was saved
    XMLSAVED_CHILD = 2,  // the child cursor was saved
};

struct XMLSavedPosition {
    CString m_strName;
    int m_nPos = 0;  // element position
    int m_nFlags = 0;  // XMLSavedPosFlags; neither bit: m_nPos is the parent position
};

/// The bucket of a name: the sum of its bytes taken as signed 8-bit values, as an unsigned 32-bit
/// number, modulo 7.
unsigned XMLSavedPosHash(const char* pszName);

class CXMLSavedPositions {
public:
    static constexpr int kBuckets = 7;

    /// Saving a name that exists replaces its entry.
    void Save(const char* pszName, int nPos, int nFlags);
    const XMLSavedPosition* Find(const char* pszName) const;
    /// Drops every entry for which isGone(position) is true.
    void RemoveIf(const std::function<bool(int)>& isGone);

private:
    std::array<std::vector<XMLSavedPosition>, kBuckets> m_Buckets;
};
