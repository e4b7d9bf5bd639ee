#pragma once
// The "Project Settings" page of the session variables: a grid of the product, folder and custom
// variables whose values are edited in place, with buttons that add a custom variable and remove or rename
// the selected one. It edits the sheet's copy of the variable list.

#include "settings/ui/SettingsPage.h"

#include <array>

class CSessionVariableManager;
class wxCommandEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;

class CGenDesignSessionVariablesPg : public CSettingsPage {
public:
    enum {
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_RENAME_BUTTON = 1330,
        ID_GRID = 9999,
        ID_FIRST_BUTTON = ID_ADD_BUTTON,
        ID_LAST_BUTTON = ID_RENAME_BUTTON,
    };

    CGenDesignSessionVariablesPg(wxWindow* pBook, CDesignDoc& doc, CSessionVariableManager& variables);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    /// Trims every name and value; the page is never refused.
    bool OnKillActive() override;

    wxPropertyGrid* GetGrid() const { return m_pGrid; }
    /// Selects the variable's row; false when the grid has none.
    bool SelectVariable(const CString& strName);

private:
    void CreateControls();
    void FillGrid();
    void UpdateButtons();
    CString GetSelectedName() const;
    void Add();
    void Remove();
    void Rename();
    void OnGridChanged(wxPropertyGridEvent& event);
    void OnGridSelected(wxPropertyGridEvent& event);
    void OnButton(wxCommandEvent& event);

    CSessionVariableManager& m_Variables;
    wxPropertyGrid* m_pGrid = nullptr;
    std::array<wxPGProperty*, 3> m_Categories = {};
    wxWindow* m_pRemove = nullptr;
    wxWindow* m_pRename = nullptr;
};
