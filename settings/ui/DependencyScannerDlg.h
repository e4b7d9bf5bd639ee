#pragma once
// The dependency scanner: the user picks a Windows program or library, the scanner lists it and every
// module it needs (less those of the negative list while the check box asks for that), the user removes
// what should not be added, and OK hands the caller the rest in the list's (sorted) order.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

class CDesignDoc;
class CStringList;
class wxCheckBox;
class wxListBox;
class wxTextCtrl;

class CDependencyScannerDlg : public CVLResizeDialog {
public:
    enum {
        IDD = 198,
        ID_FILE = 1080,
        ID_BROWSE = 1018,
        ID_RESCAN = 1330,
        ID_REMOVE = 1329,
        ID_FOUND = 1443,
        ID_APPLY_NEGATIVE_LIST = 1442,
        ID_SEPARATOR = 1857,
    };
    static constexpr const char* kHelpTopic = "SCAN_DEPENDENCIES";
    static constexpr const char* kFileMasks = "*.exe;*.dll;*.ocx;*.vbx;*.cpl;*.drv;*.scr";

    CDependencyScannerDlg(wxWindow* pParent, CDesignDoc& doc);

    /// IDOK with the caller's list filled, else IDCANCEL (the list untouched).
    int DoModal();
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// Asks for the file; after OK it is shown, scanned, and the edit has the focus. False when cancelled.
    bool Browse();
    /// Scans the file of the edit with the check box's choice; the list shows what was found.
    void Rescan();
    /// Removes every selected entry.
    void RemoveSelected();
    void UpdateRemoveButton();

    wxTextCtrl* GetFileEdit() const { return m_pFile; }
    wxListBox* GetFoundList() const { return m_pFound; }
    wxCheckBox* GetApplyCheck() const { return m_pApply; }

    CStringList* m_pResults = nullptr;  // the caller's, filled by OK
    CString m_strNegativeListPath;
    BOOL m_bApplyNegativeList = TRUE;
    CString m_strFileToScan;

private:
    void CreateControls();
    void ReadControls();
    void OnBrowse(wxCommandEvent& event);
    void OnRescan(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnSelectionChanged(wxCommandEvent& event);
    void OnListKey(wxKeyEvent& event);
    void OnHelp(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    wxTextCtrl* m_pFile = nullptr;
    wxListBox* m_pFound = nullptr;
    wxCheckBox* m_pApply = nullptr;
};
