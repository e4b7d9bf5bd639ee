#pragma once
// One edit field of an Edit Fields screen as its settings page lists it: the entry number, the field's
// flags and settings, and the message ids of its label, default text, button text, input mask and mask
// placeholder (the texts stay in the screen's tables).
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, Enabled,
// ShowButton (1 byte each), ButtonText, Visible (1 byte), DefaultText, LabelText, Mask, Placeholder,
// Variable (archive strings), int32 InputStyle, int32 Alignment, StartNewRow (1 byte), int32 Columns.
// XML form: "EditField" with its children in that order.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CXMLDocument;

class CEditElement : public CObject {
    DECLARE_SERIAL(CEditElement)
public:
    static constexpr const char* kElement = "EditField";

    CEditElement() = default;

    void Serialize(CArchive& ar) override;
    /// Appends "EditField" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "EditField" at the child cursor, or the current element of that name, and leaves it;
    /// FALSE (nothing read) when neither is one. A missing child leaves its field as it is.
    BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_ID = -99;  // the entry number
    BYTE m_Enabled = 0;
    BYTE m_ShowButton = 0;
    CString m_ButtonText;  // message id
    BYTE m_Visible = 0;
    CString m_DefaultText;  // message id
    CString m_LabelText;  // message id
    CString m_Mask;  // message id, or what the entry dialog handed back
    CString m_Placeholder;  // message id, or what the entry dialog handed back
    CString m_Variable;
    std::int32_t m_InputStyle = 0;  // 0 standard text, 1 password, 2 input mask
    std::int32_t m_Alignment = 0;  // 0 left, 1 centred, 2 right
    BYTE m_StartNewRow = 0;
    std::int32_t m_Columns = 0;
};
