#pragma once
// CWordArray: an array of 16-bit words (the count, then the words, little-endian).
// Loading replaces the contents; a count larger than the data fails at the end of the stream.

#include "platform/mfc/Array.h"

class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
public:
    void Serialize(CArchive& ar) override;
};
