#pragma once
// Opens projects of other kinds through importer libraries: the descriptors of the importers folder
// (root "TSY7Importer" with "Extension", "Description" and "DLL"), their types in the File Open filter,
// whether a file needs an importer, and the conversion into a new project file.
//
// A descriptor may name its library only by a bare file name inside the importers folder. The conversion
// works on a temporary file beside the chosen project file and renames it into place only when the
// importer succeeded, so a failed conversion never removes a file that was there before.

#include "document/IProjectImportManager.h"
#include "platform/mfc/ObList.h"
#include "platform/mfc/String.h"

class CDesignDoc;
class CImporterInfo;
class CProjectImporterInterface;
class IProjectImportFrame;

class CProjectImportManager : public IProjectImportManager {
public:
    CProjectImportManager() = default;
    CProjectImportManager(const CProjectImportManager&) = delete;
    CProjectImportManager& operator=(const CProjectImportManager&) = delete;
    ~CProjectImportManager() override;

    /// Replaces the list from the "*.xml" descriptors directly in the folder; FALSE only when the folder
    /// does not exist. Descriptors that cannot be used are left out without a message.
    BOOL LoadImporters(const CString& strFolder) override;
    /// The File Open filter: the project types, one entry per importer, then all files.
    CString GetOpenFilter() const override;
    /// The first importer whose extension equals the path's (without regard to case), or null.
    const CImporterInfo* FindImporterFor(const CString& strPath) const;
    BOOL HasImporterFor(const CString& strPath) const override { return FindImporterFor(strPath) != nullptr; }
    /// Asks for the new project's file, converts the input into it and reports in the frame's output pane.
    /// TRUE with the output path when the caller should open the converted project.
    [[nodiscard]] BOOL ImportProject(CDesignDoc& doc, const CString& strInput, CString& strOutput) override;
    /// Loads the importer's library, calls its conversion and frees it; 0 on any failure (reported
    /// through the callback).
    static int CallImporterDll(const CImporterInfo& importer, const CString& strInput, const CString& strOutput,
                               CProjectImporterInterface& callback);

    /// The main window's services; null: conversions run without output pane and busy dialog.
    void SetFrame(IProjectImportFrame* pFrame) { m_pFrame = pFrame; }
    const CObList& GetImporters() const { return m_Importers; }

private:
    void RemoveAll();
    bool AskOutputPath(const CString& strInput, CString& strOutput) const;

    CObList m_Importers;  // of CImporterInfo, owned, in folder order
    IProjectImportFrame* m_pFrame = nullptr;
};
