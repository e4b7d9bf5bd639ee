#include "project/MainWindowSettings.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "project/ArchiveFields.h"
#include "project/SessionVariableManager.h"

namespace {

constexpr char kHexColor = 'h';

void SetFont(CVLFont& font, int nHeight, int nWeight, BYTE bItalic)
{
    font = CVLFont();
    font.m_Height = nHeight;
    font.m_Weight = nWeight;
    font.m_Italic = bItalic;
}

// A font sits in an element of its own that holds the font's "FontData".
void WriteFontXML(CXMLDocument& doc, const char* pszName, const CVLFont& font)
{
    if (!XmlAddAndEnterElem(doc, pszName))
        return;
    font.WriteXML(doc);
    XmlLeaveElem(doc);
}

void ReadFontXML(CXMLDocument& doc, const char* pszName, CVLFont& font)
{
    if (!XmlEnterChildElem(doc, pszName))
        return;
    (void)font.ReadXML(doc, FALSE, nullptr);  // found above; a missing child keeps its value
    XmlLeaveElem(doc);
}

// One text line of the window: text, font, colours, alignment and 3-D flag, under the line's names.
struct STextLineXml {
    const char* pszText;
    const char* pszFont;
    const char* pszTextColor;
    const char* pszShadowColor;
    const char* pszAlign;
    const char* pszFlag3d;
};

constexpr STextLineXml kHeadlineXml{"Headline",        "HeadingFont",   "HeadlineTextColor",
                                    "Headline3DColor", "HeadlineAlign", "Headline3d"};
constexpr STextLineXml kSubHeadingXml{"SubHeading",        "SubHeadingFont",  "SubHeadingTextColor",
                                      "SubHeading3DColor", "SubHeadingAlign", "SubHeading3d"};
constexpr STextLineXml kFooterXml{"Footer",        "FooterFont",  "FooterTextColor",
                                  "Footer3DColor", "FooterAlign", "Footer3d"};

void WriteTextLineXML(CXMLDocument& doc, const STextLineXml& names, const CString& strText, const CVLFont& font,
                      COLORREF textColor, COLORREF shadowColor, std::int32_t nAlign, BYTE b3d)
{
    XmlAddStringElem(doc, names.pszText, strText);
    WriteFontXML(doc, names.pszFont, font);
    XmlAddColorElem(doc, names.pszTextColor, textColor, kHexColor);
    XmlAddColorElem(doc, names.pszShadowColor, shadowColor, kHexColor);
    XmlAddIntElem(doc, names.pszAlign, nAlign);
    XmlAddByteElem(doc, names.pszFlag3d, b3d);
}

void ReadTextLineXML(CXMLDocument& doc, const STextLineXml& names, CString& strText, CVLFont& font, COLORREF& textColor,
                     COLORREF& shadowColor, std::int32_t& nAlign, BYTE& b3d)
{
    XmlReadStringElem(doc, names.pszText, strText);
    XmlReadColorElem(doc, names.pszTextColor, textColor);
    XmlReadColorElem(doc, names.pszShadowColor, shadowColor);
    XmlReadInt32Elem(doc, names.pszAlign, nAlign);
    XmlReadByteElem(doc, names.pszFlag3d, b3d);
    ReadFontXML(doc, names.pszFont, font);
}

}  // namespace

CMainWindowSettings::CMainWindowSettings()
{
    SetDefaults();
}

void CMainWindowSettings::SetDefaults()
{
    m_ShowBackGroundWindow = 0;
    m_WindowStyle = 0;
    m_WindowAppearance = WINDOW_APPEARANCE_GRADIENT;
    m_SolidBackColor = RGB(0x00, 0x80, 0x80);
    m_GradientBackColor = RGB(0xB4, 0xC2, 0xE3);
    m_GradientForeColor = RGB(0x59, 0x71, 0xB6);
    m_ImageFile.Empty();
    m_UseCustomIcon = 0;
    m_CustomIcon.Empty();
    m_HideTaskbarIcon = 0;
    m_AlwaysOnTop = 0;
    m_Headline = "%ProductName%";
    SetFont(m_HeadingFont, -37, 700, 1);
    m_HeadlineTextColor = RGB(0xFF, 0xFF, 0xFF);
    m_Headline3DColor = RGB(0, 0, 0);
    m_HeadlineAlign = TEXT_ALIGN_LEFT;
    m_Headline3d = 1;
    m_SubHeading = "v%ProductVer%";
    SetFont(m_SubHeadingFont, -18, 700, 1);
    m_SubHeadingTextColor = RGB(0xFF, 0xFF, 0xFF);
    m_SubHeading3DColor = RGB(0, 0, 0);
    m_SubHeadingAlign = TEXT_ALIGN_LEFT;
    m_SubHeading3d = 1;
    m_Footer = "%Copyright%. All rights reserved. %CompanyURL%";
    SetFont(m_FooterFont, -16, 400, 0);
    m_FooterTextColor = RGB(0xFF, 0xFF, 0xFF);
    m_Footer3DColor = RGB(0, 0, 0);
    m_FooterAlign = TEXT_ALIGN_LEFT;
    m_Footer3d = 0;
}

