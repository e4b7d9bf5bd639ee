#include "scripting/REGImportDelimitedString.h"

#include "platform/base/CodePage.h"
#include "platform/mfc/NativePath.h"
#include "platform/mfc/RegularFileReader.h"
#include "platform/ui/WorkingWithCancel.h"

#include <string>
#include <vector>

namespace {

constexpr int kMaxDots = 10;
// Far larger than a whole registry's export; the lines are held in one text with int offsets.
constexpr size_t kMaxRegFileSize = size_t{1} << 30;

// UTF-16 text (with its byte-order mark) as code-page bytes; bBigEndian for a FE FF mark.
std::string Utf16ToCodePage(const std::string& bytes, bool bBigEndian)
{
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto nLow = static_cast<unsigned char>(bytes[bBigEndian ? i + 1 : i]);
        const auto nHigh = static_cast<unsigned char>(bytes[bBigEndian ? i : i + 1]);
        text += static_cast<char16_t>(nLow | (nHigh << 8));
    }
    return CCodePage::FromUtf16(text);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t nStart = 0;
    while (nStart < text.size()) {
        size_t nEnd = text.find('\n', nStart);
        if (nEnd == std::string::npos)
            nEnd = text.size();
        std::string line = text.substr(nStart, nEnd - nStart);
        line.erase(line.find_last_not_of(" \t\r\v\f") + 1);
        lines.push_back(std::move(line));
        nStart = nEnd + 1;
    }
    return lines;
}

}  // namespace

BOOL CREGImportDelimitedString::ReadFile(const CString& strPath)
{
    SetString("", "\n", FALSE);
    std::string bytes;
    if (!CRegularFileReader::ReadFile(ToNativePath(strPath.Str()).c_str(), bytes, kMaxRegFileSize))
        return FALSE;
    const bool bLittle = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    const bool bBig = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
    if (bLittle || bBig)
        bytes = Utf16ToCodePage(bytes, bBig);
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty())
        return TRUE;
    // The lines hold no LF, so the split at LF gives them back one for one, through OnToken.
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    SetString(joined.c_str(), "\n", TRUE);
    return TRUE;
}

BOOL CREGImportDelimitedString::IsStopRequested()
{
    return m_pnCancel ? *m_pnCancel : 0;
}

void CREGImportDelimitedString::OnToken(CString strToken)
{
    m_dBytesRead += strToken.GetLength() + 2;
    m_nDotCount = m_nDotCount % kMaxDots + 1;
    if (!m_pBusyDialog || m_dTotalBytes <= 0)
        return;
    CString strStatus;
    strStatus.Format("Parsing lines: %%%d %s", static_cast<int>(m_dBytesRead / m_dTotalBytes * 100),
                     std::string(static_cast<size_t>(m_nDotCount), '.').c_str());
    ShowStatus(strStatus);
}

void CREGImportDelimitedString::ShowStatus(const CString& strText)
{
    if (m_pBusyDialog)
        m_pBusyDialog->SetStatusText(strText);
}
