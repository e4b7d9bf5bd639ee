#pragma once
// Columns between the program's text and the editor control's. The program counts a line's columns in
// code-page bytes (a tab is one column, as every other byte); the control holds the line as UTF-8, so a
// character beyond ASCII takes more of its bytes.

#include "platform/mfc/String.h"

#include <string>
#include <string_view>

class CControlTextColumns {
public:
    /// The control's offset in the line of a byte column of its code-page text; a column inside a
    /// double-byte character counts from that character's start, one past the end gives the line's end.
    static int ToControl(const CString& strLine, int nColumn);
    /// The byte column of a control offset in the UTF-8 line; an offset inside a character gives that
    /// character's column.
    static int FromControl(std::string_view utf8Line, int nOffset);
};
