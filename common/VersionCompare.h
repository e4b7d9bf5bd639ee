#pragma once
// Ordering of dotted version texts such as "8.0.1.0", number by number.

#include <array>

/// Most numbers read from one version text; further parts are ignored.
constexpr int kMaxVersionNumbers = 200;

using CVersionNumbers = std::array<int, kMaxVersionNumbers>;

/// 1 when the first version is greater, -1 when the second is, 0 when they are equal.
int CompareVersionStrings(const char* pszFirst, const char* pszSecond);
/// Splits the text at every "." (a leading "V" or "v" skipped) into anNumbers, which the caller clears;
/// a part that is no number stays 0. Returns the number of parts read, at most kMaxVersionNumbers.
int ParseVersionNumbers(const char* pszVersion, CVersionNumbers& anNumbers);
/// True for one number part: a digit or sign first, then digits, at most one "." and not at the end.
bool IsVersionNumber(const char* pszText);
