/*
 * Replaces and finds text in byte strings. The literal operations take the list of match offsets
 * from CVLCStringSearch and work through it in one pass, while ReplaceWildcard searches for the
 * head and tail of its pattern itself. No state is kept between calls.
 */
#include "common/VLStringSearchReplace.h"

#include "common/VLCStringSearch.h"

namespace {

void FindOccurrences(CVLCStringSearch& search, const CString& strText, const CString& strFind, BOOL bMatchCase)
{
    if (bMatchCase)
        search.FindAll(strText, strFind);
    else
        search.FindAllNoCase(strText, strFind);
}

}  // namespace

CString CVLStringSearchReplace::ReplaceAll(const CString& strText, const CString& strFind, const CString& strReplace,
                                           BOOL bMatchCase)
{
    CString strResult(strText);
    ReplaceInPlace(strResult, strFind, strReplace, bMatchCase);
    return strResult;
}

void CVLStringSearchReplace::ReplaceInPlace(CString& strText, const CString& strFind, const CString& strReplace,
                                            BOOL bMatchCase)
{
    if (strFind.IsEmpty())
        return;
    CVLCStringSearch search;
    FindOccurrences(search, strText, strFind, bMatchCase);
    if (search.GetCount() == 0)
        return;
    // The result is built apart and stored at the end, as the offsets refer to the unchanged
    // strText. Replacing "ab" with "x" in "abcab" has offsets 0 and 3: nMark goes 0, 2, 5 and the
    // result is "xcx". The offsets must rise without overlap, or nPos - nMark would wrap around.
    std::string strResult;
    size_t nMark = 0;
    for (int nPos : search.GetPositions()) {
        strResult.append(strText.Str(), nMark, static_cast<size_t>(nPos) - nMark);
        strResult += strReplace.Str();
        nMark = static_cast<size_t>(nPos + strFind.GetLength());
    }
    strResult.append(strText.Str(), nMark, std::string::npos);
    strText = CString(std::move(strResult));
}

int CVLStringSearchReplace::Find(const CString& strText, const CString& strFind, int nStart, BOOL bBackwards,
                                 BOOL bMatchCase)
{
    if (nStart < 0 || nStart >= strText.GetLength())
        nStart = strText.GetLength() - 1;
    CVLCStringSearch search;
    FindOccurrences(search, strText, strFind, bMatchCase);
    int nFound = -1;
    // Relies on rising offsets: forwards the first one at or after nStart is nearest, backwards
    // the last one kept. For "ab" in "abcab" from 1, forwards gives 3 and backwards 0.
    for (int nPos : search.GetPositions()) {
        if (!bBackwards && nPos >= nStart)
            return nPos;
        if (bBackwards && nPos <= nStart)
            nFound = nPos;
    }
    return nFound;
}

CString CVLStringSearchReplace::ReplaceWildcard(const CString& strText, const CString& strPattern,
                                                const CString& strReplace)
{
    int nStar = strPattern.Find('*');
    if (nStar < 0 || strPattern.GetLength() == 1)
        return strText;
    const CString strHead = strPattern.Left(nStar);
    const CString strTail = strPattern.Mid(nStar + 1);
    // The text after a replacement is the input after the replaced span, so one pass over the input
    // builds the result; every round consumes the head or the tail, so the scan ends.
    std::string strResult;
    int nMark = 0;
    // With "<*>" and "-", "a<b>c<d>" finds head 1 and tail 3, then head 5 and tail 7, and becomes
    // "a-c-".
    for (int nHead = strText.Find(strHead, 0); nHead >= 0; nHead = strText.Find(strHead, nMark)) {
        int nTail = strText.Find(strTail, nHead + strHead.GetLength());
        // No tail after this head means none after a later head, so the rest is copied unchanged.
        if (nTail < 0)
            break;
        strResult.append(strText.Str(), static_cast<size_t>(nMark), static_cast<size_t>(nHead - nMark));
        strResult += strReplace.Str();
        nMark = nTail + strTail.GetLength();
    }
    strResult.append(strText.Str(), static_cast<size_t>(nMark), std::string::npos);
    return CString(std::move(strResult));
}
