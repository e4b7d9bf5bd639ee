/*
 * Carries the editor's settings between the record and an XML file whose root holds one child
 * element per group. Name tables drive both directions: the position of a name in its table is the
 * slot of its value in the record's array. SaveFile builds the whole document in memory and writes
 * it as its last step. LoadFile overlays the record it is called on, so the caller has to fill
 * that record first. Macros and hot keys travel as Base64 text with their byte count beside it.
 */
#include "scripting/CodePreferences.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "scripting/HotKeyTable.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kRoot = "CodePreferences";
constexpr const char* kBuffSize = "BuffSize";

// Parallel to CodeWindowProperty: "TABSIZE" stands at 15, the value of CODE_PROP_TABSIZE. A new
// property needs its name at the same position here and its value in GetControlDefaults().
constexpr std::array<const char*, CODE_PROP_COUNT> kPropertyNames = {
    "COLORSYNTAX",    "HSPLITTER",       "VSPLITTER",    "HSCROLLBAR", "VSCROLLBAR",    "WHOLEWORD",
    "AUTOINDENTMODE", "SMOOTHSCROLLING", "LINETOOLTIPS", "LEFTMARGIN", "COLUMNSEL",     "DRAGDROP",
    "CASESENSITIVE",  "PRESERVECASE",    "TABEXPAND",    "TABSIZE",    "NORMALIZECASE", "SELBOUNDS"};

// Parallel to ECodeColor. The strings are the element names in saved files, so a changed spelling
// would make LoadFile pass over the colours already stored under the old one.
constexpr std::array<const char*, CCodePreferences::kColorCount> kColorNames = {
    "WindowBackground",           "LeftMarginBackground",       "BookmarkForeground",       "BookmarkBackground",
    "PlainTextForeground",        "PlainTextBackground",        "NumericLiteralForeground", "NumericLiteralBackground",
    "KeywordForeground",          "KeywordBackground",          "OperatorForeground",       "OperatorBackground",
    "ScopeKeywordForeground",     "ScopeKeywordBackground",     "CommentForeground",        "CommentBackground",
    "StringForeground",           "StringBackground",           "PlainTagTextForeground",   "PlainTagTextBackground",
    "TagEntityForeground",        "TagEntityBackground",        "TagElementNameForeground", "TagElementNameBackground",
    "TagAttributeNameForeground", "TagAttributeNameBackground", "LineNumberForeground",     "LineNumberBackground",
    "LineNumberSeparateLine",     "LeftMarginSeparateLine",     "LighlightedLine"};

// The number style comes before plain text here, unlike in ECodeStyle; the code styler's font
// style table makes up for the difference, so both have to change together.
constexpr std::array<const char*, CCodePreferences::kFontStyleCount> kFontStyleNames = {
    "NumericLiteral", "PlainText", "Keyword",   "Operator",       "ScopeKeyword",     "Comment",
    "String",         "TagText",   "TagEntity", "TagElementName", "TagAttributeName", "LineNumber"};

// The LOGFONT's number fields, in their order in the file.
struct SFontField {
    const char* pszName;
    // Exactly one of the two member pointers is set in each row; the loops test pLong and take
    // pByte otherwise.
    LONG LOGFONT::*pLong;
    BYTE LOGFONT::*pByte;
};

// The face name is a character array and fits neither pointer type, so saving and loading handle
// it after this table.
constexpr std::array<SFontField, 13> kFontFields = {{
    {"lfHeight", &LOGFONT::lfHeight, nullptr},
    {"lfWidth", &LOGFONT::lfWidth, nullptr},
    {"lfEscapement", &LOGFONT::lfEscapement, nullptr},
    {"lfOrientation", &LOGFONT::lfOrientation, nullptr},
    {"lfWeight", &LOGFONT::lfWeight, nullptr},
    {"lfItalic", nullptr, &LOGFONT::lfItalic},
    {"lfUnderline", nullptr, &LOGFONT::lfUnderline},
    {"lfStrikeOut", nullptr, &LOGFONT::lfStrikeOut},
    {"lfCharSet", nullptr, &LOGFONT::lfCharSet},
    {"lfOutPrecision", nullptr, &LOGFONT::lfOutPrecision},
    {"lfClipPrecision", nullptr, &LOGFONT::lfClipPrecision},
    {"lfQuality", nullptr, &LOGFONT::lfQuality},
    {"lfPitchAndFamily", nullptr, &LOGFONT::lfPitchAndFamily},
}};

