#pragma once
// The registry key browser of the script editors' registry import: the five roots, each key's subkeys read
// when it is first opened (under the busy window), the import mode and whether the subkeys' contents come
// too. It reads the installed registry (the Wine prefix's hives), and says so when there is none to browse.

#include "common/ui/NativeTreeCtrl.h"
#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"
#include "shell/ProgramPictures.h"

#include <wx/treectrl.h>

#include <memory>

class CWorkingWithCancelWindow;
class ICodeEditorHost;
class wxCheckBox;
class wxRadioButton;

class CImportRegistryValuesDlg : public CVLResizeDialog {
public:
    enum {
        ID_VALUES_ONLY = 1001,
        ID_KEYS_ONLY = 1002,
        ID_KEYS_AND_VALUES = 1003,
        ID_HELP_BUTTON = 1016,
        ID_INCLUDE_SUBKEYS = 1201,
        ID_TREE = 1202,
        ID_MODE_BOX = 1895,
    };
    static constexpr const char* kPlaceholder = "TEMP";
    static constexpr const char* kNoRegistry =
        "There is no registry to browse: no Wine prefix was found (set WINEPREFIX, or make ~/.wine).";

    /// The host (not owned, may be null) shows the help topic; the caption shows the icon resource (each
    /// program has its own).
    CImportRegistryValuesDlg(wxWindow* pParent, ICodeEditorHost* pHost, int nSmallIconId = ICON_DIALOG);
    ~CImportRegistryValuesDlg() override;

    /// IDOK with the chosen key; IDCANCEL, having said so, when there is no registry to browse.
    int DoModal();

    /// Puts the five roots into the empty tree (once the dialog is up).
    void FillRoots();
    /// "HKEY_LOCAL_MACHINE\SOFTWARE\Foo" of an item.
    CString GetItemPath(const wxTreeItemId& item) const;
    /// Replaces the item's placeholder by its subkeys (once).
    void ExpandItem(const wxTreeItemId& item);
    CNativeTreeCtrl* GetTree() const { return m_pTree; }

    bool TransferDataToWindow() override;
    /// Refuses OK, saying so, while no key is selected.
    bool TransferDataFromWindow() override;

    int m_nImportMode = 0;  // in and out: 0 keys only, 1 values only, 2 both
    bool m_bIncludeSubkeys = false;  // in and out
    int m_nRootIndex = 0;  // out
    CString m_strKeyPath;  // out: "" for a root

private:
    void CreateControls();
    bool SplitPath(const CString& strPath, int& nRoot, CString& strKey) const;
    void AddPlaceholder(const wxTreeItemId& item);
    void ShowBusy();
    void HideBusy();
    bool IsCancelled() const { return m_nCancelled != 0; }
    void OnExpanding(wxTreeEvent& event);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnHelp(wxCommandEvent& event);

    ICodeEditorHost* m_pHost;
    CNativeTreeCtrl* m_pTree = nullptr;
    wxRadioButton* m_pModes[3] = {};
    wxCheckBox* m_pSubkeys = nullptr;
    std::unique_ptr<CWorkingWithCancelWindow> m_pBusy;
    int m_nCancelled = 0;
};
