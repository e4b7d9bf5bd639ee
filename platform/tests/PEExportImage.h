#pragma once
// A small PE image (32- or 64-bit) built in memory for the export-table tests: headers and one section
// holding the export directory, the name table and the names.

#include <cstdint>
#include <string>
#include <vector>

namespace peexport {

inline void Put16(std::string& image, size_t nOffset, uint32_t v)
{
    image[nOffset] = static_cast<char>(v & 0xFF);
    image[nOffset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& image, size_t nOffset, uint32_t v)
{
    Put16(image, nOffset, v & 0xFFFF);
    Put16(image, nOffset + 2, v >> 16);
}

constexpr uint32_t kPEOffset = 0x40;
constexpr uint32_t kSectionRva = 0x1000;
constexpr uint32_t kSectionRaw = 0x200;

/// An image exporting the names (b64: a PE32+ image); sizes and offsets as a linker lays them out.
inline std::string BuildImage(const std::vector<std::string>& names, bool b64 = false)
{
    const uint32_t nOptionalSize = b64 ? 240 : 224;
    const uint32_t nOptional = kPEOffset + 24;
    const uint32_t nSectionTable = nOptional + nOptionalSize;

    // The section: export directory (40 bytes), the name address table, then the names.
    std::string section(40, '\0');
    section.resize(40 + 4 * names.size());
    Put32(section, 24, static_cast<uint32_t>(names.size()));
    Put32(section, 32, kSectionRva + 40);
    for (size_t i = 0; i < names.size(); ++i) {
        Put32(section, 40 + 4 * i, kSectionRva + static_cast<uint32_t>(section.size()));
        section += names[i];
        section += '\0';
    }
    section.resize((section.size() + 0x1FF) & ~size_t{0x1FF}, '\0');

    std::string image(kSectionRaw, '\0');
    image[0] = 'M';
    image[1] = 'Z';
    Put32(image, 0x3C, kPEOffset);
    image.replace(kPEOffset, 4, std::string("PE\0\0", 4));
    Put16(image, kPEOffset + 4, b64 ? 0x8664 : 0x14C);
    Put16(image, kPEOffset + 6, 1);
    Put16(image, kPEOffset + 20, nOptionalSize);
    Put16(image, kPEOffset + 22, 0x2102);
    Put16(image, nOptional, b64 ? 0x20B : 0x10B);
    const uint32_t nDirectories = nOptional + (b64 ? 108 : 92);
    Put32(image, nDirectories, 16);
    Put32(image, nDirectories + 4, names.empty() ? 0 : kSectionRva);
    Put32(image, nDirectories + 8, names.empty() ? 0 : static_cast<uint32_t>(section.size()));
    image.replace(nSectionTable, 6, ".edata");
    Put32(image, nSectionTable + 8, static_cast<uint32_t>(section.size()));
    Put32(image, nSectionTable + 12, kSectionRva);
    Put32(image, nSectionTable + 16, static_cast<uint32_t>(section.size()));
    Put32(image, nSectionTable + 20, kSectionRaw);
    return image + section;
}

}  // namespace peexport
