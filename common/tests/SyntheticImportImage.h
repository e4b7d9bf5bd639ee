#pragma once
// A small PE image made in the test that imports modules by name: one section at RVA 0x1000 (file offset
// 0x200, 0x200 bytes) holding the import descriptors, a zero descriptor after them, then the names.

#include "platform/tests/PETestTools.h"

#include <string>
#include <vector>

namespace synthetic_import {

constexpr DWORD kSectionRva = 0x1000;
constexpr size_t kSectionOffset = 0x200;
constexpr size_t kSectionSize = 0x200;
constexpr size_t kDescriptorSize = 20;
constexpr size_t kNameField = 12;

/// The image and where its parts are, for a test that spoils one of them.
struct SImage {
    std::vector<BYTE> bytes;
    size_t nFirstName = 0;  // file offset of the first name
};

inline SImage MakeImportingImage(const std::vector<std::string>& names)
{
    SImage image{petest::MakeImage({{".idata", kSectionRva, kSectionSize, kSectionOffset, kSectionSize}},
                                   kSectionOffset + kSectionSize)};
    const size_t nTable = (names.size() + 1) * kDescriptorSize;
    petest::Put32(image.bytes, petest::DirectorySlot(1), kSectionRva);
    petest::Put32(image.bytes, petest::DirectorySlot(1) + 4, static_cast<DWORD>(nTable));
    size_t nName = nTable;
    image.nFirstName = kSectionOffset + nName;
    for (size_t i = 0; i < names.size(); ++i) {
        petest::Put32(image.bytes, kSectionOffset + i * kDescriptorSize + kNameField,
                      kSectionRva + static_cast<DWORD>(nName));
        std::copy(names[i].begin(), names[i].end(), image.bytes.begin() + static_cast<long>(kSectionOffset + nName));
        nName += names[i].size() + 1;
    }
    return image;
}

inline void WriteImportingImage(const std::string& strPath, const std::vector<std::string>& names)
{
    petest::WriteBytes(strPath, MakeImportingImage(names).bytes);
}

}  // namespace synthetic_import
