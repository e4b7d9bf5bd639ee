#pragma once
// One code template: a named piece of Lua that a script editor inserts as new lines above the caret's
// line, or, for a wrap template, as a top part above and a bottom part below the selected lines.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;
class IEditorBuffer;

class CCodeTemplate : public CObject {
public:
    CCodeTemplate() = default;
    CCodeTemplate(const CCodeTemplate& other) = default;
    CCodeTemplate& operator=(const CCodeTemplate& other) = default;

    /// Reads the "Template" element at the child cursor (entered and left again) or the current element
    /// when it is itself one. False without "Name" or "Top"; the cursor is back at its level either way.
    [[nodiscard]] bool ReadXML(CXMLDocument& doc);

    /// Inserts the template at the buffer's selection without replacing it; returns the selection's
    /// start line.
    int InsertInto(IEditorBuffer& buffer) const;

    CString m_strName;
    bool m_bWrap = false;  // "Type" is exactly "wrap"
    CString m_strTop;
    CString m_strBottom;  // wrap templates only
    int m_nCommandId = 0;
};
