#pragma once
// CByteArray: an array of bytes (the count, then the bytes).
// Loading replaces the contents; a count larger than the data fails at the end of the stream.

#include "platform/mfc/Array.h"

class CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
public:
    void Serialize(CArchive& ar) override;
};
