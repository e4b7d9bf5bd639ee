#pragma once
// The serialisable classes of the designer and the globals built before the program starts. Every class an
// archive of the document may name (undo snapshots, clipboard and wizard copies, the build's copy) is
// listed here with the schema it must be registered with; naming it here also links its code in, so its
// registration runs before the program's entry.

#include "platform/mfc/Object.h"

#include <span>

/// The product name written into every binary archive of the document.
constexpr const char* kProductName = "Tessaly";

struct SRegisteredClass {
    const CRuntimeClass* pClass;
    UINT nSchema;  // with VERSIONABLE_SCHEMA for a versionable class
};

/// Every serialisable class of the designer with its required schema.
std::span<const SRegisteredClass> GetRegisteredClasses();
