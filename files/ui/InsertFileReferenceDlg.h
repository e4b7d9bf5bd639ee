#pragma once
// The modal picker of one file of the project: the files of both lists whose names match the masks, each
// shown by the path it gets on the installed system ("%AppFolder%\bin\tool.dat"). OK needs a chosen file.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class CDesignDoc;
class wxListBox;

class CInsertFileReferenceDlg : public wxDialog {
public:
    enum { ID_FILE_LIST = wxID_HIGHEST + 1 };

    /// strMasks: "|"-separated file masks; empty means every file.
    CInsertFileReferenceDlg(wxWindow* pParent, const CDesignDoc& doc, const CString& strMasks = "*.*");

    /// IDOK with a chosen file, else IDCANCEL.
    int DoModal();
    /// The chosen file's installed path, written with session variables.
    const CString& GetChosenReference() const { return m_strChosen; }

    wxListBox* GetFileList() const { return m_pFiles; }

    /// Refuses OK, saying so, while no file is chosen.
    bool TransferDataFromWindow() override;

    /// The installed path of a file entry: its destination and its name.
    static CString GetReference(const CString& strDest, const CString& strFileName);

private:
    void FillFiles(const CDesignDoc& doc, const CString& strMasks);
    void OnDoubleClick(wxCommandEvent& event);

    wxListBox* m_pFiles = nullptr;
    CString m_strChosen;
};
