#pragma once
// One entry of a Check Boxes screen as its settings page lists it: the entry number, the message id of the
// caption, the variable that receives the state, and the check box's Enabled, Visible and initial state.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, LocCaption,
// Variable (archive strings), int32 Enabled, int32 Visible, int32 Checked.
// XML form: "CheckBox" with "ID", "LocCaption", "Variable", "Enabled", "Visible", "Checked".

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

class CCheckBoxInfo : public CObject {
    DECLARE_SERIAL(CCheckBoxInfo)
public:
    CCheckBoxInfo() = default;

    void Serialize(CArchive& ar) override;
    /// Appends "CheckBox" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "CheckBox" at the child cursor; with another element there it reads nothing and is TRUE
    /// all the same. A missing child leaves its field as it is.
    BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_ID = 0;  // the entry number
    CString m_LocCaption;  // message id of the caption
    CString m_Variable;
    BOOL m_Enabled = TRUE;
    BOOL m_Visible = TRUE;
    std::int32_t m_Checked = 0;
};