void CMainWindowSettings::Serialize(CArchive& ar)
{
    ArchiveVersion(ar);
    ArchiveFields(ar, m_ShowBackGroundWindow, m_WindowStyle, m_WindowAppearance, m_SolidBackColor, m_GradientBackColor,
                  m_GradientForeColor, m_ImageFile, m_UseCustomIcon, m_CustomIcon, m_HideTaskbarIcon, m_AlwaysOnTop,
                  m_Headline);
    m_HeadingFont.Serialize(ar);
    ArchiveFields(ar, m_HeadlineTextColor, m_Headline3DColor, m_HeadlineAlign, m_Headline3d, m_SubHeading);
    m_SubHeadingFont.Serialize(ar);
    ArchiveFields(ar, m_SubHeadingTextColor, m_SubHeading3DColor, m_SubHeadingAlign, m_SubHeading3d, m_Footer);
    m_FooterFont.Serialize(ar);
    ArchiveFields(ar, m_FooterTextColor, m_Footer3DColor, m_FooterAlign, m_Footer3d);
}

BOOL CMainWindowSettings::WriteXML(CXMLDocument& doc) const
{
    if (!XmlAddAndEnterElem(doc, "MainWindowSettings"))
        return FALSE;
    XmlAddByteElem(doc, "ShowBackGroundWindow", m_ShowBackGroundWindow);
    XmlAddIntElem(doc, "WindowStyle", m_WindowStyle);
    XmlAddIntElem(doc, "WindowAppearance", m_WindowAppearance);
    XmlAddColorElem(doc, "SolidBackColor", m_SolidBackColor, kHexColor);
    XmlAddColorElem(doc, "GradientBackColor", m_GradientBackColor, kHexColor);
    XmlAddColorElem(doc, "GradientForeColor", m_GradientForeColor, kHexColor);
    XmlAddStringElem(doc, "ImageFile", m_ImageFile);
    XmlAddByteElem(doc, "UseCustomIcon", m_UseCustomIcon);
    XmlAddStringElem(doc, "CustomIcon", m_CustomIcon);
    XmlAddByteElem(doc, "HideTaskbarIcon", m_HideTaskbarIcon);
    XmlAddByteElem(doc, "AlwaysOnTop", m_AlwaysOnTop);
    WriteTextLineXML(doc, kHeadlineXml, m_Headline, m_HeadingFont, m_HeadlineTextColor, m_Headline3DColor,
                     m_HeadlineAlign, m_Headline3d);
    WriteTextLineXML(doc, kSubHeadingXml, m_SubHeading, m_SubHeadingFont, m_SubHeadingTextColor, m_SubHeading3DColor,
                     m_SubHeadingAlign, m_SubHeading3d);
    WriteTextLineXML(doc, kFooterXml, m_Footer, m_FooterFont, m_FooterTextColor, m_Footer3DColor, m_FooterAlign,
                     m_Footer3d);
    XmlLeaveElem(doc);
    return TRUE;
}

BOOL CMainWindowSettings::ReadXML(CXMLDocument& doc)
{
    if (!XmlFindElem(doc, "MainWindowSettings") || !doc.EnterElement())
        return FALSE;
    XmlReadByteElem(doc, "ShowBackGroundWindow", m_ShowBackGroundWindow);
    XmlReadInt32Elem(doc, "WindowStyle", m_WindowStyle);
    XmlReadInt32Elem(doc, "WindowAppearance", m_WindowAppearance);
    XmlReadColorElem(doc, "SolidBackColor", m_SolidBackColor);
    XmlReadColorElem(doc, "GradientBackColor", m_GradientBackColor);
    XmlReadColorElem(doc, "GradientForeColor", m_GradientForeColor);
    XmlReadStringElem(doc, "ImageFile", m_ImageFile);
    XmlReadByteElem(doc, "UseCustomIcon", m_UseCustomIcon);
    XmlReadStringElem(doc, "CustomIcon", m_CustomIcon);
    XmlReadByteElem(doc, "HideTaskbarIcon", m_HideTaskbarIcon);
    XmlReadByteElem(doc, "AlwaysOnTop", m_AlwaysOnTop);
    ReadTextLineXML(doc, kHeadlineXml, m_Headline, m_HeadingFont, m_HeadlineTextColor, m_Headline3DColor,
                    m_HeadlineAlign, m_Headline3d);
    ReadTextLineXML(doc, kSubHeadingXml, m_SubHeading, m_SubHeadingFont, m_SubHeadingTextColor, m_SubHeading3DColor,
                    m_SubHeadingAlign, m_SubHeading3d);
    ReadTextLineXML(doc, kFooterXml, m_Footer, m_FooterFont, m_FooterTextColor, m_Footer3DColor, m_FooterAlign,
                    m_Footer3d);
    XmlLeaveElem(doc);
    return TRUE;
}

void CMainWindowSettings::ExpandSessionVariables(const CSessionVariableManager& vars)
{
    for (CString* pText : {&m_ImageFile, &m_CustomIcon, &m_Headline, &m_SubHeading, &m_Footer})
        *pText = vars.ExpandVariables(*pText);
}
