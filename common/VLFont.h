#pragma once
// The serialisable description of a font for the installer's texts: what creating a GDI font needs, plus
// an anti-alias switch of its own. Stored as the element "FontData" and in binary archives.

#include "common/FontServices.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"
#include "platform/win32/LogFont.h"

class CXMLDocument;

class CVLFont : public CObject {
    DECLARE_SERIAL(CVLFont)
public:
    /// The quality argument that picks the quality from AntiAlias and the desktop's smoothing.
    static constexpr BYTE kAutomaticQuality = 255;

    CVLFont() = default;
    CVLFont(const CVLFont& other) : CObject() { Assign(other); }
    CVLFont& operator=(const CVLFont& other)
    {
        Assign(other);
        return *this;
    }
    ~CVLFont() override = default;

    void Assign(const CVLFont& other);
    /// Every field equal, Angle and AntiAlias included; FaceName compared with regard to case.
    BOOL operator==(const CVLFont& other) const;
    BOOL operator!=(const CVLFont& other) const { return !(*this == other); }

    /// Adds "FontData" with its eight children under the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads "FontData" at the child cursor, else the next one among the children; a missing child leaves
    /// its field. With bCollectFaceName the face name is added to pFaceNames unless it is there already.
    /// FALSE when there is no "FontData".
    BOOL ReadXML(CXMLDocument& doc, BOOL bCollectFaceName = FALSE, CStringList* pFaceNames = nullptr);
    /// Version 1, Height, Weight, Italic, Underline, StrikeOut, CharSet, FaceName, AntiAlias; Angle is not
    /// stored.
    void Serialize(CArchive& ar) override;

    /// The description as CreateFont takes it (Angle as escapement and orientation, clip-embedded); a
    /// quality of kAutomaticQuality resolves through ResolveQuality with the desktop's smoothing.
    LOGFONT BuildLogFont(BYTE nQuality) const;
    /// kAutomaticQuality: CLEARTYPE_QUALITY (smoothing type ClearType) or ANTIALIASED_QUALITY when AntiAlias
    /// is set, else DEFAULT_QUALITY; any other quality unchanged.
    BYTE ResolveQuality(BYTE nQuality, UINT nSmoothingType) const;
    /// Fills the caller's structure with the automatic quality; the bytes filled, 0 for null.
    int GetLogFont(LOGFONT* pLogFont) const;
    /// Height, Weight, the flags, CharSet, FaceName and Angle (its escapement) from the structure, AntiAlias
    /// on; nothing for null.
    void SetFromLogFont(const LOGFONT* pLogFont);

    /// The negative logical height of a point size on the screen (MulDiv rounding: 10 points at 96 pixels
    /// per inch give -13).
    static int PointSizeToHeight(int nPoints, int nPixelsPerInch = GetFontServices().GetScreenPixelsPerInch());
    static int HeightToPointSize(int nHeight, int nPixelsPerInch = GetFontServices().GetScreenPixelsPerInch());

    int m_Height = -16;
    int m_Weight = FW_NORMAL;
    BYTE m_Italic = 0;
    BYTE m_Underline = 0;
    BYTE m_StrikeOut = 0;
    BYTE m_CharSet = ANSI_CHARSET;
    CString m_FaceName = "Arial";
    int m_AntiAlias = 1;
    int m_Angle = 0;  // tenths of a degree; neither in XML nor in archives
};
