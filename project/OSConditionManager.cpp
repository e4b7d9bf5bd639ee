/*
 * Tests, edits and prints sets of Windows versions held as 16-bit words, and works out an id and
 * mask for the running system. Word 0 carries the future-systems flag, word 1 is shared by Windows
 * 95, 98, ME and NT3, and later systems are described from a word looked up by id. The tests and
 * edits settle special ids first, then use Locate to turn an id and mask into a word index and
 * bits. Detection is separate: it reduces GetVersionEx data to facts and classifies them by
 * platform family.
 */
#include "project/OSConditionManager.h"

#include "platform/mfc/StringList.h"
#include "platform/win32/OSVersion.h"

namespace {

// The order must match OSConditionText, because the constructor copies the entries by position and
// system ids index the same table. A missing last entry would still compile and leave a null
// pointer.
constexpr const char* kTexts[OSTEXT_COUNT] = {
    "Unknown",
    "Windows 95",
    "Windows 98",
    "Windows ME",
    "Windows NT3",
    "Windows NT4",
    "Windows 2000",
    "Windows XP",
    "Windows Server 2003",
    "Windows Vista",
    "Windows Server 2008",
    "Windows 7",
    "Windows Server 2008 R2",
    "Any Future OS",
    "None",
    "All",
    "a",
    "b",
    "c",
    "SE",
    " SP%d",
    " (No SP)",
    " (or newer)",
};

// The highest service pack that the description lists for each NT-family system (ids 5-12).
constexpr int kListedServicePacks[OSID_LAST + 1] = {0, 0, 0, 0, 0, 6, 4, 3, 2, 1, 0, 0, 0};

// A word beyond the end reads as 0, so Describe can handle an empty or short condition without
// resizing it.
WORD WordAt(const OSCondition& cond, INT_PTR nIndex)
{
    return nIndex < cond.GetSize() ? cond[nIndex] : 0;
}

bool HasBit(WORD nWord, int nBit)
{
    return (nWord >> nBit) & 1;
}

// The word and the bits a test or an edit works on; false when the mask is refused or the word missing.
bool Locate(const OSCondition& cond, int nOSId, WORD nMask, INT_PTR& nWord, WORD& nBits)
{
    // The index is written even when the result is false, so callers must check the result before
    // using it.
    nWord = OSCondition_WordIndex(nOSId);
    return OSCondition_TranslateMask(nOSId, nMask, nBits) && nWord < cond.GetSize();
}

// The special ids that name the whole condition: true when nOSId is one of them, with the answer.
bool TestSpecial(const OSCondition& cond, int nOSId, bool bIntersect, BOOL& bResult)
{
    // Only exact special ids are answered here. A system id combined with the future flag falls to
    // the default and is tested by its bits.
    switch (nOSId) {
    case OSID_NOTHING:
        bResult = FALSE;
        return true;
    case OSID_NONE:
        // An empty set can share nothing with a condition, so the intersect form is false even for
        // an empty condition.
        bResult = bIntersect ? FALSE : OSCondition_IsNone(cond);
        return true;
    case OSID_ALL:
        // Containing all needs the full condition, while intersecting with all needs just
        // something in it.
        bResult = bIntersect ? OSCondition_IsAny(cond) : OSCondition_IsAll(cond);
        return true;
    case OSID_ANY:
        bResult = OSCondition_IsAny(cond);
        return true;
    case OSID_FUTURE:
        // The emptiness test must come first, since an unsized condition has no word 0 to read.
        bResult = !cond.IsEmpty() && (cond[0] & kOSConditionFuture);
        return true;
    default:
        return false;
    }
}

// The later sub-releases or service packs that go with bits added or removed.
WORD ImpliedBits(int nOSId, WORD nMask, WORD nBits)
{
    // The low 12 bits hold the system id; the future flag lies above them and is stripped before
    // the lookup.
    const int nOS = nOSId & 0xFFF;
    const WORD nOrNewer = OSCondition_OrNewerMask(nOS);
    // A whole-system mask gets no extra bits; the translated mask is used alone.
    if (nMask == 0xFFFF)
        return 0;
    // Up to NT4 any nonzero mask brings the or-newer bits along. Later systems need a bit that
    // already lies in that range, so naming one early pack leaves the open-ended tail alone.
    if (nOS <= OSID_WINNT4)
        return nMask != 0 ? nOrNewer : 0;
    return (nBits & nOrNewer) ? nOrNewer : 0;
}

}  // namespace

