#pragma once
// Typed or pasted text that the process code page cannot hold is never kept as "?" without a word: the
// field is named with the characters it cannot keep, and it stays open until they are changed. The
// characters are given by their numbers, since the box's own text is in the code page too.

#include "platform/mfc/String.h"

#include <vector>

class CUnheldText {
public:
    /// The most characters a box names; the rest are counted.
    static constexpr size_t kNamedCharacters = 8;
    static constexpr const char* kCaption = "Data Validation Error";

    /// The box's text for the field and its unheld characters.
    static CString Message(const CString& strField, const std::vector<char32_t>& unheld);
    /// Shows that box (warning icon) through the user interface.
    static void Report(const CString& strField, const std::vector<char32_t>& unheld);
};
