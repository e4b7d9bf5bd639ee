/*
 * Registers three serialisable test classes and one that can merely be created; loading reads the
 * fields in the order they were stored.
 */
#include "ArchiveTestClasses.h"

IMPLEMENT_SERIAL(CTestItem, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CTestOther, CObject, 0)
IMPLEMENT_SERIAL(CTestByte, CObject, 0)
IMPLEMENT_DYNCREATE(CTestCreatable, CObject)

void CTestItem::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_n << m_str;
        return;
    }
    // Set on loading alone, so an item built in code keeps 0.
    m_nLoadedSchema = ar.GetObjectSchema();
    ar >> m_n >> m_str;
}

void CTestOther::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_str;
    else
        ar >> m_str;
}

void CTestByte::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_b;
    else
        ar >> m_b;
}
