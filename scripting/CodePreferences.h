#pragma once
// The code editor's settings as kept in the per-user file "_codeprefs.xml": options, colours, font
// styles, font, line numbering, undo depth, the ten recorded macros and the hot-key table. The macro and
// hot-key bytes are the editor control's own and are kept opaque. The editor fills this record from its
// control before loading (so that whatever the file lacks keeps the control's value) and applies it after.

#include "platform/mfc/String.h"
#include "platform/win32/LogFont.h"

#include <array>

enum CodeWindowProperty : int {
    CODE_PROP_COLORSYNTAX,
    CODE_PROP_HSPLITTER,
    CODE_PROP_VSPLITTER,
    CODE_PROP_HSCROLLBAR,
    CODE_PROP_VSCROLLBAR,
    CODE_PROP_WHOLEWORD,
    CODE_PROP_AUTOINDENTMODE,
    CODE_PROP_SMOOTHSCROLLING,
    CODE_PROP_LINETOOLTIPS,
    CODE_PROP_LEFTMARGIN,
    CODE_PROP_COLUMNSEL,
    CODE_PROP_DRAGDROP,
    CODE_PROP_CASESENSITIVE,
    CODE_PROP_PRESERVECASE,
    CODE_PROP_TABEXPAND,
    CODE_PROP_TABSIZE,
    CODE_PROP_NORMALIZECASE,
    CODE_PROP_SELBOUNDS,
    CODE_PROP_COUNT
};

enum CodePrefsLoadResult : int {
    CODE_PREFS_NO_FILE,  // first run: the editor sets up its first-run hot keys
    CODE_PREFS_NO_ROOT,  // nothing changed
    CODE_PREFS_LOADED,
};

/// The slots of the editor's colours, in their stored order: each element's text colour, then its background.
enum ECodeColor : int {
    CODE_COLOR_WINDOW_BACK,
    CODE_COLOR_LEFT_MARGIN_BACK,
    CODE_COLOR_BOOKMARK_TEXT,
    CODE_COLOR_BOOKMARK_BACK,
    CODE_COLOR_PLAIN_TEXT,
    CODE_COLOR_PLAIN_BACK,
    CODE_COLOR_NUMBER_TEXT,
    CODE_COLOR_NUMBER_BACK,
    CODE_COLOR_KEYWORD_TEXT,
    CODE_COLOR_KEYWORD_BACK,
    CODE_COLOR_OPERATOR_TEXT,
    CODE_COLOR_OPERATOR_BACK,
    CODE_COLOR_SCOPE_KEYWORD_TEXT,
    CODE_COLOR_SCOPE_KEYWORD_BACK,
    CODE_COLOR_COMMENT_TEXT,
    CODE_COLOR_COMMENT_BACK,
    CODE_COLOR_STRING_TEXT,
    CODE_COLOR_STRING_BACK,
    CODE_COLOR_TAG_TEXT_TEXT,
    CODE_COLOR_TAG_TEXT_BACK,
    CODE_COLOR_TAG_ENTITY_TEXT,
    CODE_COLOR_TAG_ENTITY_BACK,
    CODE_COLOR_TAG_ELEMENT_TEXT,
    CODE_COLOR_TAG_ELEMENT_BACK,
    CODE_COLOR_TAG_ATTRIBUTE_TEXT,
    CODE_COLOR_TAG_ATTRIBUTE_BACK,
    CODE_COLOR_LINE_NUMBER_TEXT,
    CODE_COLOR_LINE_NUMBER_BACK,
    CODE_COLOR_LINE_NUMBER_LINE,
    CODE_COLOR_LEFT_MARGIN_LINE,
    CODE_COLOR_HIGHLIGHTED_LINE,
    CODE_COLOR_COUNT
};

class CCodePreferences {
public:
    static constexpr int kColorCount = CODE_COLOR_COUNT;
    static constexpr int kFontStyleCount = 12;
    static constexpr int kMacroCount = 10;
    static constexpr int kMaxFaceNameLength = LF_FACESIZE - 1;

    CCodePreferences();

    /// The editor's font when nothing else is set: Courier New, 12 pixels.
    static LOGFONT GetDefaultFont();
    /// What the code editor control starts with before anything sets it up: its options, colours and
    /// styles, no line numbers, an unlimited undo (-1), no macros and its default hot keys.
    static CCodePreferences GetControlDefaults();

    /// Overlays what the file holds; a missing element leaves its value. A present "Font" element starts
    /// from the default font.
    [[nodiscard]] CodePrefsLoadResult LoadFile(const CString& strPath);
    /// Writes every setting (the font only when m_bHasFont); false when the file could not be written.
    [[nodiscard]] bool SaveFile(const CString& strPath) const;

    std::array<int, CODE_PROP_COUNT> m_Properties{};
    CString m_strLanguage = "LUA";
    /// Whether the file carries the language ("CODE_LANGUAGE"), read and written; a program whose editor
    /// has one language keeps it out.
    bool m_bWithLanguage = true;
    std::array<COLORREF, kColorCount> m_Colors{};
    std::array<BYTE, kFontStyleCount> m_FontStyles{};
    bool m_bHasFont = true;
    LOGFONT m_Font;
    int m_nLineNumbersEnabled = 0;
    int m_nLineNumbersStartAt = 1;
    DWORD m_nLineNumbersStyle = 0;
    int m_nUndoLimit = 0;
    std::array<CString, kMacroCount> m_Macros;  // the bytes of each recorded macro, "" for none
    CString m_HotKeys;  // the bytes of the whole hot-key table
    /// Set by LoadFile: false when the file has no "HotKeys", and the editor then restores the control's
    /// default hot keys and binds Ctrl+A to select all.
    bool m_bHotKeysInFile = false;
};
