/*
 * Saves and loads one constant; both branches must keep the same field order, because the archive
 * stores no field names.
 */
#include "build/BCVar.h"

#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CBCVar, CObject, VERSIONABLE_SCHEMA | 1)

void CBCVar::Serialize(CArchive& ar)
{
    DWORD nVersion = 1;
    if (ar.IsStoring())
        ar << nVersion << m_Name << m_Value;
    else
        ar >> nVersion >> m_Name >> m_Value;
}
