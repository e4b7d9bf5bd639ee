#pragma once
// The operations on OS conditions (test, add, remove, describe) and the display texts they use. The
// condition is an argument of every operation; the manager keeps nothing but the texts.

#include "project/OSCondition.h"

#include "platform/mfc/StringArray.h"

class CStringList;

/// Indexes of the display texts; 1-12 are the OSConditionId of each system.
enum OSConditionText : int {
    OSTEXT_UNKNOWN = 0,
    OSTEXT_ANY_FUTURE = 13,
    OSTEXT_NONE = 14,
    OSTEXT_ALL = 15,
    OSTEXT_SUB_A = 16,
    OSTEXT_SUB_B = 17,
    OSTEXT_SUB_C = 18,
    OSTEXT_SUB_SE = 19,
    OSTEXT_SERVICE_PACK = 20,  // " SP%d"
    OSTEXT_NO_SERVICE_PACK = 21,
    OSTEXT_OR_NEWER = 22,
    OSTEXT_COUNT = 23,
};

class COSConditionManager {
public:
    /// Fills the 23 display texts.
    COSConditionManager();
    virtual ~COSConditionManager() = default;

    /// The text, or "" for an index outside 0-22.
    CString GetText(int nIndex) const;
    /// Replaces a text; an index outside 0-22 is ignored.
    void SetText(int nIndex, const CString& strText);

    /// Every bit of the mask is in the condition. The special ids test the whole condition.
    BOOL Contains(const OSCondition& cond, int nOSId, WORD nMask) const;
    /// Some bit of the mask is in the condition.
    BOOL Intersects(const OSCondition& cond, int nOSId, WORD nMask) const;
    /// Contains with the mask 0xFFFF.
    BOOL ContainsWhole(const OSCondition& cond, int nOSId) const;
    /// Adds the bits; adding a sub-release or service pack also adds the later ones beyond those named.
    void Add(OSCondition& cond, int nOSId, WORD nMask) const;
    /// Removes the bits; the mirror of Add.
    void Remove(OSCondition& cond, int nOSId, WORD nMask) const;
    /// Empties the list and fills it with one display line per part of the condition; the line count.
    int Describe(const OSCondition& cond, CStringList& lines) const;

private:
    void DescribeGroupSystems(const OSCondition& cond, CStringList& lines) const;
    void DescribeServicePacks(int nOSId, WORD nWord, CStringList& lines) const;
    CString ServicePackLine(int nOSId, int nPack) const;

    CStringArray m_Texts;
};

/// The facts of the running system that the detection reads (the extended version record).
struct SOSVersionFacts {
    DWORD dwPlatformId = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    WORD wServicePackMajor = 0;
    BYTE wProductType = 1;  // 1 = workstation
};

/// The id and service-pack mask of a system described by its version facts.
void ClassifyOSVersion(const SOSVersionFacts& facts, int& nOSId, WORD& nMask);
/// The coarse id of the plain version record (no product type, no service pack).
int ClassifyPlainOSVersion(DWORD dwPlatformId, DWORD dwMajor, DWORD dwMinor, DWORD dwBuild);

/// Id and service-pack mask of the running system; FALSE (0, 0) when its version cannot be read.
BOOL GetCurrentOSIdAndServicePack(int& nOSId, WORD& nMask);
/// The id of the running system from the plain version record; 0 when it cannot be read.
int GetCurrentOSId();
/// The service-pack mask of the running system.
WORD GetCurrentOSServicePackMask();
