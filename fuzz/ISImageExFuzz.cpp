// Feeds arbitrary bytes to the image loader. The first byte picks the format (23 lets the content decide),
// so every decoder is reached, also those without a signature; a small loaded image is converted and saved
// (large ones only cost time there, and the decoders are what is under test).
#include "common/ISImageEx.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    if (nSize < 1)
        return 0;
    const auto nFormat = static_cast<ISImageFormat>(pData[0] % 25);
    CISImageEx image;
    if (image.LoadFromMemory(pData + 1, static_cast<UINT>(nSize - 1), true, nFormat) != 0)
        return 0;
    if (static_cast<long long>(image.GetWidth()) * image.GetHeight() > 1'000'000)
        return 0;
    std::vector<BYTE> buffer(1 << 16);
    UINT nWritten = 0;
    (void)image.SaveToMemory(buffer.data(), static_cast<UINT>(buffer.size()), ISFMT_PNG, nullptr, nWritten);
    (void)image.ConvertTo24Bit();
    return 0;
}
