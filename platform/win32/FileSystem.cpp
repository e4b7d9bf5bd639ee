/*
 * Answers Win32 file calls with POSIX ones, keeping no state between calls. A null or empty path
 * fails in the attribute, time, delete and folder calls, while GetDiskFreeSpaceExA takes it as the
 * current folder. Both attribute queries go through StatPath and AttributesOf, and times pass
 * through the two FILETIME conversions, which count ticks of 100 nanoseconds from 1601.
 */
#include "platform/win32/FileSystem.h"

#include "platform/mfc/NativePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// 369 years with 89 leap days make 134774 days of 86400 seconds.
constexpr LONGLONG kSecondsFrom1601To1970 = 11644473600LL;
constexpr LONGLONG kTicksPerSecond = 10000000LL;
constexpr mode_t kAllWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

std::string Native(LPCSTR psz)
{
    return ToNativePath(psz ? psz : "");
}

// Judges the last path component: "/home/.cache" is hidden, "." and ".." are not, and a path
// ending in "/" leaves an empty name, which is not hidden either.
bool IsHiddenName(const std::string& native)
{
    size_t nSlash = native.find_last_of('/');
    std::string name = nSlash == std::string::npos ? native : native.substr(nSlash + 1);
    return name.size() > 1 && name[0] == '.' && name != "..";
}

DWORD AttributesOf(const std::string& native, mode_t mode)
{
    DWORD dwAttributes = 0;
    if (S_ISDIR(mode))
        dwAttributes |= FILE_ATTRIBUTE_DIRECTORY;
    else if (!S_ISREG(mode) && !S_ISLNK(mode))
        dwAttributes |= FILE_ATTRIBUTE_DEVICE;
    // Tests the owner's write bit, the one SetFileAttributesA turns back on.
    if ((mode & S_IWUSR) == 0)
        dwAttributes |= FILE_ATTRIBUTE_READONLY;
    if (IsHiddenName(native))
        dwAttributes |= FILE_ATTRIBUTE_HIDDEN;
    // NORMAL stands alone: it is reported just when no other bit applies.
    return dwAttributes ? dwAttributes : FILE_ATTRIBUTE_NORMAL;
}

// statx for the birth time; a symbolic link is followed, a dangling one read as itself.
bool StatPath(const std::string& native, struct statx& stx)
{
    constexpr unsigned kMask = STATX_BASIC_STATS | STATX_BTIME;
    if (statx(AT_FDCWD, native.c_str(), 0, kMask, &stx) == 0)
        return true;
    return statx(AT_FDCWD, native.c_str(), AT_SYMLINK_NOFOLLOW, kMask, &stx) == 0;
}

FILETIME FromStatx(const statx_timestamp& t)
{
    return FileTimeFromTimespec(timespec{static_cast<time_t>(t.tv_sec), static_cast<long>(t.tv_nsec)});
}

}  // namespace

FILETIME FileTimeFromTimespec(const timespec& ts)
{
    // The start of 1970 becomes 116444736000000000 ticks. Nanoseconds below a full tick are
    // dropped, and a time before 1601 is held at 0 because the result is unsigned.
    LONGLONG nTicks = (static_cast<LONGLONG>(ts.tv_sec) + kSecondsFrom1601To1970) * kTicksPerSecond + ts.tv_nsec / 100;
    ULONGLONG nQuad = nTicks < 0 ? 0 : static_cast<ULONGLONG>(nTicks);
    return FILETIME{static_cast<DWORD>(nQuad & 0xFFFFFFFF), static_cast<DWORD>(nQuad >> 32)};
}

timespec TimespecFromFileTime(const FILETIME& fileTime)
{
    LONGLONG nTicks = static_cast<LONGLONG>(FileTimeToQuad(fileTime));
    timespec ts{};
    // The epoch is subtracted after the division, so the remainder stays non-negative, as a
    // timespec requires. Half a second before 1970 gives second -1 with 500000000 nanoseconds.
    ts.tv_sec = static_cast<time_t>(nTicks / kTicksPerSecond - kSecondsFrom1601To1970);
    ts.tv_nsec = static_cast<long>(nTicks % kTicksPerSecond) * 100;
    return ts;
}

