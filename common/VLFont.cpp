#include "common/VLFont.h"

#include "common/XMLChildText.h"
#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/FontSmoothing.h"
#include "platform/win32/MulDiv.h"

#include <cstdlib>
#include <cstring>

IMPLEMENT_SERIAL(CVLFont, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kArchiveVersion = 1;
constexpr int kPointsPerInch = 72;
constexpr const char* kFontElement = "FontData";

template <typename T>
void ReadNumberChild(CXMLDocument& doc, const char* pszName, T& value)
{
    CString strValue;
    if (ReadChildText(doc, pszName, strValue))
        value = static_cast<T>(std::atol(strValue));  // byte fields keep the low 8 bits
}

}  // namespace

void CVLFont::Assign(const CVLFont& other)
{
    if (&other == this)
        return;
    m_Height = other.m_Height;
    m_Weight = other.m_Weight;
    m_Italic = other.m_Italic;
    m_Underline = other.m_Underline;
    m_StrikeOut = other.m_StrikeOut;
    m_CharSet = other.m_CharSet;
    m_FaceName = other.m_FaceName;
    m_AntiAlias = other.m_AntiAlias;
    m_Angle = other.m_Angle;
}

BOOL CVLFont::operator==(const CVLFont& other) const
{
    return m_Height == other.m_Height && m_Weight == other.m_Weight && m_Italic == other.m_Italic &&
        m_Underline == other.m_Underline && m_StrikeOut == other.m_StrikeOut && m_CharSet == other.m_CharSet &&
        m_FaceName == other.m_FaceName && m_AntiAlias == other.m_AntiAlias && m_Angle == other.m_Angle;
}

void CVLFont::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kArchiveVersion << m_Height << m_Weight << m_Italic << m_Underline << m_StrikeOut << m_CharSet
           << m_FaceName << m_AntiAlias;
        return;
    }
    int nVersion = 0;  // read and not checked: every stored version has this layout
    ar >> nVersion >> m_Height >> m_Weight >> m_Italic >> m_Underline >> m_StrikeOut >> m_CharSet >> m_FaceName >>
        m_AntiAlias;
}

BYTE CVLFont::ResolveQuality(BYTE nQuality, UINT nSmoothingType) const
{
    if (nQuality != kAutomaticQuality)
        return nQuality;
    if (!m_AntiAlias)
        return DEFAULT_QUALITY;
    return nSmoothingType == FE_FONTSMOOTHINGCLEARTYPE ? CLEARTYPE_QUALITY : ANTIALIASED_QUALITY;
}

LOGFONT CVLFont::BuildLogFont(BYTE nQuality) const
{
    LOGFONT lf{};
    lf.lfHeight = m_Height;
    lf.lfEscapement = m_Angle;
    lf.lfOrientation = m_Angle;
    lf.lfWeight = m_Weight;
    lf.lfItalic = m_Italic;
    lf.lfUnderline = m_Underline;
    lf.lfStrikeOut = m_StrikeOut;
    lf.lfCharSet = m_CharSet;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_EMBEDDED;
    lf.lfQuality = nQuality == kAutomaticQuality ? ResolveQuality(nQuality, GetFontSmoothingType()) : nQuality;
    // A longer face name is cut, as font creation does.
    std::strncpy(lf.lfFaceName, m_FaceName, LF_FACESIZE - 1);
    return lf;
}

int CVLFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!pLogFont)
        return 0;
    *pLogFont = BuildLogFont(kAutomaticQuality);
    return static_cast<int>(sizeof(LOGFONT));
}

void CVLFont::SetFromLogFont(const LOGFONT* pLogFont)
{
    if (!pLogFont)
        return;
    m_Height = pLogFont->lfHeight;
    m_Weight = pLogFont->lfWeight;
    m_Italic = pLogFont->lfItalic;
    m_Underline = pLogFont->lfUnderline;
    m_StrikeOut = pLogFont->lfStrikeOut;
    m_CharSet = pLogFont->lfCharSet;
    m_FaceName = CString(pLogFont->lfFaceName, static_cast<int>(strnlen(pLogFont->lfFaceName, LF_FACESIZE)));
    m_Angle = pLogFont->lfEscapement;
    m_AntiAlias = 1;
}

int CVLFont::PointSizeToHeight(int nPoints, int nPixelsPerInch)
{
    return -MulDiv(nPoints, nPixelsPerInch, kPointsPerInch);
}

int CVLFont::HeightToPointSize(int nHeight, int nPixelsPerInch)
{
    return -MulDiv(nHeight, kPointsPerInch, nPixelsPerInch);
}

BOOL CVLFont::WriteXML(CXMLDocument& doc) const
{
    if (!doc.InsertElement(kFontElement, nullptr, XMLINS_CHILD) || !doc.EnterElement())
        return FALSE;
    const bool bWritten = doc.InsertElement("FontName", m_FaceName, XMLINS_CHILD) &&
        doc.InsertElementInt("CharacterSet", m_CharSet, XMLINS_CHILD) &&
        doc.InsertElementInt("Height", m_Height, XMLINS_CHILD) &&
        doc.InsertElementInt("Weight", m_Weight, XMLINS_CHILD) &&
        doc.InsertElementInt("Italic", m_Italic, XMLINS_CHILD) &&
        doc.InsertElementInt("Underline", m_Underline, XMLINS_CHILD) &&
        doc.InsertElementInt("StrikeOut", m_StrikeOut, XMLINS_CHILD) &&
        doc.InsertElementInt("AntiAlias", m_AntiAlias, XMLINS_CHILD);
    return doc.LeaveElement() && bWritten;
}

BOOL CVLFont::ReadXML(CXMLDocument& doc, BOOL bCollectFaceName, CStringList* pFaceNames)
{
    if (doc.GetChildName() != kFontElement) {
        doc.ResetChildCursor();
        if (!doc.FindNextChildElement(kFontElement))
            return FALSE;
    }
    if (!doc.EnterElement())
        return FALSE;
    ReadChildText(doc, "FontName", m_FaceName);
    ReadNumberChild(doc, "CharacterSet", m_CharSet);
    ReadNumberChild(doc, "Height", m_Height);
    ReadNumberChild(doc, "Weight", m_Weight);
    ReadNumberChild(doc, "Italic", m_Italic);
    ReadNumberChild(doc, "Underline", m_Underline);
    ReadNumberChild(doc, "StrikeOut", m_StrikeOut);
    ReadNumberChild(doc, "AntiAlias", m_AntiAlias);
    if (bCollectFaceName && pFaceNames && !pFaceNames->Find(m_FaceName))
        pFaceNames->AddTail(m_FaceName);
    return doc.LeaveElement();
}
