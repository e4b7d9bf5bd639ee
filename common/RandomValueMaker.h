#pragma once
// Random texts from a pattern: "#" a digit, "*" an upper-case letter, "@" a lower-case letter, "?" a digit
// (three chances in ten) or an upper-case letter; every other character stays.

#include "platform/mfc/String.h"

class CRandomValueMaker {
public:
    /// Longest pattern taken; the rest is cut off.
    static constexpr int kMaxPattern = 249;

    virtual ~CRandomValueMaker() = default;

    CString MakeValue(const CString& strPattern);
    /// A number from nLow to nHigh, bounds included, every one equally likely; nLow when nHigh is below it.
    int RandomInRange(int nLow, int nHigh);
};
