#pragma once
// The Constants page of the Build Settings sheet: the design-time constants of the configuration shown,
// in a property grid whose values are edited in place. Adding, renaming and removing act on every
// configuration, as the constants' names are the same in all of them.

#include "builder/ui/BuildSettingsPage.h"

class wxPGProperty;
class wxPropertyGrid;

class CBuildSettingsDTConstants : public CBuildSettingsPage {
public:
    enum { IDD = 1374, ID_GRID = 9999, ID_ADD_CONSTANT = 1328, ID_REMOVE_CONSTANT = 1329, ID_RENAME_CONSTANT = 1330 };
    static constexpr const char* kCategory = "Constants";

    explicit CBuildSettingsDTConstants(CBuildSettingsPropertySheet& sheet);

    wxPropertyGrid* GetGrid() const { return m_pGrid; }

protected:
    void LoadPage(const CBuildConfig& config) override;
    bool StorePage(CBuildConfig& config) override;

private:
    void CreateControls();
    void OnAddConstant(wxCommandEvent& event);
    void OnRemoveConstant(wxCommandEvent& event);
    void OnRenameConstant(wxCommandEvent& event);
    /// The selected constant's row, or null (nothing or the category selected).
    wxPGProperty* GetSelectedConstant() const;
    /// Shows the constant dialog; false when it was cancelled.
    bool AskConstant(CString& strName, CString& strValue, const CString* pstrRenamed);
    void Reload();

    wxPropertyGrid* m_pGrid = nullptr;
};
