#pragma once
// Writes a file so that a failure never damages the old one: the bytes go to a temporary file in the
// target's folder, which replaces the target only after everything was written and flushed.

#include <cstddef>
#include <string>

class CSafeFileWriter {
public:
    CSafeFileWriter() = default;
    /// Removes the temporary file when the write was not committed.
    ~CSafeFileWriter();
    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    /// Creates the temporary file beside pszPath (beside the file a symbolic link points to).
    [[nodiscard]] bool Open(const char* pszPath);
    [[nodiscard]] bool Write(const void* pData, size_t nLength);
    /// Flushes the data to disk and renames the temporary file over the target.
    [[nodiscard]] bool Commit();
    /// The error number of the first failure (0 = none).
    int GetError() const { return m_nError; }

private:
    bool NotOpen();
    bool Fail();
    void Discard();

    std::string m_strTarget;
    std::string m_strTemp;
    int m_fd = -1;
    int m_nError = 0;
};