COSConditionManager::COSConditionManager()
{
    for (const char* pszText : kTexts)
        m_Texts.Add(pszText);
}

CString COSConditionManager::GetText(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_Texts.GetSize() ? m_Texts[nIndex] : CString();
}

void COSConditionManager::SetText(int nIndex, const CString& strText)
{
    if (nIndex >= 0 && nIndex < m_Texts.GetSize())
        m_Texts[nIndex] = strText;
}

BOOL COSConditionManager::Contains(const OSCondition& cond, int nOSId, WORD nMask) const
{
    BOOL bResult = FALSE;
    if (TestSpecial(cond, nOSId, false, bResult))
        return bResult;
    INT_PTR nWord = 0;
    WORD nBits = 0;
    // Every translated bit must be present, so a partial match fails here though it passes in
    // Intersects.
    return Locate(cond, nOSId, nMask, nWord, nBits) && (cond[nWord] & nBits) == nBits;
}

BOOL COSConditionManager::Intersects(const OSCondition& cond, int nOSId, WORD nMask) const
{
    BOOL bResult = FALSE;
    if (TestSpecial(cond, nOSId, true, bResult))
        return bResult;
    INT_PTR nWord = 0;
    WORD nBits = 0;
    return Locate(cond, nOSId, nMask, nWord, nBits) && (cond[nWord] & nBits) != 0;
}

BOOL COSConditionManager::ContainsWhole(const OSCondition& cond, int nOSId) const
{
    return Contains(cond, nOSId, 0xFFFF);
}

void COSConditionManager::Add(OSCondition& cond, int nOSId, WORD nMask) const
{
    // Sizing comes first because the future flag is written to word 0 without a further check.
    if (cond.IsEmpty())
        OSCondition_SetSize(cond, kOSConditionWords);
    if (nOSId == OSID_NOTHING)
        return;
    if (nOSId == OSID_NONE)
        return OSCondition_Clear(cond);
    if (nOSId == OSID_ALL)
        return OSCondition_SetAll(cond);
    // The flag can come alone or together with a system id, so this step does not return.
    if (nOSId & OSID_FUTURE)
        cond[0] |= kOSConditionFuture;
    INT_PTR nWord = 0;
    WORD nBits = 0;
    // A bare future flag has zero low bits and ends here, as does a mask that Locate refuses.
    if ((nOSId & 0xFFF) == 0 || !Locate(cond, nOSId, nMask, nWord, nBits))
        return;
    cond[nWord] |= nBits | ImpliedBits(nOSId, nMask, nBits);
}

void COSConditionManager::Remove(OSCondition& cond, int nOSId, WORD nMask) const
{
    if (cond.IsEmpty())
        OSCondition_SetSize(cond, kOSConditionWords);
    if (nOSId == OSID_NOTHING || nOSId == OSID_NONE)
        return;
    // Unlike Add, this also takes OSID_ANY as a request to clear the whole condition.
    if (nOSId == OSID_ALL || nOSId == OSID_ANY)
        return OSCondition_Clear(cond);
    if (nOSId & OSID_FUTURE)
        cond[0] &= static_cast<WORD>(~kOSConditionFuture);
    INT_PTR nWord = 0;
    WORD nBits = 0;
    if ((nOSId & 0xFFF) == 0 || !Locate(cond, nOSId, nMask, nWord, nBits))
        return;
    // The implied bits go too. Otherwise removing a pack in the or-newer range would leave its
    // later packs set.
    cond[nWord] &= static_cast<WORD>(~(nBits | ImpliedBits(nOSId, nMask, nBits)));
}

