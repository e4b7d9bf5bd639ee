#pragma once
// The "Project Settings" sheet: session variables, the setup's background window, system requirements,
// log file and design options, over copies of the project's settings and variables. OK copies both back
// with one undo checkpoint and the modified mark; Cancel leaves the project as it was.

#include "common/ui/VLResizePropSheet.h"

#include <memory>

class CDesignDoc;
class CProjectData;
class CSessionVariableManager;
class CSettingsSheet;

class CProjectSettingsSheet {
public:
    static constexpr const char* kTitle = "Project Settings";

    CProjectSettingsSheet(wxWindow* pParent, CDesignDoc& doc);
    ~CProjectSettingsSheet();
    CProjectSettingsSheet(const CProjectSettingsSheet&) = delete;
    CProjectSettingsSheet& operator=(const CProjectSettingsSheet&) = delete;

    /// The sheet modally, then on OK the copies back: IDOK or IDCANCEL. It does not open when the project's
    /// records could not be copied, and stays open while they cannot be copied back.
    int Run();
    CSettingsSheet& GetSheet() { return *m_pSheet; }
    /// The copy the pages edit.
    CProjectData& GetProjectCopy() { return *m_pProject; }

private:
    bool CopyBack();

    CDesignDoc& m_Doc;
    std::unique_ptr<CProjectData> m_pProject;
    std::unique_ptr<CSessionVariableManager> m_pVariables;
    CSettingsSheet* m_pSheet = nullptr;
    bool m_bCopied = false;
};
