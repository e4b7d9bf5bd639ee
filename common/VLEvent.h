#pragma once
// A named event that carries a Lua script: its name, the event function's argument list, the script and
// the lines bookmarked in the code editor. Element "Event" in XML.

#include "platform/mfc/DWordArray.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <utility>

class CXMLDocument;

class CVLEvent : public CObject {
    DECLARE_SERIAL(CVLEvent)
public:
    CVLEvent() = default;
    CVLEvent(const CString& strName, const CString& strScript, CString strArgs)
        : m_Args(std::move(strArgs)), m_Name(strName), m_Script(strScript) {}

    /// Version 1, Args, Name, Script; the bookmarks are not archived.
    void Serialize(CArchive& ar) override;
    /// Appends "Event" with "Name", "Args", "Script" and "BookMarks" (the line numbers as Base64 of 32-bit
    /// little-endian integers, attribute "count"); TRUE unless it could not be added.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Event" at the child cursor (entered and left again), or the current element when that is
    /// an "Event". FALSE when neither is, or when "Name" or "Script" is missing. The bookmarks take at most
    /// "count" numbers, and never more than the text holds.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_Args;
    CString m_Name;
    CString m_Script;
    CDWordArray m_BookMarks;  // line numbers, in the editor's order
};
