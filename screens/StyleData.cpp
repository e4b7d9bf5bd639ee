#include "screens/StyleData.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/SysColor.h"

IMPLEMENT_SERIAL(CStyleData, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr std::int32_t kVersion = 1;
constexpr const char* kElement = "StyleData";
constexpr char kColorMode = 'h';

// Heights of the default fonts on a 96-dpi screen, fixed so that a style is the same on every machine.
constexpr int kHeight10Points = -13;
constexpr int kHeight18Points = -24;
constexpr int kWeightNormal = 400;
constexpr int kWeightBold = 700;

struct SColorField {
    const char* pszKey;
    COLORREF CStyleData::*pMember;
    int nDefaultSysColor;  // -1: white
};

// The colours in the order of both forms.
constexpr SColorField kColorFields[] = {
    {"TBBG", &CStyleData::m_TBBG, -1},
    {"BDYBG", &CStyleData::m_BDYBG, COLOR_BTNFACE},
    {"FTBG", &CStyleData::m_FTBG, COLOR_BTNFACE},
    {"TBTXT", &CStyleData::m_TBTXT, COLOR_BTNTEXT},
    {"BDYTXT", &CStyleData::m_BDYTXT, COLOR_WINDOWTEXT},
    {"CBG", &CStyleData::m_CBG, COLOR_WINDOW},
    {"C3DFACE", &CStyleData::m_C3DFACE, COLOR_BTNFACE},
    {"C3DHLT", &CStyleData::m_C3DHLT, COLOR_BTNFACE},
    {"C3DLIT", &CStyleData::m_C3DLIT, COLOR_BTNHIGHLIGHT},
    {"C3DSH", &CStyleData::m_C3DSH, COLOR_BTNSHADOW},
    {"CBTNTXT", &CStyleData::m_CBTNTXT, COLOR_BTNTEXT},
    {"CTEXT", &CStyleData::m_CTEXT, COLOR_WINDOWTEXT},
    {"CDISTXT", &CStyleData::m_CDISTXT, COLOR_GRAYTEXT},
    {"CPRGRS", &CStyleData::m_CPRGRS, COLOR_HIGHLIGHT},
    {"C3DSHDK", &CStyleData::m_C3DSHDK, COLOR_3DDKSHADOW},
};

struct SFontDefault {
    int nHeight;
    int nWeight;
};

constexpr SFontDefault kFontDefaults[STYLE_FONT_COUNT] = {
    {kHeight10Points, kWeightBold},  // banner heading
    {kHeight10Points, kWeightBold},  // banner subheading
    {kHeight18Points, kWeightBold},  // body heading
    {kHeight10Points, kWeightNormal},  // body text
    {kHeight10Points, kWeightNormal},  // controls
};

// Left, top, right, bottom for the top banner, the side banner and no banner.
const CStyleControlAreaOffsets kOffsetDefaults[STYLE_OFFSETS_COUNT] = {
    {20, 15, 20, 10},
    {15, 15, 15, 10},
    {20, 15, 20, 10},
};

struct SFlagField {
    const char* pszKey;
    BOOL CStyleData::*pMember;
};

constexpr SFlagField kFlagFields[] = {
    {"BDFILL", &CStyleData::m_BDFILL},
    {"HDSEP", &CStyleData::m_HDSEP},
    {"FTSEP", &CStyleData::m_FTSEP},
};

struct SImageField {
    const char* pszKey;
    CString CStyleData::*pMember;
};

const SImageField kImageFields[] = {
    {"TBIMG", &CStyleData::m_TBIMG},
    {"SBIMG", &CStyleData::m_SBIMG},
    {"BDIMG", &CStyleData::m_BDIMG},
};

}  // namespace

CStyleData::CStyleData()
{
    SetDefaults();
}

void CStyleData::SetDefaults()
{
    m_CstClrs = FALSE;
    for (const SColorField& field : kColorFields)
        this->*field.pMember = field.nDefaultSysColor < 0 ? RGB(255, 255, 255) : GetSysColor(field.nDefaultSysColor);
    for (const SImageField& field : kImageFields)
        (this->*field.pMember).Empty();
    m_BDFILL = FALSE;
    m_HDSEP = TRUE;
    m_FTSEP = TRUE;
    m_CstFnts = FALSE;
    for (int i = 0; i < STYLE_FONT_COUNT; ++i) {
        m_Fonts[i] = CVLFont();
        m_Fonts[i].m_Height = kFontDefaults[i].nHeight;
        m_Fonts[i].m_Weight = kFontDefaults[i].nWeight;
    }
    for (int i = 0; i < STYLE_OFFSETS_COUNT; ++i)
        m_CAOff[i] = kOffsetDefaults[i];
    m_TBTXTX = 10;
    m_TBTXTY = 10;
}

