#pragma once
// Geometry shared by the screen kinds' layouts.

#include "platform/mfc/Rect.h"
#include "platform/mfc/String.h"

#include <vector>

class CTSYCtrlBase;
class CTSYCtrlStaticText;
class CTSYScreenBase;
class CVLFont;
class ICanvas;

/// The top and bottom instructions of a kind, mnemonic processing off; FALSE when either is missing.
BOOL FindKindTextPair(const CTSYScreenBase& screen, int nTopID, int nBottomID, CTSYCtrlStaticText*& pTop,
                      CTSYCtrlStaticText*& pBottom);

/// The height of the text word-wrapped into the rectangle's width; 0 when nothing can be measured.
int MeasureKindText(ICanvas* pCanvas, const CVLFont& font, const CString& strText, const CRect& rect);

/// Shortens two text heights one pixel at a time until they add up to at most nLimit: the taller loses a
/// pixel, both when they are equal. Heights never go below 0.
void ShrinkTextPair(int& nFirst, int& nSecond, int nLimit);

/// The top and bottom instructions and the block between them (list box, scrolling text): the texts as
/// high as they are measured, shortened so that the block keeps half of the area plus the two 5-pixel gaps.
struct SKindTextPairLayout {
    CRect rcTop;
    CRect rcBlock;
    CRect rcBottom;
};
SKindTextPairLayout LayoutTextPair(const CRect& rcArea, int nTopHeight, int nBottomHeight);
/// The top and bottom instructions get their texts and are placed in the control area as LayoutTextPair
/// says, the block between them.
void PlaceKindTextPair(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& top, CTSYCtrlStaticText& bottom,
                       CTSYCtrlBase& block);

/// The screens of numbered choices in columns (radio buttons, check boxes): the top instructions, the
/// choices in 1 to 4 columns filled row by row or column by column, and the bottom instructions.
struct SKindColumns {
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    /// The controls of the used slots in slot order; null where a slot's control does not exist.
    std::vector<CTSYCtrlBase*> items;
    int nCols = 1;  // 1 to 4
    BOOL bRowByRow = TRUE;  // else column by column
};

/// Places the texts and the choices in the screen's control area. A placed choice whose bottom lies below
/// the area, and a used one the placement does not reach, become invisible; then the bottom text is hidden.
/// Returns, per item, whether it was placed (the caller limits the width of those to their rectangle).
std::vector<bool> LayoutKindColumns(CTSYScreenBase& screen, ICanvas* pCanvas, const SKindColumns& columns);

/// The placed choices, of the class TChoice, keep to the width of their rectangle.
template <typename TChoice>
void LimitPlacedChoiceWidths(const SKindColumns& columns, const std::vector<bool>& placed)
{
    for (size_t i = 0; i < columns.items.size(); ++i) {
        if (!placed[i])
            continue;
        auto* pChoice = static_cast<TChoice*>(columns.items[i]);
        pChoice->m_bWidthLimit = TRUE;
        pChoice->m_nWidthLimit = pChoice->m_Rect.Width();
    }
}

/// Rows of items stacked under the top instructions (combo boxes, push buttons), 10 pixels apart. The top
/// text gives up height so that the rows fit when they can; the bottom text stands at the bottom of the
/// control area, below the last row, and is hidden when a row does not fit.
struct SKindRows {
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pBottom = nullptr;
    std::vector<int> heights;  // of each row, in order
};

/// Finds the two texts of the rows and gives them their messages; FALSE when either is missing.
BOOL FindKindRowTexts(CTSYScreenBase& screen, SKindRows& rows);

/// Places the two texts; returns the top of each row. A row whose bottom lies below the control area does
/// not fit; the caller hides its controls.
std::vector<int> LayoutKindRows(CTSYScreenBase& screen, ICanvas* pCanvas, const SKindRows& rows);
