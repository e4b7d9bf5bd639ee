#pragma once
// Wine's text hive files ("system.reg", "user.reg", "userdef.reg"): the line "WINE REGISTRY Version 2", the
// key all paths are relative to, then each key as "[Software\\Wine]" with its values below it: "name"="text",
// str(2):"..." and str(7):"..." for the other text types, dword:0000000a, hex:01,02 and hex(b):... for the
// rest, long hex lists continued with "\" on the next line. Texts are UTF-16 in the file, escaped C-style
// (\x for what is not ASCII); in the tree they are in the process code page.

#include "platform/win32/RegistryKey.h"

#include <string>
#include <string_view>

enum EHiveResult : int {
    HIVE_OK = 0,
    HIVE_OPEN_FAILED = 1,
    HIVE_READ_FAILED = 2,
    HIVE_NOT_A_HIVE = 3,
    HIVE_TOO_LARGE = 4,
    HIVE_WRITE_FAILED = 5,
};

struct SHiveInfo {
    /// "REGISTRY\Machine", "REGISTRY\User\S-1-5-21-0-0-0-1000", ...; "" when the file names none.
    CString strRelativeTo;
    /// "win32", "win64" or "".
    CString strArch;
    /// Lines that could not be read and were skipped, and the number (from 1) of the first.
    int nBadLines = 0;
    int nFirstBadLine = 0;
};

class CRegistryHiveFile {
public:
    static constexpr size_t kMaxFileSize = size_t(1) << 30;

    /// Adds the file's keys and values to the tree below root. Only a text without the header line fails
    /// (HIVE_NOT_A_HIVE); a line that cannot be read is skipped and counted, as Wine does.
    [[nodiscard]] static EHiveResult Parse(std::string_view text, CRegistryKey& root, SHiveInfo* pInfo = nullptr);
    [[nodiscard]] static EHiveResult Load(const CString& strPath, CRegistryKey& root, SHiveInfo* pInfo = nullptr);

    /// The file's text for the tree below root; a key is written when it has values, a link mark or no
    /// subkeys (the others are implied by their subkeys' paths).
    static std::string Format(const CRegistryKey& root, const CString& strRelativeTo = CString());
    /// Writes the file through a temporary file beside it; on failure the old file stays.
    [[nodiscard]] static EHiveResult Save(const CString& strPath, const CRegistryKey& root,
                                          const CString& strRelativeTo = CString(), CString* pstrError = nullptr);

    static const char* GetResultText(EHiveResult nResult);
};
