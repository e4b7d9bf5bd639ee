/*
 * Turns one registry item into one line of Lua. GetLine chooses between a key statement and a
 * value statement from the item's flag and the mode, and asks GetValueText for the data and type
 * of a value. GetValueText decodes the raw bytes with one helper per registry type. Nothing is
 * kept between calls, so each result depends on the arguments alone.
 */
#include "scripting/RegistryScriptWriter.h"

#include "common/TextFunctions.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

// The position in this table is the root index: GetRootConstant reads it by index and FindRoot
// returns it, so the order has to match the root numbering. Index 3, for example, is
// "HKEY_LOCAL_MACHINE".
constexpr std::array<const char*, kRegistryRootCount> kRootConstants = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_CONFIG", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS"};

CString Quoted(const CString& strText)
{
    return "\"" + EscapeLuaString(strText) + "\"";
}

// A text value up to its first zero.
CString TextOf(const SRegistryValue& value)
{
    // Registry text may be stored without a closing zero, so strnlen stops at the data size at the
    // latest.
    const auto* pText = reinterpret_cast<const char*>(value.data.data());
    return CString(std::string(pText, strnlen(pText, value.data.size())));
}

// The strings of a REG_MULTI_SZ value (up to the empty one that ends them) joined by "|".
CString MultiStringOf(const SRegistryValue& value)
{
    CString strJoined;
    size_t nAt = 0;
    bool bFirst = true;
    // The bytes of "a", zero, "b", zero, zero give "a" at 0 and "b" at 2; the empty string at 4
    // ends the loop with "a|b".
    while (nAt < value.data.size()) {
        const auto* pText = reinterpret_cast<const char*>(value.data.data()) + nAt;
        const size_t nLength = strnlen(pText, value.data.size() - nAt);
        if (nLength == 0)
            break;
        if (!bFirst)
            strJoined += "|";
        strJoined += CString(std::string(pText, nLength));
        bFirst = false;
        // Steps over the string and its zero. A last string without a zero leaves nAt one past the
        // size, which also ends the loop.
        nAt += nLength + 1;
    }
    return strJoined;
}

// Two upper-case digits per byte with blanks between: the bytes 10 and 255 give "0A FF", and empty
// data gives "".
CString HexBytesOf(const SRegistryValue& value)
{
    CString strBytes;
    for (size_t i = 0; i < value.data.size(); ++i) {
        char szByte[4];
        std::snprintf(szByte, sizeof szByte, "%02X", value.data[i]);
        if (i)
            strBytes += " ";
        strBytes += szByte;
    }
    return strBytes;
}

CString DwordOf(const SRegistryValue& value)
{
    // Bytes are taken lowest first: 01 02 00 00 gives 1 + 2 * 256 = 513. Shorter data leaves the
    // high bytes 0, and bytes after the fourth are ignored.
    DWORD dwValue = 0;
    for (size_t i = 0; i < 4 && i < value.data.size(); ++i)
        dwValue |= DWORD{value.data[i]} << (8 * i);
    char szNumber[16];
    // The number is written signed, so four FF bytes become -1.
    std::snprintf(szNumber, sizeof szNumber, "%d", static_cast<int>(dwValue));
    return CString(szNumber);
}

CString KeyOf(const SRegistryItem& item)
{
    CString strKey = item.m_strKey;
    strKey.Trim('\\');
    return strKey;
}

}  // namespace

CString CRegistryScriptWriter::GetRootConstant(int nRoot)
{
    // The range is tested before the cast, because a negative index would turn into a huge size_t.
    return nRoot >= 0 && nRoot < kRegistryRootCount ? CString(kRootConstants[static_cast<size_t>(nRoot)]) : CString();
}

int CRegistryScriptWriter::FindRoot(const CString& strConstant)
{
    for (int i = 0; i < kRegistryRootCount; ++i)
        if (strConstant.CompareNoCase(kRootConstants[static_cast<size_t>(i)]) == 0)
            return i;
    return -1;
}

// Both output strings are set on success and left as they were when the type is refused.
bool CRegistryScriptWriter::GetValueText(const SRegistryValue& value, CString& strData, CString& strType)
{
    switch (value.dwType) {
    case REG_SZ:
        strData = Quoted(TextOf(value));
        strType = "REG_SZ";
        return true;
    case REG_EXPAND_SZ:
        strData = Quoted(TextOf(value));
        strType = "REG_EXPAND_SZ";
        return true;
    case REG_BINARY:
        // Hex digits and blanks mean nothing special inside a Lua string, so the quotes are added
        // without the escape.
        strData = "\"" + HexBytesOf(value) + "\"";
        strType = "REG_BINARY";
        return true;
    case REG_DWORD:
        strData = "\"" + DwordOf(value) + "\"";
        strType = "REG_DWORD";
        return true;
    case REG_MULTI_SZ:
        strData = Quoted(MultiStringOf(value));
        strType = "REG_MULTI_SZ";
        return true;
    default:
        return false;
    }
}

CString CRegistryScriptWriter::GetLine(const SRegistryItem& item, int nMode)
{
    const CString strRoot = GetRootConstant(item.m_nRoot);
    const CString strKey = Quoted(KeyOf(item));
    if (!item.m_bValue)
        return nMode == REG_IMPORT_VALUES ? CString() : "Registry.CreateKey(" + strRoot + ", " + strKey + ");";
    if (nMode == REG_IMPORT_KEYS)
        return CString();
    CString strData;
    CString strType;
    // The refused value still leaves a trace in the script. strKey already carries its quotes
    // here, while the value name is quoted for the message.
    if (!GetValueText(item.m_Value, strData, strType)) {
        CString strComment;
        strComment.Format("-- Not imported: the value %s of %s, %s has the registry type %u.",
                          Quoted(item.m_strValueName).GetString(), strRoot.GetString(), strKey.GetString(),
                          static_cast<unsigned>(item.m_Value.dwType));
        return strComment;
    }
    return "Registry.SetValue(" + strRoot + ", " + strKey + ", " + Quoted(item.m_strValueName) + ", " + strData + ", " +
        strType + ");";
}
