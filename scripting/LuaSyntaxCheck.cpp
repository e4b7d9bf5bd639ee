/*
 * Compiles a script without running it and turns the compiler's message into a line number and a
 * text. Each compile gets its own Lua state, so checks cannot influence one another. To find the
 * line number, SplitLuaError needs the exact chunk name as Lua prints it, which MessagePrefix
 * obtains by compiling two tiny broken scripts under the same name. CheckEditorScriptSyntax adds
 * the message boxes on top of CheckLuaSyntax.
 */
#include "scripting/LuaSyntaxCheck.h"

#include "platform/ui/UserInterface.h"

#include <lua.hpp>

#include <memory>

namespace {

// As the deleter of the unique_ptr in Compile, this closes the state on every return path.
struct SLuaStateCloser {
    void operator()(lua_State* pState) const { lua_close(pState); }
};

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// One compile of nLength bytes in a fresh state; false with the compiler's message when they do not compile.
bool Compile(const char* pszScript, size_t nLength, const char* pszChunkName, CString& strMessage)
{
    std::unique_ptr<lua_State, SLuaStateCloser> pState(luaL_newstate());
    if (!pState) {
        strMessage = "not enough memory";
        return false;
    }
    if (luaL_loadbuffer(pState.get(), pszScript, nLength, pszChunkName) == 0)
        return true;
    // The message sits on top of the Lua stack and belongs to the state, so it is copied into
    // strMessage before the state is closed on return.
    const char* pszMessage = lua_tostring(pState.get(), -1);
    strMessage = pszMessage ? pszMessage : "";
    return false;
}

// What the compiler writes in front of ":N:" for this chunk name (it quotes, cuts and may bracket it),
// taken from two messages that differ only in their line number; empty when that cannot be had.
CString MessagePrefix(const char* pszChunkName)
{
    CString strFirst;
    CString strSecond;
    (void)Compile("=", 1, pszChunkName, strFirst);
    (void)Compile("\n=", 2, pszChunkName, strSecond);
    int n = 0;
    while (n < strFirst.GetLength() && n < strSecond.GetLength() && strFirst[n] == strSecond[n])
        ++n;
    if (n == 0 || strFirst[n - 1] != ':')
        return CString();
    return strFirst.Left(n - 1);
}

int LeadingNumber(const CString& strText)
{
    // Accumulation stops once the value is above 0x7FFFFFFF, so the wider type cannot overflow;
    // larger numbers come back as 0x7FFFFFFF, and text without leading digits as 0.
    long long nValue = 0;
    for (int n = 0; n < strText.GetLength() && IsDigit(strText[n]) && nValue <= 0x7FFFFFFF; ++n)
        nValue = nValue * 10 + (strText[n] - '0');
    return nValue > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(nValue);
}

}  // namespace

bool SplitLuaError(const CString& strMessage, const char* pszChunkName, int& nLine, CString& strText)
{
    const CString strPrefix = MessagePrefix(pszChunkName ? pszChunkName : "");
    const int nPrefix = strPrefix.GetLength();
    // The outputs are assigned only after all tests have passed, so a caller's values survive a
    // false result.
    if (nPrefix == 0 || strMessage.Left(nPrefix) != strPrefix || strMessage.Mid(nPrefix, 1) != ":")
        return false;
    const CString strRest = strMessage.Mid(nPrefix + 1);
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
    if (Compile(strScript.GetString(), static_cast<size_t>(strScript.GetLength()), pszChunkName, error.strMessage))
        return true;
    if (!SplitLuaError(error.strMessage, pszChunkName, error.nLine, error.strText)) {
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
        // Set on failure only; after a successful check the caller's value is unchanged.
        nErrorLine = error.nLine;
        return false;
    }
    if (bReportSuccess)
        GetUserInterface().MessageBox("Script OK - No syntax errors were found.", "Status", MB_ICONEXCLAMATION);
    return true;
}
