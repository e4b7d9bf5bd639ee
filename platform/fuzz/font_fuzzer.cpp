// libFuzzer target: the tables of TrueType and OpenType files and collections.
#include "platform/fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!fuzz::FontFile(pData, nSize))
        __builtin_trap();
    return 0;
}
