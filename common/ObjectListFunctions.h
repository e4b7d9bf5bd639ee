#pragma once
// Object lists that own their objects: emptying, removing one, and copying through the binary form.

#include "platform/mfc/ObList.h"

class CArchive;
struct CRuntimeClass;

/// Removes every node from the head and deletes its object.
void DeleteAllObjects(CObList& list);
/// Removes the object's node and deletes the object; false (nothing deleted) when the list does not hold it.
bool DeleteListObject(CObList& list, CObject* pObject);
/// Empties the target (deleting its objects) and loads it from the source's binary form; the source must
/// store itself as an object list does. FALSE when either is missing or the copy fails; a failed copy
/// leaves the target empty.
[[nodiscard]] BOOL CopyObjectList(const CObject* pSource, CObList* pTarget);
/// The archive form of an owning list of one class: the count, then each object (an object list's form).
/// Loading deletes the list's objects first and fails on an object of another class; a null object, and one
/// the list already holds (named twice in the stream), is skipped, so the list never owns an object twice.
void SerializeOwnedObjectList(CArchive& ar, CObList& list, const CRuntimeClass* pClass);
