#pragma once
// The percentage text of the progress dialog: (position - lower) x 100 / (upper - lower) in whole numbers
// and a percent sign; exactly 100 shows as 100, any other value modulo 100. An empty range shows 0%.

#include "platform/mfc/String.h"

class CProgressPercentText {
public:
    static CString Format(int nLower, int nUpper, int nPosition);
};
