#include "common/ArchiveCopy.h"

bool CopyThroughArchive(const std::function<void(CArchive&)>& fnStore, const std::function<void(CArchive&)>& fnLoad,
                        CMemFile& file)
{
    file.SeekToBegin();
    CArchive store(&file, CArchive::store, kArchiveCopyBuffer);
    if (!ArchiveSafely(store, fnStore))
        return false;
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, kArchiveCopyBuffer);
    return ArchiveSafely(load, fnLoad);
}
