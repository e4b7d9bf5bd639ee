#pragma once
// The range of a numeric grid row with a spin button: in force unless its minimum and maximum are both 0,
// and then every new number is brought into it (the spin button stops at its ends).

#include "platform/mfc/String.h"

class CSpinNumberRange {
public:
    CSpinNumberRange() = default;
    CSpinNumberRange(int nMin, int nMax) : m_nMin(nMin), m_nMax(nMax) {}

    bool IsInForce() const { return m_nMin != 0 || m_nMax != 0; }
    /// The number itself without a range; else the nearer end when it lies outside.
    int Clamp(int nNumber) const;
    /// The number a text gives: its leading whole number (blanks and a sign allowed), 0 without one; clamped.
    int FromText(const CString& strText) const;

private:
    int m_nMin = 0;
    int m_nMax = 0;
};
