#pragma once
// The window a built setup may show behind its screens: frame, background, icon and three text lines
// (headline, subheading, footer) each with font, colours, alignment and a 3-D effect. Its binary form is
// part of the setup configuration file: the layout is fixed.

#include "common/VLFont.h"
#include "platform/mfc/String.h"

class CArchive;
class CXMLDocument;
class CSessionVariableManager;

enum WindowAppearance : std::int32_t {
    WINDOW_APPEARANCE_SOLID = 0,
    WINDOW_APPEARANCE_GRADIENT = 1,
    WINDOW_APPEARANCE_IMAGE = 2,
};

enum TextLineAlign : std::int32_t {
    TEXT_ALIGN_LEFT = 0,
    TEXT_ALIGN_CENTER = 1,
    TEXT_ALIGN_RIGHT = 2,
};

class CMainWindowSettings {
public:
    CMainWindowSettings();
    virtual ~CMainWindowSettings() = default;

    /// Reads "MainWindowSettings" at the child cursor, else the first of the current element; FALSE when
    /// there is none. Missing children keep their values.
    [[nodiscard]] virtual BOOL ReadXML(CXMLDocument& doc);
    /// Appends "MainWindowSettings" as a child of the current element; always TRUE.
    virtual BOOL WriteXML(CXMLDocument& doc) const;
    virtual void Serialize(CArchive& ar);

    void SetDefaults();
    /// Expands the image file, the icon and the three texts.
    void ExpandSessionVariables(const CSessionVariableManager& vars);

    BYTE m_ShowBackGroundWindow = 0;
    std::int32_t m_WindowStyle = 0;  // the background-window page's three frame styles, 0 the standard
    std::int32_t m_WindowAppearance = WINDOW_APPEARANCE_GRADIENT;
    COLORREF m_SolidBackColor = 0;
    COLORREF m_GradientBackColor = 0;  // bottom of the gradient
    COLORREF m_GradientForeColor = 0;  // top of the gradient
    CString m_ImageFile;
    BYTE m_UseCustomIcon = 0;
    CString m_CustomIcon;
    BYTE m_HideTaskbarIcon = 0;
    BYTE m_AlwaysOnTop = 0;
    CString m_Headline;
    CVLFont m_HeadingFont;
    COLORREF m_HeadlineTextColor = 0;
    COLORREF m_Headline3DColor = 0;
    std::int32_t m_HeadlineAlign = TEXT_ALIGN_LEFT;
    BYTE m_Headline3d = 0;
    CString m_SubHeading;
    CVLFont m_SubHeadingFont;
    COLORREF m_SubHeadingTextColor = 0;
    COLORREF m_SubHeading3DColor = 0;
    std::int32_t m_SubHeadingAlign = TEXT_ALIGN_LEFT;
    BYTE m_SubHeading3d = 0;
    CString m_Footer;
    CVLFont m_FooterFont;
    COLORREF m_FooterTextColor = 0;
    COLORREF m_Footer3DColor = 0;
    std::int32_t m_FooterAlign = TEXT_ALIGN_LEFT;
    BYTE m_Footer3d = 0;
};
