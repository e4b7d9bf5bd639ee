#include "common/WindowPlacement.h"

#include <algorithm>

namespace {

void PutDword(std::vector<BYTE>& data, LONG nValue)
{
    const auto n = static_cast<DWORD>(nValue);
    for (int nShift = 0; nShift < 32; nShift += 8)
        data.push_back(static_cast<BYTE>(n >> nShift));
}

LONG GetDword(const std::vector<BYTE>& data, size_t nOffset)
{
    DWORD n = 0;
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
    if (data.size() != kRecordSize)
        return false;
    m_nFlags = static_cast<UINT>(GetDword(data, 4));
    m_nShowCmd = static_cast<UINT>(GetDword(data, 8));
    m_ptMinPosition = CPoint(GetDword(data, 12), GetDword(data, 16));
    m_ptMaxPosition = CPoint(GetDword(data, 20), GetDword(data, 24));
    m_rcNormalPosition = CRect(GetDword(data, 28), GetDword(data, 32), GetDword(data, 36), GetDword(data, 40));
    return true;
}

CRect CWindowPlacement::InitialRect(int nWantedWidth, int nWantedHeight, const CSize& current, const CSize& screen)
{
    const int nWidth = std::min(nWantedWidth == -1 ? current.cx : nWantedWidth, screen.cx);
    const int nHeight = std::min(nWantedHeight == -1 ? current.cy : nWantedHeight, screen.cy);
    const int x = (screen.cx - nWidth) / 2;
    const int y = (screen.cy - nHeight) / 2;
    return CRect(x, y, x + nWidth, y + nHeight);
}

CRect CWindowPlacement::KeepOnScreen(const CRect& rect, const CRect& workArea)
{
    const bool bOverlaps = rect.left < workArea.right && rect.right > workArea.left && rect.top < workArea.bottom &&
        rect.bottom > workArea.top;
    if (bOverlaps || workArea.IsRectEmpty())
        return rect;
    const int nWidth = std::min(rect.Width(), workArea.Width());
    const int nHeight = std::min(rect.Height(), workArea.Height());
    const int x = std::clamp(static_cast<int>(rect.left), static_cast<int>(workArea.left),
                             static_cast<int>(workArea.right) - nWidth);
    const int y = std::clamp(static_cast<int>(rect.top), static_cast<int>(workArea.top),
                             static_cast<int>(workArea.bottom) - nHeight);
    return CRect(x, y, x + nWidth, y + nHeight);
}
