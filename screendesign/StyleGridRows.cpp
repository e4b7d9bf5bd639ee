#include "screendesign/StyleGridRows.h"

#include "common/PathHelpers.h"

#include <array>

namespace {

using R = CStyleGridRows;

constexpr R::SRow kRows[] = {
    {0, "Colors", R::ROW_CATEGORY, -1},
    {1, "Use Custom Colors", R::ROW_BOOL, 0},
    {2, "Top Banner BG", R::ROW_COLOR, 1},
    {5, "Top Banner Text", R::ROW_COLOR, 1},
    {3, "Body BG", R::ROW_COLOR, 1},
    {6, "Body Text", R::ROW_COLOR, 1},
    {4, "Footer BG", R::ROW_COLOR, 1},
    {7, "Controls BG", R::ROW_COLOR, 1},
    {13, "Controls Text", R::ROW_COLOR, 1},
    {8, "Controls 3D Face", R::ROW_COLOR, 1},
    {12, "Button Text", R::ROW_COLOR, 1},
    {9, "3D Highlight", R::ROW_COLOR, 1},
    {10, "3D Light", R::ROW_COLOR, 1},
    {11, "3D Shadow", R::ROW_COLOR, 1},
    {16, "3D Dark Shadow", R::ROW_COLOR, 1},
    {14, "Controls Disabled Text", R::ROW_COLOR, 1},
    {15, "Progress Bar", R::ROW_COLOR, 1},
    {17, "Fonts", R::ROW_CATEGORY, -1},
    {18, "Use Custom Fonts", R::ROW_BOOL, 17},
    {19, "Top Banner Heading", R::ROW_FONT, 18},
    {20, "Top Banner Subheading", R::ROW_FONT, 18},
    {21, "Body Heading", R::ROW_FONT, 18},
    {22, "Body Text", R::ROW_FONT, 18},
    {23, "Controls", R::ROW_FONT, 18},
    {24, "Images", R::ROW_CATEGORY, -1},
    {25, "Top Banner", R::ROW_IMAGE, 24},
    {26, "Side Banner", R::ROW_IMAGE, 24},
    {27, "Body", R::ROW_IMAGE, 24},
    {28, "Fill Footer", R::ROW_BOOL, 24},
    {29, "Separators", R::ROW_CATEGORY, -1},
    {30, "Header", R::ROW_BOOL, 29},
    {31, "Footer", R::ROW_BOOL, 29},
    {32, "Offsets", R::ROW_CATEGORY, -1},
    {33, "Top Banner", R::ROW_SUMMARY, 32},
    {34, "Left", R::ROW_SPIN, 33},
    {35, "Top", R::ROW_SPIN, 33},
    {36, "Right", R::ROW_SPIN, 33},
    {37, "Bottom", R::ROW_SPIN, 33},
    {38, "Side Banner", R::ROW_SUMMARY, 32},
    {39, "Left", R::ROW_SPIN, 38},
    {40, "Top", R::ROW_SPIN, 38},
    {41, "Right", R::ROW_SPIN, 38},
    {42, "Bottom", R::ROW_SPIN, 38},
    {43, "No Banner", R::ROW_SUMMARY, 32},
    {44, "Left", R::ROW_SPIN, 43},
    {45, "Top", R::ROW_SPIN, 43},
    {46, "Right", R::ROW_SPIN, 43},
    {47, "Bottom", R::ROW_SPIN, 43},
    {48, "Banner Text X", R::ROW_SPIN, 32},
    {49, "Banner Text Y", R::ROW_SPIN, 32},
};
static_assert(std::size(kRows) == R::ROW_COUNT);

// Row ids 2 to 16 follow the colours' stored order.
constexpr std::array<COLORREF CStyleData::*, 15> kColors = {
    &CStyleData::m_TBBG,    &CStyleData::m_BDYBG,  &CStyleData::m_FTBG,    &CStyleData::m_TBTXT,
    &CStyleData::m_BDYTXT,  &CStyleData::m_CBG,    &CStyleData::m_C3DFACE, &CStyleData::m_C3DHLT,
    &CStyleData::m_C3DLIT,  &CStyleData::m_C3DSH,  &CStyleData::m_CBTNTXT, &CStyleData::m_CTEXT,
    &CStyleData::m_CDISTXT, &CStyleData::m_CPRGRS, &CStyleData::m_C3DSHDK,
};
constexpr int kFirstColor = 2;
constexpr int kFirstFont = 19;
constexpr int kFirstImage = 25;
constexpr int kOffsetSummaries[] = {R::ROW_TOP_BANNER_OFFSETS, R::ROW_SIDE_BANNER_OFFSETS, R::ROW_NO_BANNER_OFFSETS};
constexpr int kSidesPerSet = 4;

}  // namespace