int COSConditionManager::Describe(const OSCondition& cond, CStringList& lines) const
{
    lines.RemoveAll();
    // The two extremes are settled first, so a full or empty condition gives one line instead of a
    // long list or no lines.
    if (OSCondition_IsAll(cond)) {
        lines.AddTail(GetText(OSTEXT_ALL));
        return 1;
    }
    if (OSCondition_IsNone(cond)) {
        lines.AddTail(GetText(OSTEXT_NONE));
        return 1;
    }
    DescribeGroupSystems(cond, lines);
    for (int nOS = OSID_WINNT4; nOS <= OSID_LAST; ++nOS)
        DescribeServicePacks(nOS, WordAt(cond, OSCondition_WordIndex(nOS)), lines);
    // Setting this text to an empty string suppresses the line, and the returned count follows the
    // list.
    if ((WordAt(cond, 0) & kOSConditionFuture) && !GetText(OSTEXT_ANY_FUTURE).IsEmpty())
        lines.AddTail(GetText(OSTEXT_ANY_FUTURE));
    return static_cast<int>(lines.GetCount());
}

void COSConditionManager::DescribeGroupSystems(const OSCondition& cond, CStringList& lines) const
{
    const WORD nWord = WordAt(cond, 1);
    // A system counts as whole when all bits of its group are set; it then gets one line without
    // sub-release suffixes.
    const auto whole = [nWord](int nOS) {
        const WORD nGroup = OSCondition_GroupMask(nOS);
        return (nWord & nGroup) == nGroup;
    };
    if (whole(OSID_WIN95)) {
        lines.AddTail(GetText(OSID_WIN95));
    } else {
        // Bits 0 to 2 are the sub-releases a, b and c, and the suffix texts must stay consecutive
        // for the sum to work. Bits 0 and 2 alone give "Windows 95a" and "Windows 95c".
        for (int nBit = 0; nBit < 3; ++nBit)
            if (HasBit(nWord, nBit))
                lines.AddTail(GetText(OSID_WIN95) + GetText(OSTEXT_SUB_A + nBit));
    }
    if (whole(OSID_WIN98)) {
        lines.AddTail(GetText(OSID_WIN98));
    } else {
        if (HasBit(nWord, 4))
            lines.AddTail(GetText(OSID_WIN98));
        if (HasBit(nWord, 5))
            lines.AddTail(GetText(OSID_WIN98) + GetText(OSTEXT_SUB_SE));
    }
    for (int nOS : {OSID_WINME, OSID_WINNT3})
        if (whole(nOS))
            lines.AddTail(GetText(nOS));
}

void COSConditionManager::DescribeServicePacks(int nOSId, WORD nWord, CStringList& lines) const
{
    const CString strOS = GetText(nOSId);
    const int nListed = kListedServicePacks[nOSId];
    if (nWord == 0xFFFF) {
        lines.AddTail(strOS);
        return;
    }
    // Bit 15 marks an open-ended range. Without it, just the listed packs are named, one line
    // each; NT4 skips this test and is always handled below.
    if (nOSId != OSID_WINNT4 && !HasBit(nWord, 15)) {
        if (HasBit(nWord, 0))
            lines.AddTail(strOS + GetText(OSTEXT_NO_SERVICE_PACK));
        for (int i = 1; i <= nListed; ++i)
            if (HasBit(nWord, i))
                lines.AddTail(ServicePackLine(nOSId, i));
        return;
    }
    // Or-newer form: the run of set bits below the top listed pack stands for one "or newer" line.
    int k = nListed;
    // For Windows 2000 (four listed packs) and 0xFFF8, bits 4 and 3 are set and bit 2 is not, so k
    // stops at 2 and the last line reads "Windows 2000 SP3 (or newer)".
    while (k > 0 && HasBit(nWord, k))
        --k;
    if (HasBit(nWord, 0))
        lines.AddTail(strOS + GetText(OSTEXT_NO_SERVICE_PACK));
    for (int i = 1; i <= k; ++i)
        if (HasBit(nWord, i))
            lines.AddTail(ServicePackLine(nOSId, i));
    // NT4 has six listed packs. Bits 5 and 6 give k = 4 and "SP5 (or newer)", bit 6 alone gives k
    // = 5 and plain "SP6", and with bit 6 clear no closing line is added.
    if (nOSId != OSID_WINNT4 || k < nListed - 1)
        lines.AddTail(ServicePackLine(nOSId, k + 1) + GetText(OSTEXT_OR_NEWER));
    else if (k == nListed - 1)
        lines.AddTail(ServicePackLine(nOSId, k + 1));
}