CString MacroName(int nIndex)
{
    // Callers pass 0 to kMacroCount - 1, so the names run from "Macro0" to "Macro9" and fit with
    // room to spare.
    char szName[16];
    std::snprintf(szName, sizeof szName, "Macro%d", nIndex);
    return CString(szName);
}

void SetFaceName(LOGFONT& font, const CString& strFace)
{
    // strncpy adds no terminator when it reaches its limit. Clearing the array first and copying
    // at most LF_FACESIZE - 1 bytes leaves the last byte zero, so a longer name is cut but still
    // terminated.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, strFace, CCodePreferences::kMaxFaceNameLength);
}

// The blob with its "BuffSize" attribute.
bool AddBlob(CXMLDocument& doc, const char* pszName, const CString& strBytes)
{
    // The attribute goes on the element just added, so the child position may be read only after
    // the add has succeeded. Empty bytes are written with a "BuffSize" of 0, which ReadBlob
    // answers with false.
    return XmlAddBase64Elem(doc, pszName, strBytes) &&
        doc.SetAttributeIntAt(doc.GetChildPos(), kBuffSize, strBytes.GetLength());
}

// The decoded bytes, no more than "BuffSize" claims and never more than the text holds; false (bytes
// untouched) when the element is missing or claims no bytes.
bool ReadBlob(CXMLDocument& doc, const char* pszName, CString& strBytes)
{
    CString strDecoded;
    if (!XmlReadBase64Elem(doc, pszName, strDecoded))
        return false;
    const int nClaimed = XmlTextToInt(doc.GetChildAttribute(kBuffSize));
    if (nClaimed <= 0)
        return false;
    // With 120 decoded bytes, a "BuffSize" of 100 keeps the first 100, and one of 200 keeps all
    // 120.
    strBytes = nClaimed < strDecoded.GetLength() ? strDecoded.Left(nClaimed) : strDecoded;
    return true;
}

}  // namespace

CCodePreferences::CCodePreferences() : m_Font(GetDefaultFont()) {}

LOGFONT CCodePreferences::GetDefaultFont()
{
    // Value-initialised, so the fields not set below, such as lfItalic and lfCharSet, are zero.
    LOGFONT font{};
    // A negative height asks for the character height; a positive one would mean the cell height,
    // which includes the internal leading, and give smaller letters.
    font.lfHeight = -12;
    font.lfWeight = 400;
    font.lfOutPrecision = 2;
    font.lfClipPrecision = 3;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 0x31;
    SetFaceName(font, "Courier New");
    return font;
}

