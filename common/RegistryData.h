#pragma once
// One registry value: its bytes and its registry type. The getters accept only the types named at each;
// any other type makes them return FALSE without touching their output.

#include "platform/mfc/StringArray.h"
#include "platform/win32/RegistryStore.h"

#include <vector>

class CRegistryData {
public:
    /// Empty, type 0.
    CRegistryData() = default;

    /// Frees any previous data and makes room for nSize zero bytes.
    void Allocate(DWORD nSize);
    /// No data; the type stays.
    void Free();

    void SetDWORD(DWORD dwValue);
    /// REG_EXPAND_SZ when expandable, else REG_SZ; the terminating zero is stored.
    void SetString(const char* pszText, BOOL bExpandable = FALSE);
    void SetBinary(const void* pData, DWORD nCount);
    /// REG_MULTI_SZ: each text with its zero, then one more zero (two zeros for no text).
    void SetMultiString(const char* const* ppszTexts, int nCount);
    void SetStringArray(const CStringArray& texts);
    /// The type and bytes as a store holds them.
    void SetValue(DWORD dwType, const std::vector<BYTE>& data);

    /// REG_DWORD or REG_DWORD_BIG_ENDIAN: the first four bytes as stored (no byte swap); FALSE with fewer.
    BOOL GetDWORD(DWORD& dwValue) const;
    /// REG_SZ, REG_EXPAND_SZ, REG_LINK, REG_MULTI_SZ: the data (null when empty).
    BOOL GetStringPointer(const char*& pszText) const;
    /// REG_SZ, REG_EXPAND_SZ, REG_LINK: the data up to its first zero.
    BOOL GetString(CString& strText) const;
    /// REG_BINARY, REG_RESOURCE_LIST, REG_FULL_RESOURCE_DESCRIPTOR: copies only when nSize equals the size.
    BOOL GetBinary(void* pDestination, DWORD nSize) const;
    /// REG_MULTI_SZ: empties the array and adds each text up to the empty one.
    BOOL GetStringArray(CStringArray& texts) const;

    DWORD GetType() const { return m_dwType; }
    DWORD GetSize() const { return static_cast<DWORD>(m_Data.size()); }
    const BYTE* GetData() const { return m_Data.empty() ? nullptr : m_Data.data(); }
    const std::vector<BYTE>& GetBytes() const { return m_Data; }

private:
    bool IsType(std::initializer_list<DWORD> types) const;

    std::vector<BYTE> m_Data;
    DWORD m_dwType = REG_NONE;
};
