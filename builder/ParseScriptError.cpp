#include "builder/ParseScriptError.h"

#include "scripting/LuaSyntaxCheck.h"

bool ParseScriptError(const CString& strMessage, const CString& strChunkName, const CString& strScript, int& nLine,
                      CString& strText, CString& strSourceLine)
{
    int nNumber = 0;
    CString strDetail;
    if (!SplitLuaError(strMessage, strChunkName, nNumber, strDetail))
        return false;
    nLine = nNumber;
    strText = strDetail;
    strSourceLine = GetScriptLine(strScript, nLine);
    strSourceLine.TrimLeft();
    return true;
}

CString GetScriptLine(const CString& strScript, int nLine)
{
    const int nLength = strScript.GetLength();
    int nCurrent = 1;
    int nStart = 0;
    for (int i = 0; i < nLength && nCurrent < nLine; ++i) {
        const char ch = strScript[i];
        if (ch != '\r' && ch != '\n')
            continue;
        const char chPair = ch == '\r' ? '\n' : '\r';
        if (i + 1 < nLength && strScript[i + 1] == chPair)
            ++i;
        ++nCurrent;
        nStart = i + 1;
    }
    if (nLine < 1 || nCurrent != nLine)
        return CString();
    int nEnd = nStart;
    while (nEnd < nLength && strScript[nEnd] != '\r' && strScript[nEnd] != '\n')
        ++nEnd;
    return strScript.Mid(nStart, nEnd - nStart);
}