void GetSystemTimeAsFileTime(FILETIME* pFileTime)
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    *pFileTime = FileTimeFromTimespec(ts);
}

DWORD GetFileAttributesA(LPCSTR lpFileName)
{
    std::string native = Native(lpFileName);
    struct statx stx;
    if (native.empty() || !StatPath(native, stx))
        return INVALID_FILE_ATTRIBUTES;
    return AttributesOf(native, stx.stx_mode);
}

BOOL SetFileAttributesA(LPCSTR lpFileName, DWORD dwFileAttributes)
{
    std::string native = Native(lpFileName);
    struct stat st;
    if (native.empty() || stat(native.c_str(), &st) != 0)
        return FALSE;
    mode_t mode = st.st_mode & 07777;
    // Setting and clearing are not exact opposites: 0664 becomes 0444 when set, then 0644 when
    // cleared, as just the owner's bit returns.
    mode = (dwFileAttributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~kAllWriteBits) : (mode | S_IWUSR);
    // An unchanged mode succeeds without chmod, which would refuse a caller who does not own the
    // file.
    if (mode == (st.st_mode & 07777))
        return TRUE;
    return chmod(native.c_str(), mode) == 0;
}

BOOL GetFileAttributesExA(LPCSTR lpFileName, WIN32_FILE_ATTRIBUTE_DATA* pData)
{
    std::string native = Native(lpFileName);
    struct statx stx;
    if (!pData || native.empty() || !StatPath(native, stx))
        return FALSE;
    pData->dwFileAttributes = AttributesOf(native, stx.stx_mode);
    pData->ftLastAccessTime = FromStatx(stx.stx_atime);
    pData->ftLastWriteTime = FromStatx(stx.stx_mtime);
    // stx_mask tells which fields were really filled in; stx_btime means nothing without its bit.
    pData->ftCreationTime = (stx.stx_mask & STATX_BTIME) ? FromStatx(stx.stx_btime) : pData->ftLastWriteTime;
    // A folder reports size 0. A file of 5368709120 bytes splits into high 1 and low 1073741824.
    ULONGLONG nSize = S_ISDIR(stx.stx_mode) ? 0 : stx.stx_size;
    pData->nFileSizeHigh = static_cast<DWORD>(nSize >> 32);
    pData->nFileSizeLow = static_cast<DWORD>(nSize & 0xFFFFFFFF);
    return TRUE;
}

BOOL SetFileTimes(LPCSTR lpFileName, const FILETIME*, const FILETIME* pLastAccess, const FILETIME* pLastWrite)
{
    std::string native = Native(lpFileName);
    if (native.empty())
        return FALSE;
    timespec times[2];
    // UTIME_OMIT in the nanosecond field makes utimensat leave that time alone.
    times[0] = pLastAccess ? TimespecFromFileTime(*pLastAccess) : timespec{0, UTIME_OMIT};
    times[1] = pLastWrite ? TimespecFromFileTime(*pLastWrite) : timespec{0, UTIME_OMIT};
    return utimensat(AT_FDCWD, native.c_str(), times, 0) == 0;
}

BOOL GetDiskFreeSpaceExA(LPCSTR lpDirectoryName, ULONGLONG* pFreeBytesAvailable, ULONGLONG* pTotalNumberOfBytes,
                         ULONGLONG* pTotalNumberOfFreeBytes)
{
    std::string native = Native(lpDirectoryName);
    struct statvfs sv;
    if (statvfs(native.empty() ? "." : native.c_str(), &sv) != 0)
        return FALSE;
    // statvfs counts blocks in units of f_frsize; f_bsize serves when that is zero.
    const ULONGLONG nUnit = sv.f_frsize ? sv.f_frsize : sv.f_bsize;
    if (pFreeBytesAvailable)
        *pFreeBytesAvailable = static_cast<ULONGLONG>(sv.f_bavail) * nUnit;
    if (pTotalNumberOfBytes)
        *pTotalNumberOfBytes = static_cast<ULONGLONG>(sv.f_blocks) * nUnit;
    if (pTotalNumberOfFreeBytes)
        *pTotalNumberOfFreeBytes = static_cast<ULONGLONG>(sv.f_bfree) * nUnit;
    return TRUE;
}

