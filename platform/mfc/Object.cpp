/*
 * Chains class records through m_pBaseClass and keeps a map from names to records.
 * IMPLEMENT_SERIAL fills the map through Register during static initialisation; FromName looks a
 * name up, and CreateObject calls the record's factory. IsKindOf starts from the virtual
 * GetRuntimeClass, so it tests the object's actual class.
 */
#include "platform/mfc/Object.h"

#include "platform/mfc/Archive.h"

#include <map>
#include <string_view>

namespace {

// Function-local so that registrations from any translation unit's static initialisation find it built.
std::map<std::string_view, const CRuntimeClass*>& SerialRegistry()
{
    static std::map<std::string_view, const CRuntimeClass*> registry;
    return registry;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), NO_SCHEMA, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Compares record addresses, not names, and starts with this class, so a class counts as
    // derived from itself.
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pBaseClass)
        if (pClass == pBaseClass)
            return true;
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    const auto& registry = SerialRegistry();
    auto it = registry.find(lpszClassName);
    return it == registry.end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* pClass)
{
    // The key views the record's name without copying it, so that string must outlive the map.
    SerialRegistry().emplace(pClass->m_lpszClassName, pClass);  // the first of a name stays
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* ArchiveReadObject(CArchive& ar, const CRuntimeClass* pClassRequested)
{
    return ar.ReadObject(pClassRequested);
}