CCodePreferences CCodePreferences::GetControlDefaults()
{
    CCodePreferences prefs;
    // Positional, in the order of CodeWindowProperty: the 4 is the tab size at index 15. An
    // enumerator inserted in the middle shifts the meaning of the values after it.
    prefs.m_Properties = {1, 1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 4, 0, 0};
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    std::array<COLORREF, kColorCount>& colors = prefs.m_Colors;
    colors[CODE_COLOR_WINDOW_BACK] = kWhite;
    colors[CODE_COLOR_LEFT_MARGIN_BACK] = RGB(240, 240, 240);
    colors[CODE_COLOR_BOOKMARK_TEXT] = kBlack;
    colors[CODE_COLOR_BOOKMARK_BACK] = RGB(0, 255, 255);
    colors[CODE_COLOR_PLAIN_TEXT] = kBlack;
    colors[CODE_COLOR_PLAIN_BACK] = kWhite;
    colors[CODE_COLOR_NUMBER_TEXT] = RGB(0, 128, 128);
    colors[CODE_COLOR_NUMBER_BACK] = kWhite;
    colors[CODE_COLOR_KEYWORD_TEXT] = RGB(0, 0, 255);
    colors[CODE_COLOR_KEYWORD_BACK] = kWhite;
    colors[CODE_COLOR_OPERATOR_TEXT] = RGB(128, 0, 0);
    colors[CODE_COLOR_OPERATOR_BACK] = kWhite;
    colors[CODE_COLOR_SCOPE_KEYWORD_TEXT] = RGB(0, 0, 128);
    colors[CODE_COLOR_SCOPE_KEYWORD_BACK] = kWhite;
    colors[CODE_COLOR_COMMENT_TEXT] = RGB(0, 128, 0);
    colors[CODE_COLOR_COMMENT_BACK] = kWhite;
    colors[CODE_COLOR_STRING_TEXT] = RGB(128, 0, 128);
    colors[CODE_COLOR_STRING_BACK] = kWhite;
    colors[CODE_COLOR_TAG_TEXT_TEXT] = kBlack;
    colors[CODE_COLOR_TAG_TEXT_BACK] = kWhite;
    colors[CODE_COLOR_TAG_ENTITY_TEXT] = RGB(128, 0, 0);
    colors[CODE_COLOR_TAG_ENTITY_BACK] = kWhite;
    colors[CODE_COLOR_TAG_ELEMENT_TEXT] = RGB(0, 0, 128);
    colors[CODE_COLOR_TAG_ELEMENT_BACK] = kWhite;
    colors[CODE_COLOR_TAG_ATTRIBUTE_TEXT] = RGB(255, 0, 0);
    colors[CODE_COLOR_TAG_ATTRIBUTE_BACK] = kWhite;
    colors[CODE_COLOR_LINE_NUMBER_TEXT] = RGB(0, 128, 128);
    colors[CODE_COLOR_LINE_NUMBER_BACK] = kWhite;
    colors[CODE_COLOR_LINE_NUMBER_LINE] = RGB(128, 128, 128);
    colors[CODE_COLOR_LEFT_MARGIN_LINE] = RGB(128, 128, 128);
    colors[CODE_COLOR_HIGHLIGHTED_LINE] = RGB(255, 255, 192);
    prefs.m_nLineNumbersEnabled = 0;
    prefs.m_nLineNumbersStartAt = 1;
    prefs.m_nLineNumbersStyle = 0;
    // Differs from a newly constructed record, whose undo limit is 0. The font styles and macros
    // are not set here and keep their zero and empty starting values.
    prefs.m_nUndoLimit = -1;
    prefs.m_HotKeys = CHotKeyTable().ToBytes();
    return prefs;
}

bool CCodePreferences::SaveFile(const CString& strPath) const
{
    CXMLDocument doc;
    if (!doc.InsertElement(kRoot))
        return false;
    // Each group is left only when it was entered. A missing leave would nest the next group
    // inside this one, where LoadFile, which looks for the groups directly under the root, would
    // not find it.
    if (XmlAddAndEnterElem(doc, "WindowProperties")) {
        for (size_t i = 0; i < kPropertyNames.size(); ++i)
            XmlAddIntElem(doc, kPropertyNames[i], m_Properties[i]);
        if (m_bWithLanguage)
            XmlAddStringElem(doc, "CODE_LANGUAGE", m_strLanguage);
        XmlLeaveElem(doc);
    }
    if (XmlAddAndEnterElem(doc, "ColorInfo")) {
        for (size_t i = 0; i < kColorNames.size(); ++i)
            XmlAddUIntElem(doc, kColorNames[i], m_Colors[i]);
        XmlLeaveElem(doc);
    }
    if (XmlAddAndEnterElem(doc, "FontStyleInfo")) {
        for (size_t i = 0; i < kFontStyleNames.size(); ++i)
            XmlAddByteElem(doc, kFontStyleNames[i], m_FontStyles[i]);
        XmlLeaveElem(doc);
    }
    // The flag is tested first so that no empty "Font" element appears: LoadFile takes the mere
    // presence of one as a reason to reset the font.
    if (m_bHasFont && XmlAddAndEnterElem(doc, "Font")) {
        for (const SFontField& field : kFontFields) {
            if (field.pLong)
                XmlAddLongElem(doc, field.pszName, m_Font.*field.pLong);
            else
                XmlAddByteElem(doc, field.pszName, m_Font.*field.pByte);
        }
        // strnlen stops at the array's size, so a face name that fills the array without a
        // terminator is not read past its end.
        XmlAddStringElem(doc, "lfFaceName",
                         CString(m_Font.lfFaceName, static_cast<int>(strnlen(m_Font.lfFaceName, LF_FACESIZE))));
        XmlLeaveElem(doc);
    }
    if (XmlAddAndEnterElem(doc, "LineNumbering")) {
        XmlAddIntElem(doc, "Enabled", m_nLineNumbersEnabled);
        XmlAddIntElem(doc, "StartAt", m_nLineNumbersStartAt);
        XmlAddUIntElem(doc, "Style", m_nLineNumbersStyle);
        XmlLeaveElem(doc);
    }
    if (XmlAddAndEnterElem(doc, "UndoLevels")) {
        XmlAddIntElem(doc, "UndoLimit", m_nUndoLimit);
        XmlLeaveElem(doc);
    }
    bool bBlobs = true;
    if (XmlAddAndEnterElem(doc, "Macros")) {
        // AddBlob stands before the && so that it still runs for the remaining macros after one
        // has failed; the failure stays in bBlobs.
        for (int i = 0; i < kMacroCount; ++i)
            bBlobs = AddBlob(doc, MacroName(i), m_Macros[static_cast<size_t>(i)]) && bBlobs;
        XmlLeaveElem(doc);
    }
    if (XmlAddAndEnterElem(doc, "HotKeys")) {
        bBlobs = AddBlob(doc, "HOTKEYS", m_HotKeys) && bBlobs;
        XmlLeaveElem(doc);
    }
    // A failed macro or hot-key blob keeps the document from being written at all, so a file
    // already at that path stays as it was.
    return bBlobs && doc.SaveFile(strPath);
}

