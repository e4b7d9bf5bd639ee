#pragma once
// A list of file masks written as one text, "*.txt|*.doc": the masks of a folder reference and of the
// file filters. Leading and trailing "|" are dropped, empty masks are dropped, and an empty list stands
// for the one mask "*.*".

#include "common/VLDelimitedString.h"

class CFileMask : public CVLDelimitedString {
public:
    explicit CFileMask(const CString& strMasks);
};
