#pragma once
// Literal replace, nearest-occurrence search and one-star wildcard replace on byte texts.

#include "platform/mfc/String.h"

class CVLStringSearchReplace {
public:
    virtual ~CVLStringSearchReplace() = default;

    /// A copy of strText with every non-overlapping occurrence of strFind replaced in one pass; the
    /// replacement is never searched again. Without bMatchCase the spans are found by the code page's
    /// upper case.
    CString ReplaceAll(const CString& strText, const CString& strFind, const CString& strReplace, BOOL bMatchCase);
    /// ReplaceAll stored back into strText; no occurrence leaves it untouched.
    void ReplaceInPlace(CString& strText, const CString& strFind, const CString& strReplace, BOOL bMatchCase);
    /// Offset of the nearest occurrence at or after nStart (forwards) or at or before it (backwards); -1
    /// when there is none. A start outside the text becomes its last offset.
    int Find(const CString& strText, const CString& strFind, int nStart, BOOL bBackwards, BOOL bMatchCase);
    /// A copy of strText with each span "head ... tail" replaced, where strPattern is head*tail. The tail is
    /// searched after the head, so the star takes the shortest run (an empty tail: the span is the head
    /// alone). Only the first star counts; a pattern without one, or just "*", changes nothing.
    CString ReplaceWildcard(const CString& strText, const CString& strPattern, const CString& strReplace);
};