CodePrefsLoadResult CCodePreferences::LoadFile(const CString& strPath)
{
    CXMLDocument doc;
    if (!doc.LoadFile(strPath))
        return CODE_PREFS_NO_FILE;
    // Both early returns come before the first assignment to a member, so the record keeps what
    // the caller put in it, m_bHotKeysInFile included.
    doc.ResetPosition();
    if (!doc.FindNextElement(kRoot))
        return CODE_PREFS_NO_ROOT;
    if (XmlEnterChildElem(doc, "WindowProperties")) {
        for (size_t i = 0; i < kPropertyNames.size(); ++i)
            XmlReadIntElem(doc, kPropertyNames[i], m_Properties[i]);
        if (m_bWithLanguage)
            XmlReadStringElem(doc, "CODE_LANGUAGE", m_strLanguage);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "ColorInfo")) {
        for (size_t i = 0; i < kColorNames.size(); ++i)
            XmlReadUIntElem(doc, kColorNames[i], m_Colors[i]);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "FontStyleInfo")) {
        for (size_t i = 0; i < kFontStyleNames.size(); ++i)
            XmlReadByteElem(doc, kFontStyleNames[i], m_FontStyles[i]);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "Font")) {
        // Fields the element lacks therefore take the default font's values and not the caller's:
        // an element with only an lfHeight of -16 gives Courier New at weight 400 and that height.
        m_Font = GetDefaultFont();
        m_bHasFont = true;
        for (const SFontField& field : kFontFields) {
            if (field.pLong)
                XmlReadLongElem(doc, field.pszName, m_Font.*field.pLong);
            else
                XmlReadByteElem(doc, field.pszName, m_Font.*field.pByte);
        }
        // The name is read into a string first because lfFaceName is a fixed array; without an
        // "lfFaceName" element the default face set above stays.
        CString strFace;
        if (XmlReadStringElem(doc, "lfFaceName", strFace))
            SetFaceName(m_Font, strFace);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "LineNumbering")) {
        XmlReadIntElem(doc, "Enabled", m_nLineNumbersEnabled);
        XmlReadIntElem(doc, "StartAt", m_nLineNumbersStartAt);
        XmlReadUIntElem(doc, "Style", m_nLineNumbersStyle);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "UndoLevels")) {
        XmlReadIntElem(doc, "UndoLimit", m_nUndoLimit);
        XmlLeaveElem(doc);
    }
    if (XmlEnterChildElem(doc, "Macros")) {
        // The result is ignored on purpose of the overlay: a macro that is missing or claims no
        // bytes leaves the slot as the caller filled it.
        for (int i = 0; i < kMacroCount; ++i)
            ReadBlob(doc, MacroName(i), m_Macros[static_cast<size_t>(i)]);
        XmlLeaveElem(doc);
    }
    // The flag follows the presence of the group, not the success of the blob. With a "HotKeys"
    // group but no usable "HOTKEYS" bytes it is true and m_HotKeys keeps the caller's table.
    m_bHotKeysInFile = XmlEnterChildElem(doc, "HotKeys");
    if (m_bHotKeysInFile) {
        ReadBlob(doc, "HOTKEYS", m_HotKeys);
        XmlLeaveElem(doc);
    }
    return CODE_PREFS_LOADED;
}
