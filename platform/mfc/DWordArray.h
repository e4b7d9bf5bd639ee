#pragma once
// CDWordArray: an array of 32-bit words (the count, then the words, little-endian).
// Loading replaces the contents; a count larger than the data fails at the end of the stream.

#include "platform/mfc/Array.h"

class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
public:
    void Serialize(CArchive& ar) override;
};
