#pragma once
// The files of the project that are not on this computer, one line each. Locate asks for one of them;
// every missing file that lies in the folder chosen is found with it, and when none is left the dialog
// closes by itself. The caller's list keeps the entries that were not found.

#include "common/ui/VLResizeDialog.h"

#include <vector>

class CDesignDoc;
class CSetupFileData;
class wxCommandEvent;
class wxListBox;

class CMissingFilesDialog : public CVLResizeDialog {
public:
    enum {
        ID_NO_ACTION_BUTTON = 4,
        ID_EXPLANATION_TEXT = 1083,
        ID_FILE_LIST = 1099,
        ID_LOCATE_BUTTON = 1294,
        ID_WARNING_ICON = 1474,
    };

    CMissingFilesDialog(CDesignDoc& doc, std::vector<CSetupFileData*>& missing);

    int DoModal();
    wxListBox* GetFileList() const { return m_pFiles; }

private:
    void CreateControls();
    void FillList();
    void Locate();
    void OnLocate(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    std::vector<CSetupFileData*>& m_Missing;  // the caller's
    wxListBox* m_pFiles = nullptr;
};
