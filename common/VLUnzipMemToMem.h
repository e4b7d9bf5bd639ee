#pragma once
// Unzips an archive held in memory: its first file member into an output buffer.

#include "platform/base/WinTypes.h"

class CVLUnzipMemToMem {
public:
    /// 0 or an EZipResult code; a member larger than the output is refused before anything is written.
    int Run(const void* pInput, DWORD nInputSize, void* pOutput, DWORD nOutputSize);
};