DWORD GetTempPathA(DWORD nBufferLength, LPSTR lpBuffer)
{
    const char* pszTmp = std::getenv("TMPDIR");
    CString strPath;
    // A folder the code page cannot name has no stand-in: any other folder would be a different one.
    if (!TryFromNativePath(pszTmp && *pszTmp == '/' ? pszTmp : "/tmp", strPath))
        return 0;
    // Trimming before adding gives exactly one final slash, even for "/" itself.
    strPath.TrimRight('/');
    strPath += '/';
    const DWORD nLength = static_cast<DWORD>(strPath.GetLength());
    // "/tmp/" has length 5 and needs 6 bytes: a buffer of 5 copies nothing and returns 6.
    if (!lpBuffer || nBufferLength <= nLength)
        return nLength + 1;
    std::memcpy(lpBuffer, strPath.GetString(), nLength + 1);
    return nLength;
}

UINT GetTempFileNameA(LPCSTR lpPathName, LPCSTR lpPrefixString, UINT uUnique, LPSTR lpTempFileName)
{
    if (!lpPathName || !lpTempFileName)
        return 0;
    CString strBase(lpPathName);
    strBase.TrimRight("/\\");
    strBase += '/';
    strBase += CString(lpPrefixString ? lpPrefixString : "").Left(3);

    auto build = [&](UINT nNumber) {
        CString strName;
        // Just the low 16 bits reach the name: prefix "abcd" with 0x1A ends in "abc1A.TMP".
        strName.Format("%s%X.TMP", strBase.GetString(), nNumber & 0xFFFF);
        return strName;
    };
    auto store = [&](const CString& strName) {
        if (strName.GetLength() >= static_cast<int>(MAX_PATH))
            return false;
        std::memcpy(lpTempFileName, strName.GetString(), static_cast<size_t>(strName.GetLength()) + 1);
        return true;
    };

    // The caller's number is returned whole although the name holds its low 16 bits; 0x12345
    // yields "2345" in the name. No file is created or looked for here.
    if (uUnique != 0)
        return store(build(uUnique)) ? uUnique : 0;

    std::random_device random;
    // The lowest bit is forced on so that the start is never 0. From there the loop visits each of
    // the 65535 numbers once: after 0xFFFF the formula gives 1.
    const UINT nStart = (random() & 0xFFFF) | 1;
    for (UINT nTry = 0; nTry < 0xFFFF; ++nTry) {
        UINT nNumber = ((nStart + nTry - 1) % 0xFFFF) + 1;  // 1..0xFFFF: 0 is the failure result
        CString strName = build(nNumber);
        // Checked before creating, so a name that does not fit leaves no file behind.
        if (strName.GetLength() >= static_cast<int>(MAX_PATH))
            return 0;
        // O_EXCL makes creation fail on an existing name, so two processes cannot both obtain the
        // same file.
        int fd = open(ToNativePath(strName.Str()).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            close(fd);
            return store(strName) ? nNumber : 0;
        }
        // Another number helps only against a taken name; other errors would repeat.
        if (errno != EEXIST)
            return 0;
    }
    return 0;
}

BOOL DeleteFileA(LPCSTR lpFileName)
{
    std::string native = Native(lpFileName);
    struct stat st;
    // lstat looks at a link itself, so a symbolic link to a folder passes this test and unlink
    // removes the link, not its target.
    if (native.empty() || (lstat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        return FALSE;
    return unlink(native.c_str()) == 0;
}

BOOL CreateDirectoryA(LPCSTR lpPathName)
{
    std::string native = Native(lpPathName);
    return !native.empty() && mkdir(native.c_str(), 0777) == 0;
}

BOOL RemoveDirectoryA(LPCSTR lpPathName)
{
    std::string native = Native(lpPathName);
    return !native.empty() && rmdir(native.c_str()) == 0;
}