const CStyleControlAreaOffsets& CStyleData::GetControlAreaOffsets(int nBannerStyle) const
{
    switch (nBannerStyle) {
    case 0:
        return m_CAOff[STYLE_OFFSETS_NO_BANNER];
    case 1:
        return m_CAOff[STYLE_OFFSETS_SIDE_BANNER];
    default:
        return m_CAOff[STYLE_OFFSETS_TOP_BANNER];
    }
}

void CStyleData::Serialize(CArchive& ar)
{
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_CstClrs;
    else
        ar >> nVersion >> m_CstClrs;
    for (const SColorField& field : kColorFields) {
        if (ar.IsStoring())
            ar << this->*field.pMember;
        else
            ar >> this->*field.pMember;
    }
    for (const SImageField& field : kImageFields) {
        if (ar.IsStoring())
            ar << this->*field.pMember;
        else
            ar >> this->*field.pMember;
    }
    if (ar.IsStoring())
        ar << m_BDFILL << m_HDSEP << m_FTSEP << m_CstFnts;
    else
        ar >> m_BDFILL >> m_HDSEP >> m_FTSEP >> m_CstFnts;
    for (CVLFont& font : m_Fonts)
        font.Serialize(ar);
    for (CStyleControlAreaOffsets& offsets : m_CAOff)
        offsets.Serialize(ar);
    if (ar.IsStoring())
        ar << m_TBTXTX << m_TBTXTY;
    else
        ar >> m_TBTXTX >> m_TBTXTY;
}

BOOL CStyleData::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, kElement))
        return FALSE;
    XmlAddIntElem(doc, "CstClrs", m_CstClrs);
    for (const SColorField& field : kColorFields)
        XmlAddColorElem(doc, field.pszKey, this->*field.pMember, kColorMode);
    for (const SImageField& field : kImageFields)
        XmlAddStringElem(doc, field.pszKey, this->*field.pMember);
    for (const SFlagField& field : kFlagFields)
        XmlAddIntElem(doc, field.pszKey, this->*field.pMember);
    XmlAddIntElem(doc, "CstFnts", m_CstFnts);
    if (XmlAddAndEnterElem(doc, "Fonts")) {
        for (const CVLFont& font : m_Fonts)
            font.WriteXML(doc);
        XmlLeaveElem(doc);
    }
    for (const CStyleControlAreaOffsets& offsets : m_CAOff)
        offsets.WriteXML(doc);
    XmlAddIntElem(doc, "TBTXTX", m_TBTXTX);
    XmlAddIntElem(doc, "TBTXTY", m_TBTXTY);
    return doc.LeaveElement();
}

BOOL CStyleData::ReadXML(CXMLDocument& doc)
{
    // Read in place when the caller has entered the element already.
    const bool bEntered = doc.GetCurrentName() != CString(kElement);
    if (bEntered && (!XmlFindElem(doc, kElement) || !doc.EnterElement()))
        return FALSE;
    XmlReadIntElem(doc, "CstClrs", m_CstClrs);
    for (const SColorField& field : kColorFields)
        XmlReadColorElem(doc, field.pszKey, this->*field.pMember);
    for (const SImageField& field : kImageFields)
        XmlReadStringElem(doc, field.pszKey, this->*field.pMember);
    for (const SFlagField& field : kFlagFields)
        XmlReadIntElem(doc, field.pszKey, this->*field.pMember);
    XmlReadIntElem(doc, "CstFnts", m_CstFnts);
    if (XmlEnterChildElem(doc, "Fonts")) {
        for (CVLFont& font : m_Fonts)
            if (!doc.FindNextChildElement("FontData") || !font.ReadXML(doc, FALSE, nullptr))
                break;
        XmlLeaveElem(doc);
    }
    doc.ResetChildCursor();
    for (CStyleControlAreaOffsets& offsets : m_CAOff)
        if (!doc.FindNextChildElement("CAOff") || !offsets.ReadXML(doc))
            break;
    XmlReadIntElem(doc, "TBTXTX", m_TBTXTX);
    XmlReadIntElem(doc, "TBTXTY", m_TBTXTY);
    if (bEntered)
        XmlLeaveElem(doc);
    return TRUE;
}
