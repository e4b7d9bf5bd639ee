// libFuzzer target: Wine's text hive files, read, written and read again.
#include "platform/fuzz/FuzzBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (!fuzz::RegistryHive(pData, nSize))
        __builtin_trap();
    return 0;
}
