/*
 * Expands a span's day, hour, minute and second parts into text, one format character at a time.
 */
#include "platform/mfc/TimeSpan.h"

CString CTimeSpan::Format(LPCTSTR pszFormat) const
{
    CString str;
    for (const char* p = pszFormat ? pszFormat : ""; *p; ++p) {
        // A '%' that ends the string has no letter after it and is copied as it stands. With 3661
        // seconds, "%H:%M%" gives "01:01%".
        if (*p != '%' || !p[1]) {
            str += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            str.AppendFormat("%lld", static_cast<long long>(GetDays()));
            break;
        case 'H':
            str.AppendFormat("%02d", GetHours());
            break;
        case 'M':
            str.AppendFormat("%02d", GetMinutes());
            break;
        case 'S':
            str.AppendFormat("%02d", GetSeconds());
            break;
        default:
            str += *p;
            break;  // "%%" and unknown letters give the character
        }
    }
    return str;
}
