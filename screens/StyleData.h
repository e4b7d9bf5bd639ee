#pragma once
// The style of a screen or theme: colours, fonts, banner and body images, separators, the control-area
// offsets of each banner style and the position of the banner text.
//
// Binary form (versionable schema 1), a straight sequence:
//   int32 version 1 (ignored when loading); int32 CstClrs;
//   the fifteen colours as DWORD in this order: TBBG, BDYBG, FTBG, TBTXT, BDYTXT, CBG, C3DFACE, C3DHLT,
//   C3DLIT, C3DSH, CBTNTXT, CTEXT, CDISTXT, CPRGRS, C3DSHDK;
//   TBIMG, SBIMG, BDIMG (archive strings); int32 BDFILL, HDSEP, FTSEP; int32 CstFnts;
//   the five fonts (CVLFont form each, in font-slot order); the three offset sets (CStyleControlAreaOffsets
//   form each: top banner, side banner, no banner); int32 TBTXTX, TBTXTY.
// XML form: "StyleData" with one child per field named by its key, in the order above; colours in the
// hex form of the XML colour values; "Fonts" holds the five "FontData"; three "CAOff" in offset-set order.

#include "screens/StyleControlAreaOffsets.h"

#include "common/VLFont.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <array>

class CXMLDocument;

/// The slots of a style's five fonts.
enum EStyleFont : int {
    STYLE_FONT_BANNER_HEADING = 0,
    STYLE_FONT_BANNER_SUBHEADING = 1,
    STYLE_FONT_BODY_HEADING = 2,
    STYLE_FONT_BODY_TEXT = 3,
    STYLE_FONT_CONTROLS = 4,
    STYLE_FONT_COUNT = 5,
};

/// The offset sets, in the order the style stores them.
enum EStyleOffsetSet : int {
    STYLE_OFFSETS_TOP_BANNER = 0,  // BannerStyle 2
    STYLE_OFFSETS_SIDE_BANNER = 1,  // BannerStyle 1
    STYLE_OFFSETS_NO_BANNER = 2,  // BannerStyle 0
    STYLE_OFFSETS_COUNT = 3,
};

class CStyleData : public CObject {
    DECLARE_SERIAL(CStyleData)
public:
    /// Runs SetDefaults.
    CStyleData();
    CStyleData(const CStyleData&) = default;
    CStyleData& operator=(const CStyleData&) = default;

    /// Custom colours and fonts off, the system colours, the default fonts, no images, text position
    /// 10, 10, separators on, footer fill off, the default offsets.
    void SetDefaults();

    void Serialize(CArchive& ar) override;
    /// Appends "StyleData" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "StyleData" as the current element or as a child (missing fields keep their values);
    /// FALSE when there is none.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    /// The offsets the layout uses for a banner style (0 none, 1 side, 2 top; others as 2).
    const CStyleControlAreaOffsets& GetControlAreaOffsets(int nBannerStyle) const;

    BOOL m_CstClrs = FALSE;
    COLORREF m_TBBG = 0;
    COLORREF m_BDYBG = 0;
    COLORREF m_FTBG = 0;
    COLORREF m_TBTXT = 0;
    COLORREF m_BDYTXT = 0;
    COLORREF m_CBG = 0;
    COLORREF m_C3DFACE = 0;
    COLORREF m_C3DHLT = 0;
    COLORREF m_C3DLIT = 0;
    COLORREF m_C3DSH = 0;
    COLORREF m_CBTNTXT = 0;
    COLORREF m_CTEXT = 0;
    COLORREF m_CDISTXT = 0;
    COLORREF m_CPRGRS = 0;
    COLORREF m_C3DSHDK = 0;
    CString m_TBIMG;
    CString m_SBIMG;
    CString m_BDIMG;
    BOOL m_BDFILL = FALSE;
    BOOL m_HDSEP = TRUE;
    BOOL m_FTSEP = TRUE;
    BOOL m_CstFnts = FALSE;
    std::array<CVLFont, STYLE_FONT_COUNT> m_Fonts;
    std::array<CStyleControlAreaOffsets, STYLE_OFFSETS_COUNT> m_CAOff;
    std::int32_t m_TBTXTX = 10;
    std::int32_t m_TBTXTY = 10;
};
