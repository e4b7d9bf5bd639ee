#pragma once
// Reading zip archives (over libzip): the members of an archive held in a file or in memory, extracted
// into a buffer or a file, with an optional password (traditional or AES encryption). Every size comes from
// the archive and is checked before anything is allocated or written; member names that would leave a
// destination folder (absolute, a drive, "..") are refused.

#include "platform/mfc/String.h"

#include <ctime>
#include <vector>

struct zip;

enum EZipResult : int {
    UNZIP_OK = 0,
    UNZIP_OPEN_FAILED = 1,
    UNZIP_NOT_AN_ARCHIVE = 2,
    UNZIP_NO_MEMBER = 3,
    UNZIP_BAD_PASSWORD = 4,
    UNZIP_BUFFER_TOO_SMALL = 5,
    UNZIP_DATA_ERROR = 6,
    UNZIP_UNSAFE_NAME = 7,
    UNZIP_WRITE_FAILED = 8,
    UNZIP_CANCELLED = 9,
    UNZIP_INVALID_ARGUMENT = 10,
};

struct SZipMember {
    ULONGLONG nIndex = 0;
    /// The stored name in the process code page, "/" between folders.
    CString strName;
    ULONGLONG nSize = 0;
    ULONGLONG nCompressedSize = 0;
    time_t tModified = 0;
    bool bEncrypted = false;
    bool bFolder = false;
};

class CZipArchive {
public:
    CZipArchive() = default;
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    [[nodiscard]] EZipResult Open(const CString& strPath);
    /// The bytes must stay valid while the archive is open.
    [[nodiscard]] EZipResult OpenMemory(const void* pData, size_t nSize);
    void Close();
    /// Used for every encrypted member; null or "" for none.
    void SetPassword(const char* pszPassword);

    const std::vector<SZipMember>& GetMembers() const { return m_Members; }

    /// The member's bytes into the buffer, which must hold its stated size; *pnWritten gets the count.
    [[nodiscard]] EZipResult ExtractToBuffer(const SZipMember& member, void* pBuffer, size_t nBufferSize,
                                             size_t* pnWritten = nullptr);
    /// The member into the file, through a temporary file beside it (a failure leaves the old file).
    [[nodiscard]] EZipResult ExtractToFile(const SZipMember& member, const CString& strPath);
    /// Reads the member to its end, checking its size and CRC.
    [[nodiscard]] EZipResult Test(const SZipMember& member);

    /// FALSE for an absolute name, one with a drive, or one with a ".." part (at "/" or "\").
    static bool IsSafeMemberName(const CString& strName);
    static const char* GetResultText(EZipResult nResult);

private:
    EZipResult ReadMembers();
    template <typename Sink>
    EZipResult Read(const SZipMember& member, Sink&& sink);

    zip* m_pArchive = nullptr;
    std::vector<SZipMember> m_Members;
    CString m_strPassword;
};
