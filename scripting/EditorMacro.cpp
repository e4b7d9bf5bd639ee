/*
 * Writes a recorded macro to a byte string and reads it back. The writer and the reader must name
 * the same fields in the same order and widths, so a change to one needs the same change in the
 * other and a new version number. Reading goes through a bounds-checked cursor into a separate
 * list, which replaces the steps only once the whole blob has been accepted.
 */
#include "scripting/EditorMacro.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'T', 'S', 'M', 'C'};
constexpr UINT kVersion = 1;
// Magic, version and step count, 4 bytes each.
constexpr size_t kHeaderSize = 12;
// Message, two parameters, text flag and text length: 25 bytes, the least that a step can take.
constexpr size_t kStepHeaderSize = 4 + 8 + 8 + 1 + 4;

// Appends the low nBytes bytes, lowest first: 258 in 4 bytes becomes 02 01 00 00.
void Put(std::string& out, ULONGLONG nValue, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        out += static_cast<char>((nValue >> (8 * i)) & 0xFF);
}

// Reads little-endian numbers off the blob, refusing to run past its end.
class CReader {
public:
    explicit CReader(const std::string& bytes) : m_Bytes(bytes) {}
    bool Get(ULONGLONG& nValue, int nBytes)
    {
        // m_nAt never passes the end, so the subtraction cannot wrap; adding a large length to
        // m_nAt could.
        if (m_Bytes.size() - m_nAt < static_cast<size_t>(nBytes))
            return false;
        nValue = 0;
        // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended over
        // the higher bits.
        for (int i = 0; i < nBytes; ++i)
            nValue |= ULONGLONG{static_cast<unsigned char>(m_Bytes[m_nAt++])} << (8 * i);
        return true;
    }
    bool GetText(size_t nLength, std::string& text)
    {
        if (m_Bytes.size() - m_nAt < nLength)
            return false;
        text = m_Bytes.substr(m_nAt, nLength);
        m_nAt += nLength;
        return true;
    }
    bool AtEnd() const { return m_nAt == m_Bytes.size(); }
    size_t Left() const { return m_Bytes.size() - m_nAt; }

private:
    // Only a reference: the bytes must outlive the reader.
    const std::string& m_Bytes;
    size_t m_nAt = 0;
};

}  // namespace

CString CEditorMacro::ToBytes() const
{
    if (m_Steps.empty())
        return CString();
    std::string out(kMagic, sizeof kMagic);
    Put(out, kVersion, 4);
    Put(out, m_Steps.size(), 4);
    for (const SStep& step : m_Steps) {
        Put(out, step.m_nMessage, 4);
        Put(out, step.m_wParam, 8);
        Put(out, static_cast<ULONGLONG>(step.m_lParam), 8);
        // The flag is stored besides the length so that a step with an empty text differs from one
        // without a text.
        Put(out, step.m_bHasText ? 1 : 0, 1);
        Put(out, step.m_strText.size(), 4);
        out += step.m_strText;
    }
    return CString(std::move(out));
}

bool CEditorMacro::FromBytes(const CString& strBytes)
{
    const std::string& bytes = strBytes.Str();
    // The counterpart of ToBytes, which writes an empty macro as no bytes.
    if (bytes.empty()) {
        m_Steps.clear();
        return true;
    }
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    CReader reader(bytes);
    ULONGLONG nValue = 0;
    ULONGLONG nCount = 0;
    std::string skipped;
    // The count is checked against the bytes left before any step is read: 60 bytes hold at most
    // 60 / 25 = 2 steps, so a count of 3 is refused.
    if (!reader.GetText(sizeof kMagic, skipped) || !reader.Get(nValue, 4) || nValue != kVersion ||
        !reader.Get(nCount, 4) || nCount > reader.Left() / kStepHeaderSize)
        return false;
    std::vector<SStep> steps;
    for (ULONGLONG i = 0; i < nCount; ++i) {
        SStep step;
        ULONGLONG nMessage = 0;
        ULONGLONG nLParam = 0;
        ULONGLONG nHasText = 0;
        ULONGLONG nLength = 0;
        if (!reader.Get(nMessage, 4) || !reader.Get(step.m_wParam, 8) || !reader.Get(nLParam, 8) ||
            !reader.Get(nHasText, 1) || nHasText > 1 || !reader.Get(nLength, 4) ||
            !reader.GetText(static_cast<size_t>(nLength), step.m_strText))
            return false;
        step.m_nMessage = static_cast<UINT>(nMessage);
        step.m_lParam = static_cast<LONGLONG>(nLParam);
        step.m_bHasText = nHasText != 0;
        steps.push_back(std::move(step));
    }
    // Bytes left over after the last step make the blob invalid.
    if (!reader.AtEnd())
        return false;
    m_Steps = std::move(steps);
    return true;
}
