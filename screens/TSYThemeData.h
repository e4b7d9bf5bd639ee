#pragma once
// One screen theme: a named screen style kept as a theme file (top element "TSY7ThemeData" with "Name",
// "IsDefault" and "StyleData") in a folder of its own with the style's image files.
//
// Binary form: int32 version 1 (ignored when loading), int32 IsDefault, Name, theme file, theme folder,
// then the style's own form.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "screens/StyleData.h"

class CXMLDocument;

class CTSYThemeData : public CObject {
    DECLARE_SERIAL(CTSYThemeData)
public:
    CTSYThemeData() = default;
    CTSYThemeData(const CTSYThemeData&) = default;
    CTSYThemeData& operator=(const CTSYThemeData&) = default;

    void Serialize(CArchive& ar) override;
    /// Adds "Name", "IsDefault" and "StyleData" as children of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;

    BOOL m_IsDefault = FALSE;
    CString m_Name;  // found by exact name
    CString m_strThemeFile;
    CString m_strThemeFolder;  // holds the theme file and its images; no trailing separator
    CStyleData m_Style;
};
