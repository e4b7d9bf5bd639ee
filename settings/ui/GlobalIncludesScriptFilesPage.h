#pragma once
// The global include script files page of the "Resources" sheet: the project's include scripts, edited
// in place (add, edit, remove, reorder, the clipboard, undo and redo), and opened in the stand-alone
// script editor. A name may be listed once: the properties dialog offers to replace an entry of the same
// name, and the page is not left while a name is listed twice. The product's own include asks before it
// is removed.

#include "common/ClipboardObjectKind.h"
#include "document/ui/ResourceListPage.h"
#include "project/GlobalIncludeLuaFile.h"

class CScriptFilesListCtrl;

class CGlobalIncludesScriptFilesPage : public CResourceListPage {
public:
    enum {
        IDD = 1376,
        ID_LIST = 1028,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_EDIT_BUTTON = 1331,
        ID_EDIT_SCRIPTS = 1332,
        ID_MOVE_UP_BUTTON = 1334,
        ID_MOVE_DOWN_BUTTON = 1335,
    };
    static constexpr const char* kHelpTopic = "SCRIPT_FILES";

    CGlobalIncludesScriptFilesPage(wxWindow* pBook, CDesignDoc& doc);

    bool IsCommandEnabled(int nCommand) const override;
    /// The duplicate check: false, with the rows of the first name listed twice selected and said, keeps
    /// the page.
    bool OnKillActive() override;

    CScriptFilesListCtrl* GetScriptList() const { return m_pList; }

    std::vector<SMenuItem> GetContextMenuItems() const override { return GetListMenuItems(); }

private:
    void CreateControls();
    void InitList();
    void OnCommand(wxCommandEvent& event);
    void OnAdd();
    void OnProperties();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnCut();
    void OnPaste();
    void OnUndo();
    void OnRedo();
    /// Starts the script editor on the selected entries, their names expanded through the build constants.
    void OnEditScripts();
    std::vector<const CGlobalIncludeLuaFile*> GetRows() const;
    std::vector<const CGlobalIncludeLuaFile*> GetSelectedEntries() const;
    bool ConfirmRemoval();
    /// Makes the row the only one selected and focused and gives the list the focus.
    void ShowRow(int nRow);

    CClipboardRecordKind<CGlobalIncludeLuaFile> m_ClipboardKind{CLIPFMT_INCLUDE_FILES};
    CScriptFilesListCtrl* m_pList = nullptr;
};
