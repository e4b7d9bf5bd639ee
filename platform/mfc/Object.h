#pragma once
// CObject and CRuntimeClass: run-time class records, dynamic creation and serial registration by class name.
//
// A serialisable class:
//     // Foo.h
//     class CFoo : public CObject {
//         DECLARE_SERIAL(CFoo)
//     public:
//         void Serialize(CArchive& ar) override;
//     };
//     // Foo.cpp
//     IMPLEMENT_SERIAL(CFoo, CObject, VERSIONABLE_SCHEMA | 1)
//
// IMPLEMENT_SERIAL registers the class under its exact name before main() runs, so an archive naming it can
// create it. The class's object file must be linked in: a class that only an archive ever names, living in
// a static library whose object file nothing else references, is not registered.
// The schema an archive stores is the low 16 bits. A versionable class accepts stored schemas up to its
// own (CArchive::GetObjectSchema tells Serialize which one); a fixed one accepts only its own.

#include "platform/base/WinTypes.h"

class CArchive;
class CObject;

/// Marks a schema as versionable: older stored schemas load, with GetObjectSchema telling which.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000;
/// The schema of classes that are dynamic or dynamically creatable but not serialisable.
constexpr UINT NO_SCHEMA = 0xFFFF;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;  // NO_SCHEMA when not serialisable
    CObject* (*m_pfnCreateObject)();  // null when not dynamically creatable
    const CRuntimeClass* m_pBaseClass;  // null for CObject

    /// A new default-constructed object of the class; null when the class is not creatable.
    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    bool IsSerializable() const { return (m_wSchema & 0xFFFF) != NO_SCHEMA; }
    /// The schema without the versionable flag.
    UINT GetSchemaNumber() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    /// The serial registration with exactly this class name; null when there is none.
    static const CRuntimeClass* FromName(LPCSTR lpszClassName);
    /// Serial registration (done by IMPLEMENT_SERIAL; a second class of the same name is refused).
    static void Register(const CRuntimeClass* pClass);
};

/// Registers a class at static initialisation (one object per IMPLEMENT_SERIAL).
struct CClassRegistration {
    explicit CClassRegistration(const CRuntimeClass* pClass) { CRuntimeClass::Register(pClass); }
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    /// Stores into or loads from the archive; CObject itself has nothing to store.
    virtual void Serialize(CArchive& ar);

    bool IsKindOf(const CRuntimeClass* pClass) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

/// ReadObject with a class check; the body of the typed operator>> that DECLARE_SERIAL declares.
CObject* ArchiveReadObject(CArchive& ar, const CRuntimeClass* pClassRequested);

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                                    \
public:                                                                                                                \
    static const CRuntimeClass class##class_name;                                                                      \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                                  \
    DECLARE_DYNAMIC(class_name)                                                                                        \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                                     \
    DECLARE_DYNCREATE(class_name)                                                                                      \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                           \
    const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), (wSchema), \
                                                         (pfnNew), RUNTIME_CLASS(base_class_name)};                    \
    const CRuntimeClass* class_name::GetRuntimeClass() const                                                           \
    {                                                                                                                  \
        return RUNTIME_CLASS(class_name);                                                                              \
    }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                                 \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NO_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                               \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NO_SCHEMA, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                                         \
    CObject* class_name::CreateObject()                                                                                \
    {                                                                                                                  \
        return new class_name;                                                                                         \
    }                                                                                                                  \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)                             \
    static const CClassRegistration g_registration##class_name(RUNTIME_CLASS(class_name));                             \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                               \
    {                                                                                                                  \
        pOb = static_cast<class_name*>(ArchiveReadObject(ar, RUNTIME_CLASS(class_name)));                              \
        return ar;                                                                                                     \
    }
