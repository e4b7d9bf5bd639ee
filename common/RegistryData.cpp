#include "common/RegistryData.h"

#include <algorithm>
#include <cstring>

void CRegistryData::Allocate(DWORD nSize)
{
    m_Data.assign(nSize, 0);
}

void CRegistryData::Free()
{
    m_Data.clear();
}

void CRegistryData::SetDWORD(DWORD dwValue)
{
    const SRegistryValue value = SRegistryValue::Dword(dwValue);
    SetValue(value.dwType, value.data);
}

void CRegistryData::SetString(const char* pszText, BOOL bExpandable)
{
    const SRegistryValue value = SRegistryValue::Text(pszText ? pszText : "", bExpandable ? REG_EXPAND_SZ : REG_SZ);
    SetValue(value.dwType, value.data);
}

void CRegistryData::SetBinary(const void* pData, DWORD nCount)
{
    const BYTE* pBytes = static_cast<const BYTE*>(pData);
    SetValue(REG_BINARY, pBytes ? std::vector<BYTE>(pBytes, pBytes + nCount) : std::vector<BYTE>());
}

void CRegistryData::SetMultiString(const char* const* ppszTexts, int nCount)
{
    std::vector<BYTE> data;
    for (int i = 0; i < nCount; ++i) {
        const char* pszText = ppszTexts[i] ? ppszTexts[i] : "";
        data.insert(data.end(), pszText, pszText + std::strlen(pszText) + 1);
    }
    if (data.empty())
        data.push_back(0);
    data.push_back(0);
    SetValue(REG_MULTI_SZ, data);
}

void CRegistryData::SetStringArray(const CStringArray& texts)
{
    std::vector<const char*> pointers;
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        pointers.push_back(texts[i].GetString());
    SetMultiString(pointers.data(), static_cast<int>(pointers.size()));
}

void CRegistryData::SetValue(DWORD dwType, const std::vector<BYTE>& data)
{
    m_dwType = dwType;
    m_Data = data;
}

bool CRegistryData::IsType(std::initializer_list<DWORD> types) const
{
    return std::find(types.begin(), types.end(), m_dwType) != types.end();
}

BOOL CRegistryData::GetDWORD(DWORD& dwValue) const
{
    if (!IsType({REG_DWORD, REG_DWORD_BIG_ENDIAN}) || m_Data.size() < 4)
        return FALSE;
    std::memcpy(&dwValue, m_Data.data(), 4);
    return TRUE;
}

BOOL CRegistryData::GetStringPointer(const char*& pszText) const
{
    if (!IsType({REG_SZ, REG_EXPAND_SZ, REG_LINK, REG_MULTI_SZ}))
        return FALSE;
    pszText = reinterpret_cast<const char*>(GetData());
    return TRUE;
}

BOOL CRegistryData::GetString(CString& strText) const
{
    if (!IsType({REG_SZ, REG_EXPAND_SZ, REG_LINK}))
        return FALSE;
    strText = CString(std::string(m_Data.begin(), std::find(m_Data.begin(), m_Data.end(), BYTE(0))));
    return TRUE;
}

BOOL CRegistryData::GetBinary(void* pDestination, DWORD nSize) const
{
    if (!IsType({REG_BINARY, REG_RESOURCE_LIST, REG_FULL_RESOURCE_DESCRIPTOR}) || nSize != GetSize())
        return FALSE;
    if (nSize > 0)
        std::memcpy(pDestination, m_Data.data(), nSize);
    return TRUE;
}

BOOL CRegistryData::GetStringArray(CStringArray& texts) const
{
    if (!IsType({REG_MULTI_SZ}))
        return FALSE;
    texts.RemoveAll();
    for (auto it = m_Data.begin(); it != m_Data.end() && *it != 0;) {
        const auto itEnd = std::find(it, m_Data.end(), BYTE(0));
        texts.Add(CString(std::string(it, itEnd)));
        it = itEnd == m_Data.end() ? itEnd : itEnd + 1;
    }
    return TRUE;
}
