#pragma once
// The "Uninstall Settings" sheet: basic settings, the uninstaller's background window, Control Panel
// entry, shortcut and log, over a copy of the project's uninstall settings. OK copies it back with one
// undo checkpoint and the modified mark; Cancel leaves the project as it was, the create switch included.

#include <memory>

class CDesignDoc;
class CSettingsSheet;
class CUninstallData;
class wxWindow;

class CUninstallSettingsSheet {
public:
    static constexpr const char* kTitle = "Uninstall Settings";

    CUninstallSettingsSheet(wxWindow* pParent, CDesignDoc& doc);
    ~CUninstallSettingsSheet();
    CUninstallSettingsSheet(const CUninstallSettingsSheet&) = delete;
    CUninstallSettingsSheet& operator=(const CUninstallSettingsSheet&) = delete;

    /// The sheet modally, then on OK the copy back: IDOK or IDCANCEL. It does not open when the project's
    /// uninstall settings could not be copied, and stays open while they cannot be copied back.
    int Run();
    CSettingsSheet& GetSheet() { return *m_pSheet; }
    /// The copy the pages edit.
    CUninstallData& GetUninstallCopy() { return *m_pUninstall; }

private:
    bool CopyBack();

    CDesignDoc& m_Doc;
    std::unique_ptr<CUninstallData> m_pUninstall;
    CSettingsSheet* m_pSheet = nullptr;
    bool m_bCopied = false;
};
