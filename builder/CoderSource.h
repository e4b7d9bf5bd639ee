#pragma once
// The reads of a coder in the program (implode, LZMA) from its source file. A coder stops before the
// source's end once the build is cancelled (asked about every megabyte, so a coder on the user-interface
// thread keeps it alive and one on a worker hears its batch stop), and one byte past the size the build
// recorded: a source that holds more has changed since, and reading it on would only give data that no
// setup can use. The CRC-32 runs over the bytes handed to the coder.

#include "builder/SetupWriterFiles.h"

#include <functional>

class CFile;

/// What stops a coder early; the default stops it never.
struct SCoderStop {
    std::function<bool()> isCancelled;
    ULONGLONG nRecordedSize = ~0ull;
};

class CCoderSource {
public:
    CCoderSource(CFile& file, SCoderStop stop) : m_File(file), m_Stop(std::move(stop)) {}

    /// Up to nSize bytes; 0 at the end, past the recorded size or the size the file had when the reading
    /// began (whichever is less), and after a cancel. Throws the file's exceptions.
    UINT Read(void* pBuffer, UINT nSize);
    bool IsCancelled() const { return m_bCancelled; }
    /// The source as read: the bytes handed out and their CRC-32; when the file held more, its size now.
    SSourceState GetState() const;

private:
    bool TestCancel();
    /// Whether the file holds a byte past those handed out.
    bool HoldsMore();

    CFile& m_File;
    SCoderStop m_Stop;
    bool m_bStarted = false;
    ULONGLONG m_nLimit = 0;
    ULONGLONG m_nRead = 0;
    ULONGLONG m_nNextCancelTest = 0;
    DWORD m_dwCrc = 0xFFFFFFFFu;
    bool m_bCancelled = false;
    bool m_bHeldMore = false;
    ULONGLONG m_nSizeNow = 0;
};
