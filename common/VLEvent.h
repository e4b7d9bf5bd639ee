#pragma once
// One named event of the project that carries a Lua script: its name, the argument list of the event
// function, the script and the lines bookmarked in the code editor. Stored as the element "Event" and in
// binary archives (without the bookmarks).

#include "platform/mfc/DWordArray.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CObList;
class CXMLDocument;

class CVLEvent : public CObject {
    DECLARE_SERIAL(CVLEvent)
public:
    CVLEvent() = default;
    CVLEvent(const CString& strName, const CString& strScript, CString strArgs);
    ~CVLEvent() override = default;

    /// Adds "Event" with "Name", "Args", "Script" and "BookMarks" (Base64 of the line numbers as 32-bit
    /// little-endian words, attribute "count") under the current element; TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Event" at the child cursor (entered and left again), or the current element when that is
    /// the "Event" (its children read in place). "Name" and "Script" are required, "Args" and "BookMarks"
    /// optional. FALSE, with the event unchanged and the cursor where it was, when a required part is missing.
    BOOL ReadXML(CXMLDocument& doc);
    /// Version 1, then Args, Name and Script.
    void Serialize(CArchive& ar) override;

    CString m_Args;
    CString m_Name;
    CString m_Script;
    CDWordArray m_BookMarks;  // line numbers in the editor's order
};

/// The first event of the list (of CVLEvent) whose name equals the name without regard to case; null when none.
CVLEvent* FindEventByName(const CObList& events, const CString& strName);
