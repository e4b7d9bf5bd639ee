#pragma once
// A record's binary form written once as a straight sequence for both directions: storing writes each
// field, loading reads it back in the same order. Field widths follow the C++ types (BYTE 1, WORD 2,
// DWORD/int32 4, ULONGLONG 8); string lists are emptied before they load.

#include "platform/mfc/Archive.h"
#include "platform/mfc/StringList.h"
#include "platform/mfc/Time.h"
#include "platform/mfc/WordArray.h"

template <typename T>
void ArchiveField(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

inline void ArchiveField(CArchive& ar, CStringList& list)
{
    if (ar.IsLoading())
        list.RemoveAll();
    list.Serialize(ar);
}

inline void ArchiveField(CArchive& ar, CWordArray& array)
{
    array.Serialize(ar);
}

template <typename... T>
void ArchiveFields(CArchive& ar, T&... fields)
{
    (ArchiveField(ar, fields), ...);
}

/// The leading 32-bit format version of a record: written as 1, read and not checked.
inline void ArchiveVersion(CArchive& ar)
{
    DWORD nVersion = 1;
    ArchiveField(ar, nVersion);
}
