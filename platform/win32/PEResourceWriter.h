#pragma once
// Puts a new resource directory into a PE image and fixes the headers: the resource section, the
// resource data directory, SizeOfImage, SizeOfInitializedData, the file pointers behind a moved region
// (symbol table, certificate table, debug data) and the checksum.
//
// Where the resource section goes:
// - it is the last section (highest address and last in the file): it is resized in place and whatever
//   follows the sections in the file (symbols, a certificate table, appended data) moves with its end;
// - it is not last but the new directory fits its address range and its raw size: it is rewritten in place;
// - otherwise (or when the image has none): a new ".rsrc" section is appended after the last section and
//   the directory points there; the old section keeps its place, renamed ".oldrsrc" and zeroed.

#include "platform/win32/ResourceDirectory.h"

class CPEResourceWriter {
public:
    /// Builds the new image from a parsed image and the resources it should hold. ERROR_BAD_EXE_FORMAT
    /// for an image whose sections or alignments do not hold together; ERROR_INSUFFICIENT_BUFFER when a new
    /// section is needed and its header does not fit.
    [[nodiscard]] static ESystemError Write(const CPEFile& pe, const CResourceDirectory& resources,
                                            std::vector<BYTE>& out);
};
