/*
 * Builds a zip file on disk from a list of members, so that a test can choose names, contents,
 * passwords and times.
 */
#pragma once
// Zip archives made for a test with libzip's writer.

#include <zip.h>

#include <string>
#include <vector>

namespace ziptest {

// A name that ends in a slash makes a directory entry, and strData is then ignored. A tModified of
// 0 sets no time and leaves the choice to libzip.
struct SMember {
    std::string strName;
    std::string strData;
    const char* pszPassword = nullptr;  // AES-256 when set
    time_t tModified = 0;
};

// Replaces an archive that already exists at the path. The file is written only by zip_close, so
// its result decides success.
inline bool MakeZip(const std::string& strPath, const std::vector<SMember>& members)
{
    int nError = 0;
    zip_t* pArchive = zip_open(strPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &nError);
    if (!pArchive)
        return false;
    for (const SMember& member : members) {
        zip_int64_t nIndex = -1;
        if (member.strName.ends_with('/')) {
            nIndex = zip_dir_add(pArchive, member.strName.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The last argument, 0, leaves the buffer with the caller. libzip reads it during
            // zip_close, so members must stay unchanged until then.
            zip_source_t* pSource = zip_source_buffer(pArchive, member.strData.data(), member.strData.size(), 0);
            nIndex = zip_file_add(pArchive, member.strName.c_str(), pSource, ZIP_FL_ENC_UTF_8);
        }
        if (nIndex < 0)
            return false;
        if (member.pszPassword)
            zip_file_set_encryption(pArchive, static_cast<zip_uint64_t>(nIndex), ZIP_EM_AES_256, member.pszPassword);
        if (member.tModified)
            zip_file_set_mtime(pArchive, static_cast<zip_uint64_t>(nIndex), member.tModified, 0);
    }
    return zip_close(pArchive) == 0;
}

}  // namespace ziptest
