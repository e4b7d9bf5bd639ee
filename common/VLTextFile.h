#pragma once
// A small text file held whole in memory, as one text and as its lines split at CR LF (empty lines kept,
// nothing trimmed; a lone CR or LF stays inside its line). The bytes of the file are the text: no byte-order
// mark is recognised and no encoding converted. A file holding a NUL byte is refused rather than cut short.

#include "common/VLDelimitedString.h"
#include "platform/mfc/String.h"

enum ETextFileResult : int {
    TEXT_FILE_OK = 0,
    TEXT_FILE_NOT_FOUND = 1,  // its status cannot be read (also: SaveFile could not write it)
    TEXT_FILE_CANNOT_OPEN = 2,  // there, but it cannot be opened or read (a folder, a FIFO, a device, no permission)
    TEXT_FILE_TOO_LARGE = 3,  // more than kMaxTextFileSize bytes
    TEXT_FILE_HAS_NUL = 4,  // holds a NUL byte: no text
};

constexpr long long kMaxTextFileSize = 10485760;  // a file of exactly this size is read

class CVLTextFile {
public:
    /// An empty text: one empty line.
    CVLTextFile();
    virtual ~CVLTextFile() = default;

    /// Reads the whole file; on TEXT_FILE_OK the path is remembered, otherwise the text becomes empty and
    /// the remembered path stays. An ETextFileResult.
    [[nodiscard]] int LoadFile(const CString& strPath);
    /// Writes the text to the path, or to the remembered one when the path is empty: 0 written, 1 not
    /// (no path, cannot be created or written; the old file then stays as it was).
    [[nodiscard]] int SaveFile(const CString& strPath) const;

    const CString& GetText() const { return m_strText; }
    void SetText(const CString& strText);
    BOOL IsEmpty() const { return m_strText.IsEmpty(); }
    int GetLineCount() const { return m_Lines.GetCount(); }
    /// "" for an index out of range.
    CString GetLine(int nIndex) const { return m_Lines.GetAt(nIndex); }
    /// The first line at or after the start that contains the text; -1 when none or the start is out of
    /// range. An empty text matches the start line.
    int FindLine(const CString& strSearch, int nStart, BOOL bMatchCase) const;
    /// Inserts before the line at the index, or appends with -1: 0 done, 1 bad index (nothing changes).
    int InsertLine(const CString& strLine, int nIndex);
    /// 0 done, 1 bad index.
    int DeleteLine(int nIndex);

    /// The reading step of LoadFile: an ETextFileResult; strText is set only on TEXT_FILE_OK.
    [[nodiscard]] static int ReadTextFile(const CString& strPath, CString& strText);
    /// The text's bytes exactly, through a temporary file renamed over the target: 0 written, 1 not.
    [[nodiscard]] static int WriteTextFile(const CString& strPath, const CString& strText);

private:
    CString m_strPath;
    CString m_strText;
    CVLDelimitedString m_Lines;
};
