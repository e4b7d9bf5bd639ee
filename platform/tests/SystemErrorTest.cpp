/*
 * Checks how CSystemError turns errno values into Windows error numbers and those numbers into
 * texts. GetText also accepts an HRESULT that wraps a system number, while GetPEText has a
 * separate set of texts for the same numbers.
 */
#include "platform/win32/SystemError.h"

#include <cerrno>

#include <gtest/gtest.h>

TEST(SystemErrorTest, MapsErrnoToTheWindowsNumbers)
{
    struct {
        // EXDEV ends up as the general failure, so the cause cannot be told from the number in
        // that case.
        int nErrno;
        DWORD dwError;
    } const rows[] = {
        {ENOENT, ERROR_FILE_NOT_FOUND},  {EACCES, ERROR_ACCESS_DENIED}, {ENOEXEC, ERROR_BAD_EXE_FORMAT},
        {ENOTDIR, ERROR_PATH_NOT_FOUND}, {EPIPE, ERROR_BROKEN_PIPE},    {EXDEV, ERROR_GEN_FAILURE},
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
    // The failure bit and facility 7 form 0x8007 in the upper half; the lower half keeps the
    // number, 50 or 0x32.
    EXPECT_EQ(HResultFromWin32(ERROR_NOT_SUPPORTED), 0x80070032u);
    EXPECT_EQ(CSystemError::GetText(4711), "Unknown error 4711.");
}

TEST(SystemErrorTest, ThePELayerWordsItsNumbersInItsOwnTexts)
{
    struct {
        // The two text sets overlap only in part: 1813 has a text only in the PE set, the broken
        // pipe only in the system set, and 4711 in neither. The PE fallback does not include the
        // number.
        DWORD dwError;
        const char* pszSystem;
        const char* pszPE;
    } const rows[] = {
        {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified.", "The file was not found."},
        {ERROR_INVALID_HANDLE, "The handle is invalid.", "No resource update is in progress."},
        {ERROR_RESOURCE_TYPE_NOT_FOUND, "Unknown error 1813.", "The resource type was not found."},
        {ERROR_BROKEN_PIPE, "The pipe has been ended.", "Unknown error"},
        {4711, "Unknown error 4711.", "Unknown error"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dwError);
        EXPECT_EQ(CSystemError::GetText(row.dwError), row.pszSystem);
        EXPECT_STREQ(CSystemError::GetPEText(row.dwError), row.pszPE);
    }
}
