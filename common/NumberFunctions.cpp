#include "common/NumberFunctions.h"

#include <cinttypes>

namespace {

constexpr ULONGLONG kKilobyte = 1024;
constexpr ULONGLONG kMegabyte = 1048576;
constexpr ULONGLONG kTenthsLimit = 99 * kMegabyte;

// Groups the digits by threes from the right; the sign is not a digit and never gets a comma after it.
CString GroupThousands(const CString& strNumber)
{
    const bool bSign = !strNumber.IsEmpty() && (strNumber[0] == '-' || strNumber[0] == '+');
    CString strDigits = bSign ? strNumber.Mid(1) : strNumber;
    CString strResult;
    while (strDigits.GetLength() > 3) {
        strResult = "," + strDigits.Right(3) + strResult;
        strDigits.Truncate(strDigits.GetLength() - 3);
    }
    strResult = strDigits + strResult;
    return bSign ? strNumber.Left(1) + strResult : strResult;
}

}  // namespace

CString FormatNumberGroupedUnsigned(DWORD nValue)
{
    CString str;
    str.Format("%" PRIu32, nValue);
    return GroupThousands(str);
}

CString FormatNumberGroupedReal(double dValue)
{
    CString str;
    str.Format("%.0f", dValue);
    return GroupThousands(str);
}

CString FormatNumberGrouped(double dValue)
{
    return FormatNumberGroupedReal(dValue);
}

CString FormatNumberGrouped64(ULONGLONG nValue)
{
    CString str;
    str.Format("%" PRIu64, nValue);
    return GroupThousands(str);
}

CString FormatByteSize(ULONGLONG nBytes)
{
    CString str;
    if (nBytes < kKilobyte)
        str = "1 K";
    else if (nBytes < kMegabyte)
        str.Format("%" PRIu64 " K", nBytes / kKilobyte);
    else if (nBytes < kTenthsLimit)
        str.Format("%" PRIu64 ".%" PRIu64 " MB", nBytes / kMegabyte, (nBytes % kMegabyte) * 10 / kMegabyte);
    else
        str.Format("%" PRIu64 " MB", nBytes / kMegabyte);
    return str;
}