CString COSConditionManager::ServicePackLine(int nOSId, int nPack) const
{
    // The text is settable, so its number goes in by replacement, never as a format.
    CString strNumber;
    strNumber.Format("%d", nPack);
    CString strPack = GetText(OSTEXT_SERVICE_PACK);
    strPack.Replace("%d", strNumber);
    return GetText(nOSId) + strPack;
}

namespace {

// 1 << service pack, or the or-newer mask once the bit reaches it.
WORD ServicePackBit(WORD wServicePack, WORD nOrNewer, bool bFromBit, int nFromBit)
{
    // A shift of 16 or more would leave no bit in a WORD, so such packs take the or-newer mask.
    if (wServicePack >= 16)
        return nOrNewer;
    const WORD nBit = static_cast<WORD>(1u << wServicePack);
    // With a threshold of 5, as for Windows 2000, SP4 gives 0x10 and SP5 gives 0xFFE0.
    if (bFromBit)
        return wServicePack >= nFromBit ? nOrNewer : nBit;
    return (nBit & nOrNewer) ? nOrNewer : nBit;
}

void ClassifyWindows9x(const SOSVersionFacts& facts, int& nOSId, WORD& nMask)
{
    // Windows 9x keeps the version in the high word of the build number. 0x040A08AE reduces to
    // 2222, which the ranges below can match.
    const DWORD nBuild = facts.dwBuildNumber & 0xFFFF;
    nOSId = 0;
    nMask = 0;
    if (facts.dwMajorVersion < 4)
        return;
    if (facts.dwMinorVersion < 10) {
        nOSId = OSID_WIN95;
        // A build outside these ranges keeps the system id but gets mask 0.
        nMask = nBuild >= 950 && nBuild <= 1110 ? 0x1
            : nBuild >= 1111 && nBuild <= 1211  ? 0x2
            : nBuild == 1212                    ? 0x4
                                                : 0;
    } else if (facts.dwMinorVersion < 90) {
        nOSId = OSID_WIN98;
        nMask = nBuild >= 1998 && nBuild <= 2221 ? 0x10 : nBuild == 2222 ? 0x20 : 0;
    } else if (facts.dwMinorVersion == 90) {
        nOSId = OSID_WINME;
        nMask = 1;
    } else {
        nOSId = OSID_FUTURE;
    }
}

void ClassifyNT(const SOSVersionFacts& facts, int& nOSId, WORD& nMask)
{
    const WORD wSP = facts.wServicePackMajor;
    // The product type separates systems that share a version number, such as Windows 7 and Server
    // 2008 R2, both 6.1.
    const bool bWorkstation = facts.wProductType == VER_NT_WORKSTATION;
    const DWORD nMajor = facts.dwMajorVersion;
    const DWORD nMinor = facts.dwMinorVersion;
    nOSId = 0;
    nMask = 0;
    if (nMajor < 3)
        return;
    if (nMajor == 3) {
        nOSId = OSID_WINNT3;
        nMask = 1;
    } else if (nMajor == 4) {
        nOSId = OSID_WINNT4;
        nMask = ServicePackBit(wSP, 0xFF80, true, 7);
    } else if (nMajor == 5 && nMinor == 0) {
        nOSId = OSID_WIN2000;
        nMask = ServicePackBit(wSP, 0xFFE0, true, 5);
    } else if (nMajor == 5 && (nMinor == 1 || (nMinor == 2 && bWorkstation))) {
        nOSId = OSID_WINXP;
        nMask = ServicePackBit(wSP, 0xFF10, false, 0);
    } else if (nMajor == 5 && nMinor == 2) {
        nOSId = OSID_WIN2003;
        nMask = ServicePackBit(wSP, 0xFFF8, true, 3);
    } else if (nMajor == 6 && nMinor == 0) {
        nOSId = bWorkstation ? OSID_VISTA : OSID_WIN2008;
        nMask = bWorkstation ? ServicePackBit(wSP, 0xFFFC, true, 2) : ServicePackBit(wSP, 0xFFF2, false, 0);
    } else if (nMajor == 6 && nMinor == 1) {
        nOSId = bWorkstation ? OSID_WIN7 : OSID_WIN2008R2;
        nMask = ServicePackBit(wSP, 0xFFF2, false, 0);
    } else {
        // Version 6.2 and anything higher lands here, with mask 0.
        nOSId = OSID_FUTURE;
    }
}

}  // namespace

