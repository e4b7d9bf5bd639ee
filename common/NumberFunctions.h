#pragma once
// Numbers with thousands separators ("1,234,567") and byte sizes ("12 K", "3.4 MB").

#include "platform/mfc/String.h"

CString FormatNumberGroupedUnsigned(DWORD nValue);
/// Rounded to a whole number; a minus sign stays in front of the groups ("-123,456").
CString FormatNumberGroupedReal(double dValue);
CString FormatNumberGrouped(double dValue);
CString FormatNumberGrouped64(ULONGLONG nValue);
/// Up to 1023 bytes "1 K"; below 1 MB whole kilobytes ("1023 K"); below 99 MB megabytes with one
/// truncated tenth ("98.9 MB"); from 99 MB whole megabytes ("99 MB").
CString FormatByteSize(ULONGLONG nBytes);
