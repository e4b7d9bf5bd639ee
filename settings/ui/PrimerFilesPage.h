#pragma once
// The primer files page of the "Resources" sheet: the project's primer files, edited in place (add, edit,
// remove, the clipboard, undo and redo). No two files may share a file name: the properties dialog offers
// to replace a file of the same name, and the page is not left while two rows share one.

#include "common/ClipboardObjectKind.h"
#include "document/ui/ResourceListPage.h"
#include "project/PrimerFile.h"

class CPrimerFilesListCtrl;

class CPrimerFilesPage : public CResourceListPage {
public:
    enum { IDD = 1391, ID_LIST = 1816, ID_ADD_BUTTON = 1328, ID_REMOVE_BUTTON = 1329, ID_EDIT_BUTTON = 1331 };
    static constexpr const char* kHelpTopic = "PRIMER_FILES";

    CPrimerFilesPage(wxWindow* pBook, CDesignDoc& doc);

    /// The duplicate check: false, with the rows of the first shared name selected and said, keeps the page.
    bool OnKillActive() override;

    CPrimerFilesListCtrl* GetPrimerList() const { return m_pList; }

    std::vector<SMenuItem> GetContextMenuItems() const override;

private:
    void CreateControls();
    void InitList();
    void OnCommand(wxCommandEvent& event);
    void AddFile();
    void EditFile();
    /// Makes the row the only one selected and focused, gives the list the focus and takes a checkpoint.
    void ShowChangedRow(int nRow);

    CClipboardRecordKind<CPrimerFile> m_ClipboardKind{CLIPFMT_PRIMER_FILES};
    CPrimerFilesListCtrl* m_pList = nullptr;
};
