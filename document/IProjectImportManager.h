#pragma once
// The project importers as the document owns them. The importers themselves (descriptors, libraries, the
// conversion) sit above the document: the program hands the document their maker before it makes one.

#include "platform/mfc/String.h"

class CDesignDoc;

class IProjectImportManager {
public:
    virtual ~IProjectImportManager() = default;

    /// Replaces the importers by those of the folder; FALSE only when the folder does not exist.
    virtual BOOL LoadImporters(const CString& strFolder) = 0;
    /// The File Open filter: the project types, one entry per importer, then all files.
    virtual CString GetOpenFilter() const = 0;
    /// Whether an importer takes the file's extension (without regard to case).
    virtual BOOL HasImporterFor(const CString& strPath) const = 0;
    /// Converts the input into a new project file; TRUE with its path when the caller should open it.
    [[nodiscard]] virtual BOOL ImportProject(CDesignDoc& doc, const CString& strInput, CString& strOutput) = 0;
};