void ClassifyOSVersion(const SOSVersionFacts& facts, int& nOSId, WORD& nMask)
{
    nOSId = 0;
    nMask = 0;
    if (facts.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS)
        ClassifyWindows9x(facts, nOSId, nMask);
    else if (facts.dwPlatformId == VER_PLATFORM_WIN32_NT)
        ClassifyNT(facts, nOSId, nMask);
}

int ClassifyPlainOSVersion(DWORD dwPlatformId, DWORD dwMajor, DWORD dwMinor, DWORD dwBuild)
{
    if (dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        SOSVersionFacts facts;
        facts.dwPlatformId = dwPlatformId;
        facts.dwMajorVersion = dwMajor;
        facts.dwMinorVersion = dwMinor;
        facts.dwBuildNumber = dwBuild;
        int nOSId = 0;
        WORD nMask = 0;
        // The mask is computed but dropped, as this function reports the id alone.
        ClassifyWindows9x(facts, nOSId, nMask);
        return nOSId;
    }
    if (dwPlatformId != VER_PLATFORM_WIN32_NT)
        return 0;
    if (dwMajor == 3)
        return OSID_WINNT3;
    if (dwMajor == 4)
        return OSID_WINNT4;
    // The ids of Windows 2000, XP and Server 2003 are consecutive, so minor 1 gives 6 + 1 = 7.
    // With no product type, 5.2 is always Server 2003.
    if (dwMajor == 5 && dwMinor <= 2)
        return OSID_WIN2000 + static_cast<int>(dwMinor);
    return OSID_FUTURE;
}

BOOL GetCurrentOSIdAndServicePack(int& nOSId, WORD& nMask)
{
    nOSId = 0;
    nMask = 0;
    SOSVersionFacts facts;
    OSVERSIONINFOEX ex{};
    // GetVersionEx tells the two record layouts apart by this size, so it must be set before the
    // call.
    ex.dwOSVersionInfoSize = sizeof ex;
    if (GetVersionEx(reinterpret_cast<OSVERSIONINFO*>(&ex))) {
        facts = {ex.dwPlatformId,  ex.dwMajorVersion,    ex.dwMinorVersion,
                 ex.dwBuildNumber, ex.wServicePackMajor, ex.wProductType};
    } else {
        // Systems that do not know the extended record reject its size, so the shorter one is
        // tried before giving up.
        OSVERSIONINFO plain{};
        plain.dwOSVersionInfoSize = sizeof plain;
        if (!GetVersionEx(&plain))
            return FALSE;
        // The plain record has no numeric pack or product type. The zeros mean no service pack and
        // a type other than workstation.
        facts = {plain.dwPlatformId, plain.dwMajorVersion, plain.dwMinorVersion, plain.dwBuildNumber, 0, 0};
    }
    // A platform of neither family gets id 0 and mask 0: a defined answer where the system gives none.
    if (facts.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS && facts.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return FALSE;
    ClassifyOSVersion(facts, nOSId, nMask);
    return TRUE;
}

int GetCurrentOSId()
{
    OSVERSIONINFO info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionEx(&info))
        return 0;
    return ClassifyPlainOSVersion(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber);
}

WORD GetCurrentOSServicePackMask()
{
    int nOSId = 0;
    WORD nMask = 0;
    // The result can be ignored because both outputs are zeroed before any failure, which leaves a
    // mask of 0.
    GetCurrentOSIdAndServicePack(nOSId, nMask);
    return nMask;
}
