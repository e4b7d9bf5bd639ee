#pragma once
// One support file of a dependency module. Only its source path is saved in XML; the sizes and the archive
// data path are filled by the build and travel in the binary form.

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CXMLDocument;
class CSessionVariableManager;

class CDependencyFile : public CObject {
    DECLARE_SERIAL(CDependencyFile)
public:
    CDependencyFile() = default;
    explicit CDependencyFile(const CString& strSourcePath) : m_SourcePath(strSourcePath) {}

    void Serialize(CArchive& ar) override;
    /// Adds the child "File" with the source path as its text; always TRUE.
    BOOL WriteXML(CXMLDocument& doc) const;
    /// Takes the text of the "File" at the child cursor as the source path; TRUE in every case.
    BOOL ReadXML(CXMLDocument& doc);
    void ExpandSessionVariables(const CSessionVariableManager& vars);

    CString m_SourcePath;
    ULONGLONG m_Size = 0;
    ULONGLONG m_StoredSize = 0;
    CString m_ArchiveDataPath;
};