std::span<const CStyleGridRows::SRow> CStyleGridRows::GetRows()
{
    return kRows;
}

const CStyleGridRows::SRow* CStyleGridRows::FindRow(int nId)
{
    for (const SRow& row : kRows)
        if (row.nId == nId)
            return &row;
    return nullptr;
}

BOOL* CStyleGridRows::FlagOf(CStyleData& style, int nId)
{
    switch (nId) {
    case ROW_CUSTOM_COLORS:
        return &style.m_CstClrs;
    case ROW_CUSTOM_FONTS:
        return &style.m_CstFnts;
    case 28:
        return &style.m_BDFILL;
    case 30:
        return &style.m_HDSEP;
    case 31:
        return &style.m_FTSEP;
    default:
        return nullptr;
    }
}

COLORREF* CStyleGridRows::ColorOf(CStyleData& style, int nId)
{
    const int nIndex = nId - kFirstColor;
    return nIndex >= 0 && nIndex < static_cast<int>(kColors.size()) ? &(style.*kColors[static_cast<size_t>(nIndex)])
                                                                    : nullptr;
}

CVLFont* CStyleGridRows::FontOf(CStyleData& style, int nId)
{
    const int nIndex = nId - kFirstFont;
    return nIndex >= 0 && nIndex < STYLE_FONT_COUNT ? &style.m_Fonts[static_cast<size_t>(nIndex)] : nullptr;
}

CString* CStyleGridRows::ImageOf(CStyleData& style, int nId)
{
    CString* images[] = {&style.m_TBIMG, &style.m_SBIMG, &style.m_BDIMG};
    const int nIndex = nId - kFirstImage;
    return nIndex >= 0 && nIndex < static_cast<int>(std::size(images)) ? images[nIndex] : nullptr;
}

CStyleControlAreaOffsets* CStyleGridRows::OffsetSetOf(CStyleData& style, int nId)
{
    for (int nSet = 0; nSet < STYLE_OFFSETS_COUNT; ++nSet)
        if (nId >= kOffsetSummaries[nSet] && nId <= kOffsetSummaries[nSet] + kSidesPerSet)
            return &style.m_CAOff[static_cast<size_t>(nSet)];
    return nullptr;
}

int CStyleGridRows::GetSummaryRowOf(int nId)
{
    for (int nSummary : kOffsetSummaries)
        if (nId > nSummary && nId <= nSummary + kSidesPerSet)
            return nSummary;
    return -1;
}

std::int32_t* CStyleGridRows::NumberOf(CStyleData& style, int nId)
{
    if (nId == 48)
        return &style.m_TBTXTX;
    if (nId == 49)
        return &style.m_TBTXTY;
    const int nSummary = GetSummaryRowOf(nId);
    if (nSummary < 0)
        return nullptr;
    CStyleControlAreaOffsets& offsets = *OffsetSetOf(style, nId);
    std::int32_t* sides[] = {&offsets.m_Left, &offsets.m_Top, &offsets.m_Right, &offsets.m_Bottom};
    return sides[nId - nSummary - 1];
}

bool CStyleGridRows::IsReadOnly(int nId, bool bOverride, const CStyleData& style)
{
    if (!bOverride)
        return true;
    const SRow* pRow = FindRow(nId);
    if (!pRow)
        return true;
    if (pRow->kind == ROW_SUMMARY)
        return true;
    if (pRow->nParent == ROW_CUSTOM_COLORS)
        return !style.m_CstClrs;
    if (pRow->nParent == ROW_CUSTOM_FONTS)
        return !style.m_CstFnts;
    return false;
}

CString CStyleGridRows::FormatOffsets(const CStyleControlAreaOffsets& offsets)
{
    CString strText;
    strText.Format("%d, %d, %d, %d", offsets.m_Left, offsets.m_Top, offsets.m_Right, offsets.m_Bottom);
    return strText;
}

CString CStyleGridRows::ResolveInThemeFolder(const CString& strImage, const CString& strProgramFolder,
                                             const CString& strThemeFolder)
{
    if (strImage.IsEmpty() || strThemeFolder.IsEmpty() || !IsPlainFileName(strImage) || HasDriveLetter(strImage))
        return strImage;
    if (IsExistingFile(JoinPath(strProgramFolder, strImage)))
        return strImage;
    return JoinPath(TrimTrailingSeparators(strThemeFolder), strImage);
}

CString CStyleGridRows::ThemeImageValue(const CString& strPicked, const CString& strThemeFolder, bool& bOutside)
{
    bOutside = strThemeFolder.IsEmpty() || !IsInsideFolder(strPicked, strThemeFolder);
    return bOutside ? strPicked : GetNamePart(strPicked);
}
