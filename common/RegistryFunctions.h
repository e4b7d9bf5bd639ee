#pragma once
// Reading one registry value through the installed registry store (platform/win32/RegistryStore.h), with the
// roots named by their RegistryRootIndex (ERegistryRoot) or their handle.

#include "platform/win32/RegistryStore.h"

/// Zeroes the buffer, then copies the value (any type, as stored) into it when it fits. TRUE when the key
/// exists, even when the value is missing or larger than the buffer (the buffer stays zero then).
BOOL GetRegistryValue(HKEY hRoot, const char* pszSubKey, const char* pszValueName, void* pBuffer, DWORD nBufferSize);

/// The root by its index (any other index: HKEY_CURRENT_USER). Zeroes the buffer; TRUE only when the key
/// exists and the value was copied whole into the buffer, its type in *pdwType. The value name
/// "**keyexists**" asks only whether the key exists: TRUE, REG_SZ and the text "TRUE".
BOOL GetRegistryValueByRoot(int nRootIndex, const char* pszSubKey, const char* pszValueName, void* pBuffer,
                            DWORD nBufferSize, DWORD* pdwType);

/// "HKEY_CLASSES_ROOT" ... "HKEY_USERS" by index; "" for another index.
CString GetRegistryRootName(int nRootIndex);
