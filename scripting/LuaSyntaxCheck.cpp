#include "scripting/LuaSyntaxCheck.h"

#include "platform/ui/UserInterface.h"

#include <lua.hpp>

#include <memory>

namespace {

struct SLuaStateCloser {
    void operator()(lua_State* pState) const { lua_close(pState); }
};

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// Whether ":N:" follows the bracket at nPos.
bool LineNumberFollows(const CString& strMessage, int nPos)
{
    int n = nPos + 1;
    if (n >= strMessage.GetLength() || strMessage[n] != ':')
        return false;
    const int nDigits = ++n;
    while (n < strMessage.GetLength() && IsDigit(strMessage[n]))
        ++n;
    return n > nDigits && n < strMessage.GetLength() && strMessage[n] == ':';
}

// The bracket that closes the chunk name: the first "]" with ":N:" behind it, so that a "]" inside a
// location text does not cut the message early; without one, the first "]".
int FindChunkEnd(const CString& strMessage)
{
    for (int n = strMessage.Find(']'); n >= 0; n = strMessage.Find(']', n + 1))
        if (LineNumberFollows(strMessage, n))
            return n;
    return strMessage.Find(']');
}

int LeadingNumber(const CString& strText)
{
    long long nValue = 0;
    for (int n = 0; n < strText.GetLength() && IsDigit(strText[n]) && nValue <= 0x7FFFFFFF; ++n)
        nValue = nValue * 10 + (strText[n] - '0');
    return nValue > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nValue);
}

}  // namespace

bool SplitLuaError(const CString& strMessage, int& nLine, CString& strText)
{
    const int nBracket = FindChunkEnd(strMessage);
    if (nBracket < 0)
        return false;
    const CString strRest = strMessage.Mid(nBracket + 2);
    const int nColon = strRest.Find(':');
    if (nColon < 0)
        return false;
    nLine = LeadingNumber(strRest.Left(nColon));
    strText = strRest.Mid(nColon);
    strText.TrimLeft(": ");
    return true;
}

bool CheckLuaSyntax(const CString& strScript, const char* pszChunkName, SLuaSyntaxError& error)
{
    std::unique_ptr<lua_State, SLuaStateCloser> pState(luaL_newstate());
    if (!pState) {
        error.strMessage = error.strText = "not enough memory";
        error.nLine = 0;
        return false;
    }
    if (luaL_loadbuffer(pState.get(), strScript.GetString(), static_cast<size_t>(strScript.GetLength()),
                        pszChunkName) == 0)
        return true;
    const char* pszMessage = lua_tostring(pState.get(), -1);
    error.strMessage = pszMessage ? pszMessage : "";
    if (!SplitLuaError(error.strMessage, error.nLine, error.strText)) {
        error.nLine = 0;
        error.strText = error.strMessage;
    }
    return false;
}

bool CheckEditorScriptSyntax(const CString& strScript, bool bReportSuccess, int& nErrorLine)
{
    SLuaSyntaxError error;
    if (!CheckLuaSyntax(strScript, kSyntaxCheckChunkName, error)) {
        CString strBox;
        strBox.Format("Line=%d: %s", error.nLine, error.strText.GetString());
        GetUserInterface().MessageBox(strBox, "Syntax Error", MB_ICONERROR);
        nErrorLine = error.nLine;
        return false;
    }
    if (bReportSuccess)
        GetUserInterface().MessageBox("Script OK - No syntax errors were found.", "Status", MB_ICONEXCLAMATION);
    return true;
}
