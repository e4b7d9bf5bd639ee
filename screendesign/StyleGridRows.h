#pragma once
// The rows of the style page's grid over one CStyleData: the five categories and their rows in the order
// shown, each with its row id, caption, kind and the style field it edits; which rows are read-only; the
// offset groups' summaries; and the paths of image rows between the theme's folder and the author's files.

#include "screens/StyleData.h"

#include "platform/mfc/String.h"

#include <span>

class CStyleGridRows {
public:
    enum ERowKind { ROW_CATEGORY, ROW_BOOL, ROW_COLOR, ROW_FONT, ROW_IMAGE, ROW_SUMMARY, ROW_SPIN };
    enum ERowId {
        ROW_COLORS = 0,
        ROW_CUSTOM_COLORS = 1,
        ROW_FONTS = 17,
        ROW_CUSTOM_FONTS = 18,
        ROW_IMAGES = 24,
        ROW_TOP_BANNER_IMAGE = 25,
        ROW_SIDE_BANNER_IMAGE = 26,
        ROW_BODY_IMAGE = 27,
        ROW_SEPARATORS = 29,
        ROW_OFFSETS = 32,
        ROW_TOP_BANNER_OFFSETS = 33,
        ROW_SIDE_BANNER_OFFSETS = 38,
        ROW_NO_BANNER_OFFSETS = 43,
        ROW_COUNT = 50,
    };

    struct SRow {
        int nId;
        const char* pszCaption;
        ERowKind kind;
        int nParent;  // -1 for a category
    };

    /// The 50 rows, each after its parent, in the order the grid shows them.
    static std::span<const SRow> GetRows();
    static const SRow* FindRow(int nId);

    /// The field a row edits; null when the row is not of that kind.
    static BOOL* FlagOf(CStyleData& style, int nId);
    static COLORREF* ColorOf(CStyleData& style, int nId);
    static CVLFont* FontOf(CStyleData& style, int nId);
    static CString* ImageOf(CStyleData& style, int nId);
    static std::int32_t* NumberOf(CStyleData& style, int nId);
    /// The offset set of a summary row or of one of its four spin rows; null for other rows.
    static CStyleControlAreaOffsets* OffsetSetOf(CStyleData& style, int nId);
    /// The summary row of a spin row of an offset group; -1 for other rows.
    static int GetSummaryRowOf(int nId);

    /// Without the override every row is; with it the colour rows while custom colours are off, the font
    /// rows while custom fonts are off, and the summaries always.
    static bool IsReadOnly(int nId, bool bOverride, const CStyleData& style);
    /// "left, top, right, bottom".
    static CString FormatOffsets(const CStyleControlAreaOffsets& offsets);

    /// The override's rewrite of an image row: a bare file name that names no file in the program folder
    /// becomes that name in the theme's folder; a path, a name found there, an empty value or no theme
    /// folder keeps the value.
    static CString ResolveInThemeFolder(const CString& strImage, const CString& strProgramFolder,
                                        const CString& strThemeFolder);
    /// What an image row of a theme stores for a picked file: its name when it lies inside the theme's folder;
    /// the full path otherwise (bOutside says so).
    static CString ThemeImageValue(const CString& strPicked, const CString& strThemeFolder, bool& bOutside);
};
