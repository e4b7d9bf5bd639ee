#pragma once
// A serialisable font description: what is needed to create a font for the installer's texts, with an
// anti-alias switch of its own. Element "FontData" in XML. (Creating the drawing font and the font dialog
// belong to the windowing code.)

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;
class CStringList;

class CVLFont : public CObject {
    DECLARE_SERIAL(CVLFont)
public:
    CVLFont() = default;
    CVLFont(const CVLFont& other) : CObject() { Assign(other); }
    CVLFont& operator=(const CVLFont& other)
    {
        Assign(other);
        return *this;
    }
    /// Copies every field; assigning a font to itself does nothing.
    void Assign(const CVLFont& other);
    /// Every field equal, the angle and the anti-alias switch included; face names compared with case.
    bool operator==(const CVLFont& other) const;
    bool operator!=(const CVLFont& other) const { return !(*this == other); }

    /// Version 1, Height, Weight, Italic, Underline, StrikeOut, CharSet, FaceName, AntiAlias; the angle is
    /// not archived.
    void Serialize(CArchive& ar) override;
    /// Appends "FontData" as a child of the current element; TRUE unless it could not be added.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "FontData" at the child cursor, else the first one among the current element's children;
    /// missing children keep their values. With bCollectFaceName the face name is added to pFaceNames
    /// unless the list holds it already. FALSE when there is no "FontData".
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc, BOOL bCollectFaceName = FALSE, CStringList* pFaceNames = nullptr);

    std::int32_t m_Height = -16;  // as in LOGFONT: negative = character height
    std::int32_t m_Weight = 400;  // 400 normal, 700 bold
    BYTE m_Italic = 0;
    BYTE m_Underline = 0;
    BYTE m_StrikeOut = 0;
    BYTE m_CharSet = 0;  // 0 = ANSI
    CString m_FaceName = "Arial";
    std::int32_t m_AntiAlias = 1;
    std::int32_t m_Angle = 0;  // tenths of a degree; neither in XML nor in archives
};
