#pragma once
// The page of the "Packages" sheet: the package tree (with each package's files when asked) and the
// commands over the sheet's copy of the packages: add, remove, edit, duplicate, cut, copy and paste, undo
// and redo, and the export and import of one language's texts of a package.

#include "settings/ui/SettingsPage.h"

#include <memory>

class CPackageListEditor;
class CPackageTreeCtrl;
class CTSYPackage;
class wxCheckBox;
class wxMenu;
class wxTreeEvent;

class CPackagesPage : public CSettingsPage {
public:
    enum {
        ID_SHOW_FILES_CHECK = 1012,
        ID_INFO_TIPS_CHECK = 1013,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_EDIT_BUTTON = 1331,
        ID_DUPLICATE_BUTTON = 1332,
        ID_ADVANCED_BUTTON = 1338,
        ID_TREE = 1531,
        ID_FIRST_OPTION_CHECK = ID_SHOW_FILES_CHECK,
        ID_LAST_OPTION_CHECK = ID_INFO_TIPS_CHECK,
        ID_FIRST_LIST_BUTTON = ID_ADD_BUTTON,  // the buttons that run a package command
        ID_LAST_LIST_BUTTON = ID_DUPLICATE_BUTTON,
    };
    /// The commands as the menus carry them: the program's numbers shifted below the toolkit's limit.
    enum ECommand : int {
        ID_UNDO = 32906 - 0x4000,
        ID_REDO = 32907 - 0x4000,
        ID_CUT = 33055 - 0x4000,
        ID_COPY = 33056 - 0x4000,
        ID_PASTE = 33057 - 0x4000,
        ID_SELECT_ALL = 33058 - 0x4000,
        ID_INVERT_SELECTION = 33059 - 0x4000,
        ID_ADD_PACKAGE = 33060 - 0x4000,
        ID_REMOVE_PACKAGE = 33061 - 0x4000,
        ID_EDIT_PACKAGE = 33064 - 0x4000,
        ID_IMPORT_TEXTS = 33066 - 0x4000,
        ID_DUPLICATE_PACKAGE = 33067 - 0x4000,
        ID_EXPORT_LANGUAGE = 33081 - 0x4000,
        ID_EXPORT_FIRST = 8800,  // + the table's index
        ID_EXPORT_LAST = 9000,
    };
    static constexpr const char* kClipboardFormat = "TSY7_CB_PACKAGES";

    /// bTrackFiles: file assignments follow duplicates, pastes, renames and removals.
    CPackagesPage(wxWindow* pBook, CDesignDoc& doc, CPackageListEditor& editor, bool bTrackFiles);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// Runs one command as its button, key or menu item does.
    void RunCommand(int nCommand);
    /// Whether the command can run now, as the menus show it.
    bool IsCommandEnabled(int nCommand) const;
    /// The advanced menu as it drops down now.
    std::unique_ptr<wxMenu> BuildAdvancedMenu() const;
    CPackageTreeCtrl* GetTree() const { return m_pTree; }

private:
    void CreateControls();
    void UpdateButtons();
    void AddPackage();
    void EditPackage();
    void RemovePackage();
    void DuplicatePackage();
    void CopyPackage();
    void PastePackages();
    void Undo();
    void Redo();
    void ExportTexts(int nTable);
    void ImportTexts();
    void OnOptions(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnAdvanced(wxCommandEvent& event);
    void OnTreeKey(wxTreeEvent& event);
    void OnTreeMenu(wxTreeEvent& event);
    void OnTreeActivated(wxTreeEvent& event);

    CPackageListEditor& m_Editor;
    bool m_bTrackFiles;
    CPackageTreeCtrl* m_pTree = nullptr;
    wxCheckBox* m_pShowFiles = nullptr;
    wxCheckBox* m_pInfoTips = nullptr;
};
