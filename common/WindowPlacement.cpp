/*
 * Turns a window placement into a fixed block of bytes and back, and works out window rectangles.
 * ToBytes and FromBytes share one field order: the writer follows it in its value list, the reader
 * through the field indexes, so the two must change together. The rectangle functions work from
 * their arguments alone and leave the stored placement untouched.
 */
#include "common/WindowPlacement.h"

#include <algorithm>

namespace {

// The record's 32-bit fields by index, in their stored order.
enum ERecordField : size_t {
    FIELD_LENGTH,
    FIELD_FLAGS,
    FIELD_SHOW_CMD,
    FIELD_MIN_X,
    FIELD_MIN_Y,
    FIELD_MAX_X,
    FIELD_MAX_Y,
    FIELD_NORMAL_LEFT,
    FIELD_NORMAL_TOP,
    FIELD_NORMAL_RIGHT,
    FIELD_NORMAL_BOTTOM,
    FIELD_COUNT
};
constexpr size_t kFieldSize = 4;
// Eleven fields of four bytes make 44; a field added without a new record size stops the build.
static_assert(FIELD_COUNT * kFieldSize == CWindowPlacement::kRecordSize, "the fields fill the record");

void PutDword(std::vector<BYTE>& data, LONG nValue)
{
    // Unsigned, so the shifts move plain bits: -1 is stored as FF FF FF FF and 44 as 2C 00 00 00.
    const auto n = static_cast<DWORD>(nValue);
    for (int nShift = 0; nShift < 32; nShift += 8)
        data.push_back(static_cast<BYTE>(n >> nShift));
}

LONG GetField(const std::vector<BYTE>& data, ERecordField nField)
{
    const size_t nOffset = nField * kFieldSize;
    DWORD n = 0;
    // Runs from the highest byte down, so the byte at the lowest offset ends in the low bits.
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | data[nOffset + static_cast<size_t>(i)];
    return static_cast<LONG>(n);
}

}  // namespace

std::vector<BYTE> CWindowPlacement::ToBytes() const
{
    std::vector<BYTE> data;
    data.reserve(kRecordSize);
    for (LONG nValue :
         {static_cast<LONG>(kRecordSize), static_cast<LONG>(m_nFlags), static_cast<LONG>(m_nShowCmd), m_ptMinPosition.x,
          m_ptMinPosition.y, m_ptMaxPosition.x, m_ptMaxPosition.y, m_rcNormalPosition.left, m_rcNormalPosition.top,
          m_rcNormalPosition.right, m_rcNormalPosition.bottom})
        PutDword(data, nValue);
    return data;
}

bool CWindowPlacement::FromBytes(const std::vector<BYTE>& data)
{
    // GetField indexes without a bounds check, so the size must be settled first.
    if (data.size() != kRecordSize)
        return false;
    m_nFlags = static_cast<UINT>(GetField(data, FIELD_FLAGS));
    m_nShowCmd = static_cast<UINT>(GetField(data, FIELD_SHOW_CMD));
    m_ptMinPosition = CPoint(GetField(data, FIELD_MIN_X), GetField(data, FIELD_MIN_Y));
    m_ptMaxPosition = CPoint(GetField(data, FIELD_MAX_X), GetField(data, FIELD_MAX_Y));
    m_rcNormalPosition = CRect(GetField(data, FIELD_NORMAL_LEFT), GetField(data, FIELD_NORMAL_TOP),
                               GetField(data, FIELD_NORMAL_RIGHT), GetField(data, FIELD_NORMAL_BOTTOM));
    return true;
}

CRect CWindowPlacement::InitialRect(int nWantedWidth, int nWantedHeight, const CSize& current, const CSize& screen)
{
    const int nWidth = std::min(nWantedWidth == -1 ? current.cx : nWantedWidth, screen.cx);
    const int nHeight = std::min(nWantedHeight == -1 ? current.cy : nWantedHeight, screen.cy);
    // A width of 800 on a screen of 1920 starts at 560; as the size is already cut, the margin is
    // not negative.
    const int x = (screen.cx - nWidth) / 2;
    const int y = (screen.cy - nHeight) / 2;
    return CRect(x, y, x + nWidth, y + nHeight);
}

CRect CWindowPlacement::KeepOnScreen(const CRect& rect, const CRect& workArea)
{
    // The comparisons are strict: a window that merely touches an edge counts as outside.
    const bool bOverlaps = rect.left < workArea.right && rect.right > workArea.left && rect.top < workArea.bottom &&
        rect.bottom > workArea.top;
    if (bOverlaps || workArea.IsRectEmpty())
        return rect;
    // The cut keeps each upper bound below from falling under its lower one, which std::clamp
    // requires. With a work area from 0 to 1920, a window from 2000 to 2800 moves to 1120.
    const int nWidth = std::min(rect.Width(), workArea.Width());
    const int nHeight = std::min(rect.Height(), workArea.Height());
    const int x = std::clamp(static_cast<int>(rect.left), static_cast<int>(workArea.left),
                             static_cast<int>(workArea.right) - nWidth);
    const int y = std::clamp(static_cast<int>(rect.top), static_cast<int>(workArea.top),
                             static_cast<int>(workArea.bottom) - nHeight);
    return CRect(x, y, x + nWidth, y + nHeight);
}
