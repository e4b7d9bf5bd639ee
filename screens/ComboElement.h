#pragma once
// One combo box of a Combo Boxes screen as its settings page lists it: the entry number, the combo box's
// flags and settings, and the message ids of its label, default text and item list (the texts stay in
// the screen's tables).
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, Enabled, Visible,
// Sorted (1 byte each), Caption, Variable, DefaultText, Items (archive strings), int32 Lines, int32
// ComboType.
// XML form: "ComboBox" with "ID", "Enabled", "Visible", "Sorted", "Caption", "Variable", "DefaultText",
// "Items", "Lines", "ComboType".

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CXMLDocument;

class CComboElement : public CObject {
    DECLARE_SERIAL(CComboElement)
public:
    static constexpr const char* kElement = "ComboBox";

    CComboElement() = default;

    void Serialize(CArchive& ar) override;
    /// Appends "ComboBox" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "ComboBox" at the child cursor, or the current element of that name, and leaves it;
    /// FALSE (nothing read) when neither is one. A missing child leaves its field as it is.
    BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_ID = -99;  // the entry number
    BYTE m_Enabled = 0;
    BYTE m_Visible = 0;
    BYTE m_Sorted = 0;
    CString m_Caption;  // message id of the label
    CString m_Variable;
    CString m_DefaultText;  // message id
    CString m_Items;  // message id of the item list
    std::int32_t m_Lines = 0;
    std::int32_t m_ComboType = 0;  // 0 a list to choose from, 1 a field that also takes typed text
};
