#pragma once
// One primer file: a file the setup unpacks for its own use before it installs anything.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/mfc/StringList.h"

class CXMLDocument;

class CPrimerFile : public CObject {
    DECLARE_SERIAL(CPrimerFile)
public:
    /// Deleted on exit, not needed by the uninstaller, in every build configuration.
    CPrimerFile();

    void Serialize(CArchive& ar) override;
    /// Appends "PrimerFile" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "PrimerFile" at the child cursor, else the first of the current element; FALSE when none.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);

    CString m_SourcePath;  // session variables allowed
    DWORD m_DeleteOnExit = 1;
    DWORD m_NeededByUninstall = 0;
    CStringList m_BuildConfigs;
};
