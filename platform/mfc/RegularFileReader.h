#pragma once
// The one way a file from outside the program is opened for reading (a project, a script, a picture, a
// list or a setting the user names): the open never waits (a FIFO would hold it until a writer came),
// only a regular file is read (a FIFO, a device or a socket may never end; /dev/zero never does), and no
// more is read than the caller allows, also when the file grows while it is read.

#include "platform/base/WinTypes.h"

#include <cstddef>
#include <string>
#include <vector>

class CRegularFileReader {
public:
    CRegularFileReader() = default;
    /// Closes the file unless it was handed over.
    ~CRegularFileReader();
    CRegularFileReader(const CRegularFileReader&) = delete;
    CRegularFileReader& operator=(const CRegularFileReader&) = delete;

    /// Opens the native path for reading (bCreate: an empty file is made where none is); false with errno
    /// set: EISDIR for a folder, EINVAL for anything else that is not a regular file, else the open's own
    /// reason. Reads then wait for the disk as usual.
    [[nodiscard]] bool Open(const char* pszNativePath, bool bCreate = false);
    bool IsOpen() const { return m_fd >= 0; }
    /// Hands the descriptor over: the caller closes it.
    [[nodiscard]] int Detach();
    /// The file's size when it was opened.
    unsigned long long GetSize() const { return m_nSize; }
    /// Its permission bits (07777).
    unsigned GetMode() const { return m_nMode; }

    /// Up to nCount bytes, fewer only at the end of the file: the count, or -1 with errno set.
    [[nodiscard]] long long Read(void* pBuffer, size_t nCount);
    /// The rest of the file when it holds at most nMaxBytes; false with errno set (EFBIG when it holds
    /// more, ENOMEM when no buffer of its size can be had) and the bytes empty.
    [[nodiscard]] bool ReadAll(std::string& bytes, size_t nMaxBytes);
    [[nodiscard]] bool ReadAll(std::vector<BYTE>& bytes, size_t nMaxBytes);

    /// Open and ReadAll in one.
    [[nodiscard]] static bool ReadFile(const char* pszNativePath, std::string& bytes, size_t nMaxBytes);
    [[nodiscard]] static bool ReadFile(const char* pszNativePath, std::vector<BYTE>& bytes, size_t nMaxBytes);

private:
    template <typename TBytes>
    bool ReadRest(TBytes& bytes, size_t nMaxBytes);
    void Close();

    int m_fd = -1;
    unsigned long long m_nSize = 0;
    unsigned m_nMode = 0;
};
