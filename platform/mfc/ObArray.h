#pragma once
// CObArray: an array of CObject pointers it does not own (the count, then each object as WriteObject writes it).
// Loading replaces the contents; a count larger than the data fails at the end of the stream.

#include "platform/mfc/Array.h"

class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
public:
    void Serialize(CArchive& ar) override;
};
