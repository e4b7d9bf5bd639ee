/*
 * Fills an HTML template in memory, writes it out and can hand the result to the shell. The
 * filling steps edit m_strText in place, so LoadTemplate comes first and Save last. For a repeat
 * block the caller fetches the pattern with GetRepeatBlock and passes it to ExpandRepeatBlock once
 * per copy. Open and Print both save first, so the shell works on the file just written.
 */
#include "reports/HTMLProjectReportGenerator.h"

#include "common/TextFunctions.h"
#include "common/VLStringSearchReplace.h"
#include "common/VLTextFile.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/win32/ShellExecute.h"

#include <sys/stat.h>

#include <cstring>

namespace {

// The closing "=" belongs to the marker, so a search for the block FILE does not stop at a block
// named FILES.
CString RepeatMarker(const CString& strName)
{
    return "<!--*REPEAT:" + strName + "=";
}

constexpr const char* kRepeatEnd = "*-->";

// Every occurrence found without regard to case, in one pass: the replacement is never searched again.
void ReplaceEvery(CString& strText, const CString& strFind, const CString& strReplacement)
{
    CVLStringSearchReplace replacer;
    replacer.ReplaceInPlace(strText, strFind, strReplacement, FALSE);
}

}  // namespace

BOOL CHTMLProjectReportGenerator::LoadTemplate()
{
    return ReadTemplateFile(m_strTemplatePath, m_strText) == TEMPLATE_READ_OK;
}

int CHTMLProjectReportGenerator::ReadTemplateFile(const CString& strPath, CString& strText)
{
    const std::string native = ToNativePath(strPath.Str());
    struct stat st {};
    if (native.empty() || stat(native.c_str(), &st) != 0)
        return TEMPLATE_READ_MISSING;
    CRegularFileReader reader;
    if (!reader.Open(native.c_str()))
        return TEMPLATE_READ_CANNOT_OPEN;
    if (reader.GetSize() > static_cast<unsigned long long>(kMaxTemplateSize))
        return TEMPLATE_READ_TOO_LARGE;
    // Collects the text apart from strText, so a failure halfway leaves the caller's text as it
    // was.
    CString strRead;
    long long nTotal = 0;
    char chunk[kReadChunkBytes];
    for (long long nCount; (nCount = reader.Read(chunk, sizeof chunk)) != 0;) {
        if (nCount < 0)
            return TEMPLATE_READ_CANNOT_OPEN;
        // Counts all bytes read, including those after a NUL that are not kept.
        nTotal += nCount;
        if (nTotal > kMaxTemplateSize)
            return TEMPLATE_READ_TOO_LARGE;  // it grew while being read
        const void* pNul = std::memchr(chunk, '\0', static_cast<size_t>(nCount));
        strRead.Append(chunk, static_cast<int>(pNul ? static_cast<const char*>(pNul) - chunk : nCount));
    }
    strText = strRead;
    return TEMPLATE_READ_OK;
}

CString CHTMLProjectReportGenerator::GetRepeatBlock(const CString& strName) const
{
    const CString strMarker = RepeatMarker(strName);
    const int nMarker = m_strText.Find(strMarker);
    if (nMarker < 0)
        return CString();
    const int nStart = nMarker + strMarker.GetLength();
    // The search starts behind the marker, so the end of an earlier placeholder is not taken. The
    // first end mark closes the block, so a pattern cannot contain one.
    const int nEnd = m_strText.Find(kRepeatEnd, nStart);
    return nEnd < 0 ? CString() : m_strText.Mid(nStart, nEnd - nStart);
}

void CHTMLProjectReportGenerator::ExpandRepeatBlock(const CString& strPattern, const std::vector<ReportField>& fields,
                                                    const CString& strName)
{
    CString strCopy = strPattern;
    for (const ReportField& field : fields)
        ReplaceEvery(strCopy, "*" + field.first + "*", field.second);
    // The block is looked up again for each copy, because every insertion moves it towards the
    // end. Copies A and B therefore stand as A, B, block.
    const int nMarker = m_strText.Find(RepeatMarker(strName));
    m_strText.Insert(nMarker < 0 ? 0 : nMarker, strCopy);
}

void CHTMLProjectReportGenerator::ReplacePlaceholder(const CString& strName, const CString& strValue)
{
    ReplaceEvery(m_strText, "<!--*" + strName + "*-->", strValue);
}

BOOL CHTMLProjectReportGenerator::ReplaceFirst(CString& strTarget, const CString& strFind,
                                               const CString& strReplacement)
{
    return ReplaceFirstNoCase(strTarget, strFind, strReplacement);
}

int CHTMLProjectReportGenerator::WriteTextFile(const CString& strPath, const CString& strText)
{
    return CVLTextFile::WriteTextFile(strPath, strText) == 0 ? 0 : 1;
}

BOOL CHTMLProjectReportGenerator::Save()
{
    return WriteTextFile(m_strOutputPath, m_strText) == 0;
}

BOOL CHTMLProjectReportGenerator::Open()
{
    return SaveAndRun("open");
}

BOOL CHTMLProjectReportGenerator::Print()
{
    return SaveAndRun("print");
}

BOOL CHTMLProjectReportGenerator::SaveAndRun(const char* pszVerb)
{
    // Without a saved file nothing is started, since the shell could otherwise show an older page.
    if (!Save())
        return FALSE;
    // ShellExecute reports success with a value above 32; 32 and below are errors.
    return ShellExecute(pszVerb, m_strOutputPath) > 32;
}
