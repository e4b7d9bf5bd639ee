#pragma once
// CStringArray: an array of strings (the count, then each string).
// Loading replaces the contents; a count larger than the data fails at the end of the stream.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CStringArray : public CArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)
public:
    void Serialize(CArchive& ar) override;
};
