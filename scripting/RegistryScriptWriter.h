#pragma once
// Registry keys and values as Lua statements of the setup runtime's registry API: Registry.CreateKey for a
// key and Registry.SetValue for a value, each on one line. Every text taken from the registry reaches the
// line through the Lua string escape; a value of a type the API does not take becomes a Lua comment.

#include "platform/mfc/String.h"
#include "platform/win32/RegistryStore.h"

/// What the import writes.
enum ERegistryImportMode : int {
    REG_IMPORT_KEYS = 0,
    REG_IMPORT_VALUES = 1,
    REG_IMPORT_KEYS_AND_VALUES = 2,
};

/// One item of a registry walk: a key, or one value of a key.
struct SRegistryItem {
    int m_nRoot = REG_ROOT_CLASSES_ROOT;
    CString m_strKey;  // below the root, backslashes around it allowed ("\Software\Foo\")
    bool m_bValue = false;
    CString m_strValueName;
    SRegistryValue m_Value;
};

class CRegistryScriptWriter {
public:
    /// The Lua constant of a root ("HKEY_LOCAL_MACHINE"); "" for an index out of range.
    static CString GetRootConstant(int nRoot);
    /// The root of a constant written as the roots' own names are, compared without regard to case; -1 when
    /// none.
    static int FindRoot(const CString& strConstant);
    /// The item's line without its line break: a key in modes 0 and 2, a value in modes 1 and 2; "" for
    /// what the mode leaves out.
    static CString GetLine(const SRegistryItem& item, int nMode);
    /// The data of a value as the registry API's call takes it, and its type constant; false for a type it
    /// does not take.
    static bool GetValueText(const SRegistryValue& value, CString& strData, CString& strType);
};
