#pragma once
// One radio button of a Radio Buttons screen as its settings page lists it: the entry number, Enabled,
// Visible and the message id of its text (the text stays in the screen's tables).
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, Enabled, Visible
// (1 byte each), Caption (archive string).
// XML form: "RadioButton" with "ID", "Enabled", "Visible", "Caption".

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <cstdint>

class CXMLDocument;

class CRadioElement : public CObject {
    DECLARE_SERIAL(CRadioElement)
public:
    static constexpr const char* kElement = "RadioButton";

    CRadioElement() = default;

    void Serialize(CArchive& ar) override;
    /// Appends "RadioButton" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "RadioButton" at the child cursor, or the current element of that name, and leaves it;
    /// FALSE (nothing read) when neither is one. A missing child leaves its field as it is.
    BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_ID = -99;  // the entry number
    BYTE m_Enabled = 0;
    BYTE m_Visible = 0;
    CString m_Caption;  // message id of the text
};
