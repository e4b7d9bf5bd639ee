#pragma once
// The list view of one of the project's file lists: kind 0 shows the archive files, kind 1 the external
// files. One row per entry that passes the document's file filter, with the columns of the list's column
// file; the filters combo above the rows picks that filter. The view registers itself with the document,
// which empties it before a project is opened; whoever changes the document's file lists refreshes it.

#include "document/IDesignFileView.h"
#include "files/FileListColumns.h"

#include <wx/event.h>
#include <wx/panel.h>

#include <vector>

class CDesignDoc;
class CFiltersComboBox;
class CObList;
class CObject;
class CFileListCtrl;
class CSetupFileData;
class wxDataViewEvent;

/// Posted once to the view's top-level window by the first update of the first view after the document
/// was built (its int is the view kind): the program's start-up behaviour may now run.
wxDECLARE_EVENT(EVT_DESIGN_VIEW_START, wxCommandEvent);

class CDesignView : public wxPanel, public IDesignFileView {
public:
    /// Commands of the view's context menu; the main window may send them too.
    enum {
        ID_FILE_LIST = wxID_HIGHEST + 1,
        ID_ADD_FILES,
        ID_ADD_FOLDER_REFERENCE,
        ID_REMOVE_FILES,
        ID_CALCULATE_CRC,
        ID_FILE_PROPERTIES,
    };

    /// nViewKind is an EDesignViewKind. The rows are filled at once.
    CDesignView(wxWindow* pParent, CDesignDoc& doc, int nViewKind);
    ~CDesignView() override;

    // IDesignFileView
    int GetViewKind() const override { return m_nViewKind; }
    void DeleteAllItems() override;

    /// Refills the rows from the document's list and shows the document's filter choice.
    void RefreshFromDocument();
    /// Refills every view registered with the document.
    static void RefreshViews(CDesignDoc& doc);
    /// The document's archive or external file list, by the view's kind.
    CObList& GetFileList() const;

    /// Adds one file to the view's list (not marking the document modified): the new entry, or null when
    /// the file is already listed, is a folder, or its file status cannot be read. The entry's "Ext" is the
    /// lower-case extension without the dot; its destination (and for an external file its runtime
    /// folder) follows the entries of the same or a parent folder.
    CSetupFileData* AddFile(const CString& strPath);
    /// Adds a reference to every file of the folder and its sub-folders; null when the folder is already
    /// referenced or is no folder.
    CSetupFileData* AddFolderReference(const CString& strFolder);

    /// Adds the files and says how many were added; a change marks the document and takes an undo step.
    /// The number added.
    int AddFiles(const std::vector<CString>& paths);
    /// Asks for files and adds them; the number added.
    int AddFilesFromDialog();
    /// Asks for a folder and adds a reference to it; whether one was added.
    bool AddFolderReferenceFromDialog();
    /// Removes the selected entries from the document; the number removed.
    int RemoveSelected();
    /// The properties sheet of the selected entries (double-click, Enter, the context menu); true when OK
    /// changed them.
    bool ShowSelectedProperties();
    /// The CRC dialog over the file of the one selected entry.
    void ShowSelectedFileCrc();

    /// The entries of the selected rows, top to bottom.
    std::vector<CSetupFileData*> GetSelectedEntries() const;
    /// The column widths as shown become the user's column file of the list.
    [[nodiscard]] bool SaveColumnLayout();

    CFileListCtrl* GetListCtrl() const { return m_pList; }
    CFiltersComboBox* GetFiltersCombo() const { return m_pFilters; }
    const CFileListColumns& GetColumns() const { return m_Columns; }

private:
    void CreateControls();
    void ReadMissingFileInfo();
    void AppendEntry(CSetupFileData* pEntry);
    CSetupFileData* NewEntry(const CString& strPath, const CString& strFolder);
    void PostStartOnce();
    void MarkChanged();
    bool IsListed(const CObject* pRow) const;
    void OnContextMenu(wxContextMenuEvent& event);
    void ShowContextMenu();
    void OnKeyDown(wxKeyEvent& event);
    void OnAddFiles(wxCommandEvent& event);
    void OnAddFolderReference(wxCommandEvent& event);
    void OnRemoveFiles(wxCommandEvent& event);
    void OnItemActivated(wxDataViewEvent& event);
    void SelectEntries(const std::vector<CSetupFileData*>& entries);

    CDesignDoc& m_Doc;
    const int m_nViewKind;
    CFileListColumns m_Columns;
    CFileListCtrl* m_pList = nullptr;
    CFiltersComboBox* m_pFilters = nullptr;
    bool m_bMenuPending = false;
};
