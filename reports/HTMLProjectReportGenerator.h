#pragma once
// An HTML page made by filling a template: named placeholders "<!--*NAME*-->" are replaced by values, and
// repeat blocks "<!--*REPEAT:NAME=pattern*-->" get filled copies of their pattern (fields "*FIELD*")
// inserted in front of them, the block itself staying in the page as a comment. Placeholders and fields
// are found without regard to case, the block markers with case. A value is never searched again, so a
// value holding its own placeholder is inserted once.

#include "platform/mfc/String.h"

#include <utility>
#include <vector>

/// ReadTemplateFile results.
enum ETemplateReadResult : int {
    TEMPLATE_READ_OK = 0,
    TEMPLATE_READ_MISSING = 1,  // its status cannot be read
    TEMPLATE_READ_CANNOT_OPEN = 2,  // there, but it cannot be opened or read
    TEMPLATE_READ_TOO_LARGE = 3,  // more than kMaxTemplateSize bytes
};

/// Name and value of one field of a repeat block.
using ReportField = std::pair<CString, CString>;

class CHTMLProjectReportGenerator {
public:
    static constexpr long long kMaxTemplateSize = 2000000;  // a template of exactly this size loads
    static constexpr int kReadChunkBytes = 1024;

    CHTMLProjectReportGenerator() = default;
    virtual ~CHTMLProjectReportGenerator() = default;

    /// Reads the template path into the text; TRUE when that succeeded.
    [[nodiscard]] BOOL LoadTemplate();
    /// An ETemplateReadResult; strText is set only on success. Each chunk read counts up to its first NUL.
    [[nodiscard]] static int ReadTemplateFile(const CString& strPath, CString& strText);

    /// The pattern of the named repeat block; empty when its marker or the end after it is missing.
    CString GetRepeatBlock(const CString& strName) const;
    /// Fills a copy of the pattern with the fields and inserts it in front of the named block (at the
    /// start of the text when the block is missing), after the copies inserted before.
    void ExpandRepeatBlock(const CString& strPattern, const std::vector<ReportField>& fields, const CString& strName);
    /// Replaces every placeholder of that name.
    void ReplacePlaceholder(const CString& strName, const CString& strValue);
    /// Replaces the first occurrence found without regard to case; FALSE (target unchanged) when none.
    static BOOL ReplaceFirst(CString& strTarget, const CString& strFind, const CString& strReplacement);

    /// The text's bytes through a temporary file renamed over the target: 0 written, 1 not.
    [[nodiscard]] static int WriteTextFile(const CString& strPath, const CString& strText);
    /// Writes the text to the output path; TRUE on success.
    [[nodiscard]] BOOL Save();
    /// Saves, then opens the page with the desktop's handler; FALSE when saving or opening failed.
    [[nodiscard]] BOOL Open();
    /// Saves, then prints the page through the shell; FALSE when saving or printing failed.
    [[nodiscard]] BOOL Print();

    CString m_strOutputPath;
    CString m_strTemplatePath;
    CString m_strText;  // the page being filled

private:
    BOOL SaveAndRun(const char* pszVerb);
};
