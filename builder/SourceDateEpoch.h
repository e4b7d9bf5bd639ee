#pragma once
// The build time a reproducible build stands for: SOURCE_DATE_EPOCH, seconds since 1970-01-01 00:00 UTC,
// when the environment sets it.

#include "platform/mfc/String.h"

enum class ESourceDateEpoch { NotSet, Valid, Invalid };

/// Reads SOURCE_DATE_EPOCH: Valid with the seconds in nTime when it is a whole decimal number (no sign,
/// nothing else), Invalid with the text in strValue when it is set to anything else.
ESourceDateEpoch ReadSourceDateEpoch(LONGLONG& nTime, CString& strValue);
