/*
 * Turns a position within a range into percentage text.
 */
#include "settings/ProgressPercentText.h"

CString CProgressPercentText::Format(int nLower, int nUpper, int nPosition)
{
    // Widened before subtracting, so extreme bounds cannot overflow an int.
    const long long nRange = static_cast<long long>(nUpper) - nLower;
    const long long nPercent = nRange == 0 ? 0 : (static_cast<long long>(nPosition) - nLower) * 100 / nRange;
    CString strText;
    // Position 210 of 0 to 200 gives 105, shown as 5%.
    strText.Format("%d%c", static_cast<int>(nPercent == 100 ? 100 : nPercent % 100), '%');
    return strText;
}
