#pragma once
// One dependency module: a runtime component the installed application needs, with its detection and
// installation scripts and the support files the setup ships for it. The same "Dependency" element is the
// content of a dependency-module template file.

#include "platform/mfc/ObList.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

#include <vector>

class CXMLDocument;
class CSessionVariableManager;

class CSetupDependency : public CObject {
    DECLARE_SERIAL(CSetupDependency)
public:
    /// Empty texts; the revision date is today's, formatted "%A, %B %d, %Y".
    CSetupDependency();
    CSetupDependency(const CSetupDependency&) = delete;
    CSetupDependency& operator=(const CSetupDependency&) = delete;
    ~CSetupDependency() override;

    void Serialize(CArchive& ar) override;
    /// Appends "Dependency" as a child of the current element; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Reads the "Dependency" at the child cursor, else the first of the current element; FALSE when none.
    /// The support files are replaced by the file's.
    [[nodiscard]] BOOL ReadXML(CXMLDocument& doc);
    void ExpandSessionVariables(const CSessionVariableManager& vars);
    /// Deletes every support file.
    void RemoveAllSupportFiles();
    /// The support files become one new file per path, in order, each knowing only its source path.
    void ReplaceSupportFiles(const std::vector<CString>& paths);

    CString m_Name;
    CString m_RevisionDate;
    CString m_RuntimeTempFolder;
    CString m_Description;
    CString m_DetectScript;
    CString m_DetectFunction;
    CString m_InstallScript;
    CObList m_SupportFiles;  // of CDependencyFile, owned
};
