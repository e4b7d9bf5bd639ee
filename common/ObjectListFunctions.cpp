#include "common/ObjectListFunctions.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

namespace {

constexpr UINT kCopyGrowBytes = 32768;
constexpr int kCopyBufferSize = 4096;

}  // namespace

void DeleteAllObjects(CObList& list)
{
    while (!list.IsEmpty())
        delete list.RemoveHead();
}

bool DeleteListObject(CObList& list, CObject* pObject)
{
    POSITION pos = pObject ? list.Find(pObject) : nullptr;
    if (!pos)
        return false;
    list.RemoveAt(pos);
    delete pObject;
    return true;
}

BOOL CopyObjectList(const CObject* pSource, CObList* pTarget)
{
    if (!pSource || !pTarget)
        return FALSE;
    DeleteAllObjects(*pTarget);
    CMemFile file(kCopyGrowBytes);
    CArchive store(&file, CArchive::store, kCopyBufferSize);
    // Storing does not change the source; the framework's Serialize is simply not const.
    if (!SerializeSafely(const_cast<CObject&>(*pSource), store))
        return FALSE;
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, kCopyBufferSize);
    if (!SerializeSafely(*pTarget, load)) {
        DeleteAllObjects(*pTarget);
        return FALSE;
    }
    return TRUE;
}

void SerializeOwnedObjectList(CArchive& ar, CObList& list, const CRuntimeClass* pClass)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD_PTR>(list.GetCount()));
        for (POSITION pos = list.GetHeadPosition(); pos;)
            ar.WriteObject(list.GetNext(pos));
        return;
    }
    DeleteAllObjects(list);
    for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount) {
        CObject* pObject = ar.ReadObject(pClass);
        if (pObject && !list.Find(pObject))
            list.AddTail(pObject);
    }
}
