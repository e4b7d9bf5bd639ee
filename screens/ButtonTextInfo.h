#pragma once
// One entry of a Buttons screen as its settings page lists it: the entry number and the message ids of the
// push button's caption and its description, with the two controls' Enabled and Visible.
//
// Binary form (versionable schema 1): int32 version 1 (ignored when loading), int32 ID, ButtonText,
// StaticText (archive strings), int32 Enabled, int32 Visible.
// XML form: "ButtonText" with "ID", "ButtonText", "StaticText", "Enabled", "Visible" (numbers as "%d").

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;

class CButtonTextInfo : public CObject {
    DECLARE_SERIAL(CButtonTextInfo)
public:
    CButtonTextInfo() = default;

    void Serialize(CArchive& ar) override;
    /// Appends "ButtonText" as a child of the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "ButtonText" at the child cursor; with another element there it reads nothing and is
    /// TRUE all the same. A missing child leaves its field as it is.
    BOOL ReadXML(CXMLDocument& doc);

    std::int32_t m_ID = 0;  // the entry number
    CString m_ButtonText;  // message id of the caption
    CString m_StaticText;  // message id of the description
    BOOL m_Enabled = TRUE;
    BOOL m_Visible = TRUE;
};
