#pragma once
// What the fuzz targets do with one input; the regression test runs kept inputs through the same code.
// Each returns false when an input breaks a promise of the readers (a crash or over-read is caught by
// the sanitizers instead).

#include "platform/win32/FileVersionInfo.h"
#include "platform/win32/FontFile.h"
#include "platform/win32/PEResourceWriter.h"
#include "platform/win32/RegistryHiveFile.h"

#include <algorithm>
#include <cstring>

namespace fuzz {

inline void QueryVersion(const CFileVersionInfo& info)
{
    CString str;
    std::vector<BYTE> value;
    VS_FIXEDFILEINFO fixed;
    (void)info.QueryString("\\StringFileInfo\\040904b0\\ProductVersion", str);
    (void)info.QueryValue("\\VarFileInfo\\Translation", value);
    (void)info.GetFixedFileInfo(fixed);
}

/// The PE headers, the resource tree, every version block, and a rewrite with a new manifest that must
/// read back as a valid image holding it.
inline bool PEImage(const BYTE* pData, size_t nSize)
{
    std::span<const BYTE> input(pData, nSize);
    CFileVersionInfo raw;
    if (raw.LoadBlock(input) == ERROR_SUCCESS)
        QueryVersion(raw);
    CPEFile pe;
    if (pe.Parse(input) != ERROR_SUCCESS)
        return true;
    for (const CPESection& s : pe.GetSections())
        (void)pe.GetRvaBytes(s.nVirtualAddress, s.nVirtualSize);
    CResourceDirectory resources;
    if (resources.Parse(pe) != ERROR_SUCCESS)
        return true;
    if (auto it = resources.GetTypes().find(RT_VERSION); it != resources.GetTypes().end())
        for (const auto& [name, langs] : it->second)
            for (const auto& [lang, data] : langs) {
                CFileVersionInfo info;
                if (info.LoadBlock(data.data) == ERROR_SUCCESS)
                    QueryVersion(info);
            }
    static const BYTE kManifest[] = "<assembly/>";
    resources.Set(RT_MANIFEST, 1, 1033, {{kManifest, sizeof kManifest}, 0});
    std::vector<BYTE> out;
    if (CPEResourceWriter::Write(pe, resources, out) != ERROR_SUCCESS)
        return true;
    CPEFile rewritten;
    CResourceDirectory reread;
    if (rewritten.Parse(out) != ERROR_SUCCESS || reread.Parse(rewritten) != ERROR_SUCCESS)
        return false;
    const CResourceData* pManifest = reread.Find(RT_MANIFEST, 1, 1033);
    return pManifest && pManifest->data.size() == sizeof kManifest &&
        std::memcmp(pManifest->data.data(), kManifest, sizeof kManifest) == 0;
}

/// The table directory of the first two faces, the tables the fonts code reads, and the names.
inline bool FontFile(const BYTE* pData, size_t nSize)
{
    for (int nFace : {0, 1}) {
        CFontFile font;
        if (!font.Parse({pData, nSize}, nFace))
            continue;
        std::string strName;
        WORD nFlags = 0;
        (void)font.FindName(CFontFile::kPlatformMacintosh, 0, 0, CFontFile::kNameFull, strName);
        (void)font.FindName(CFontFile::kPlatformWindows, 1, 1033, 1, strName);
        (void)font.GetEmbeddingFlags(nFlags);
        (void)font.FindTable("glyf");
    }
    return true;
}

/// A hive text read, written and read again: the second reading must give the same tree and text.
inline bool RegistryHive(const BYTE* pData, size_t nSize)
{
    CRegistryKey root;
    if (CRegistryHiveFile::Parse({reinterpret_cast<const char*>(pData), nSize}, root) != HIVE_OK)
        return true;
    const std::string text = CRegistryHiveFile::Format(root, "REGISTRY\\Machine");
    CRegistryKey reread;
    SHiveInfo info;
    return CRegistryHiveFile::Parse(text, reread, &info) == HIVE_OK && info.nBadLines == 0 && root.SameTree(reread) &&
        CRegistryHiveFile::Format(reread, "REGISTRY\\Machine") == text;
}

}  // namespace fuzz
