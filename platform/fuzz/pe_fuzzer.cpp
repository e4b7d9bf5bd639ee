// libFuzzer target: PE headers, resource directory, version blocks and the resource rewrite.
#include "platform/fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!fuzz::PEImage(pData, nSize))
        __builtin_trap();
    return 0;
}
