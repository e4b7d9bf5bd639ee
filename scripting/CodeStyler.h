#pragma once
// The colouring of a language definition: one style per byte of a line, and the state a line leaves for
// the next (inside a multi-line comment or not). Strings end at their line's end. The bytes are the
// control's own: only ASCII bytes mark tokens, so UTF-8 and code-page texts colour alike.

#include "platform/base/WinTypes.h"

#include <array>
#include <cstddef>

class CCodeLanguage;

/// The styles, numbered as the control's styles; each has its colours and font style in the settings.
enum ECodeStyle : BYTE {
    CODE_STYLE_PLAIN = 0,
    CODE_STYLE_NUMBER,
    CODE_STYLE_KEYWORD,
    CODE_STYLE_OPERATOR,
    CODE_STYLE_SCOPE_KEYWORD,
    CODE_STYLE_COMMENT,
    CODE_STYLE_STRING,
    CODE_STYLE_TAG_TEXT,
    CODE_STYLE_TAG_ENTITY,
    CODE_STYLE_TAG_ELEMENT,
    CODE_STYLE_TAG_ATTRIBUTE,
    CODE_STYLE_COUNT
};

/// What a line leaves for the next one.
enum ECodeLineState : int {
    CODE_LINE_NORMAL = 0,
    CODE_LINE_IN_COMMENT = 1,  // a multi-line comment is open
};

class CCodeStyler {
public:
    explicit CCodeStyler(const CCodeLanguage& language);

    /// Styles the bytes of one line (without its line break) into pStyles, starting in the state the line
    /// before left; returns the state this line leaves.
    int StyleLine(const char* pText, size_t nLength, int nStartState, BYTE* pStyles) const;

    /// The index of the style's foreground in the settings' 31 colours (its background follows it).
    static int GetColorIndex(int nStyle);
    /// The index of the style's byte in the settings' 12 font styles.
    static int GetFontStyleIndex(int nStyle);

private:
    size_t MatchAt(const char* pText, size_t nLength, size_t i, const char* pszMarker, size_t nMarker) const;
    size_t OperatorAt(const char* pText, size_t nLength, size_t i) const;
    size_t StringEnd(const char* pText, size_t nLength, size_t i) const;

    const CCodeLanguage& m_Language;
    // The bytes an operator or a keyword can begin with: most bytes of a text are neither.
    std::array<bool, 256> m_OperatorStart{};
    std::array<bool, 256> m_KeywordStart{};
};
