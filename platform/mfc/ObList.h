#pragma once
// CObList: a list of CObject pointers; it does not own them (an owning list deletes its objects itself).
// Archive form: the count (CArchive::WriteCount), then each object as CArchive::WriteObject writes it.
// Loading appends to the list; on a failure the objects read so far stay in the list.

#include "platform/mfc/List.h"

class CObList : public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    void Serialize(CArchive& ar) override;
};
