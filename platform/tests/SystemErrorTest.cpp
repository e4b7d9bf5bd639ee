#include "platform/win32/SystemError.h"

#include <cerrno>

#include <gtest/gtest.h>

TEST(SystemErrorTest, MapsErrnoToTheWindowsNumbers)
{
    struct { int nErrno; DWORD dwError; } const rows[] = {
        {ENOENT, ERROR_FILE_NOT_FOUND}, {EACCES, ERROR_ACCESS_DENIED}, {ENOEXEC, ERROR_BAD_EXE_FORMAT},
        {ENOTDIR, ERROR_PATH_NOT_FOUND}, {EPIPE, ERROR_BROKEN_PIPE}, {EXDEV, ERROR_GEN_FAILURE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nErrno);
        EXPECT_EQ(CSystemError::FromErrno(row.nErrno), row.dwError);
    }
}

TEST(SystemErrorTest, TextsCoverComResultsThatCarryASystemNumber)
{
    EXPECT_EQ(CSystemError::GetText(ERROR_CANCELLED), "The operation was canceled by the user.");
    EXPECT_EQ(CSystemError::GetText(HResultFromWin32(ERROR_NOT_SUPPORTED)), CSystemError::GetText(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(HResultFromWin32(ERROR_NOT_SUPPORTED), 0x80070032u);
    EXPECT_EQ(CSystemError::GetText(4711), "Unknown error 4711.");
}
