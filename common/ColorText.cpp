#include "common/ColorText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

CString ColorToHexText(COLORREF color)
{
    CString strText;
    strText.Format("#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return strText;
}

COLORREF HexTextToColor(const CString& strText)
{
    CString strDigits(strText);
    strDigits.TrimLeft("# ");
    strDigits.TrimRight();
    const long long nRead = std::strtoll(strDigits, nullptr, 16);
    const auto v = static_cast<uint32_t>(static_cast<int32_t>(std::clamp<long long>(nRead, INT32_MIN, INT32_MAX)));
    return RGB(static_cast<BYTE>(v >> 16), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v));
}

CString ColorToRgbText(COLORREF color)
{
    CString strText;
    strText.Format("%i; %i; %i", GetRValue(color), GetGValue(color), GetBValue(color));
    return strText;
}

COLORREF RgbTextToColor(const CString& strText)
{
    BYTE parts[3] = {0, 0, 0};
    int nStart = 0;
    for (BYTE& part : parts) {
        if (nStart > strText.GetLength())
            break;
        const int nEnd = strText.Find(';', nStart);
        const CString strPart = nEnd < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nEnd - nStart);
        const int nValue = std::atoi(strPart);
        part = static_cast<BYTE>(nValue > 254 ? 255 : nValue);
        nStart = nEnd < 0 ? strText.GetLength() + 1 : nEnd + 1;
    }
    return RGB(parts[0], parts[1], parts[2]);
}
