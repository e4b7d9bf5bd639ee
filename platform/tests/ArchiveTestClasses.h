#pragma once
// Small serialisable classes for the archive and collection tests.

#include "platform/mfc/Archive.h"
#include "platform/mfc/ObList.h"

// Versionable schema 1: an int and a string; counts live instances and remembers the schema it was read with.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem() { ++s_nLive; }
    CTestItem(int n, const char* psz) : m_n(n), m_str(psz) { ++s_nLive; }
    ~CTestItem() override { --s_nLive; }
    void Serialize(CArchive& ar) override;

    int m_n = 0;
    CString m_str;
    UINT m_nLoadedSchema = 0;
    static inline int s_nLive = 0;
};

// Fixed schema 0: one string.
class CTestOther : public CObject {
    DECLARE_SERIAL(CTestOther)
public:
    CTestOther() = default;
    explicit CTestOther(const char* psz) : m_str(psz) {}
    void Serialize(CArchive& ar) override;

    CString m_str;
};

// Fixed schema 0: one byte.
class CTestByte : public CObject {
    DECLARE_SERIAL(CTestByte)
public:
    CTestByte() = default;
    explicit CTestByte(BYTE b) : m_b(b) {}
    void Serialize(CArchive& ar) override;

    BYTE m_b = 0;
};

// Dynamically creatable only: not serialisable.
class CTestCreatable : public CObject {
    DECLARE_DYNCREATE(CTestCreatable)
};

// A list that owns its objects, as the owning lists of the program do.
class COwningList : public CObList {
public:
    ~COwningList() override { DeleteAll(); }
    void DeleteAll()
    {
        for (POSITION pos = GetHeadPosition(); pos;)
            delete GetNext(pos);
        RemoveAll();
    }
};
