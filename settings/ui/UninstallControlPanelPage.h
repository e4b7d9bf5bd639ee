#pragma once
// The "Uninstall Settings" page of the uninstaller's Control Panel entry: its description, its registry
// key, its icon and the thirteen support-information texts in a grid (each written as it is edited).

#include "settings/ui/UninstallEntryPage.h"

class wxPropertyGrid;
class wxPropertyGridEvent;

class CUninstallControlPanelPage : public CUninstallEntryPage {
public:
    enum {
        ID_REG_KEY_EDIT = 1036,
        ID_DESCRIPTION_EDIT = 1278,
        ID_ICON_FILE_EDIT = 1772,
        ID_BROWSE_BUTTON = 1773,
        ID_ICON_INDEX_EDIT = 1775,
        ID_ICON_INDEX_SPIN = 1776,
        ID_CREATE_CHECK = 1807,
        ID_GRID = 9999,
    };
    static constexpr int kIconIndexMax = 255;
    static constexpr const char* kCategory = "Support Information";

    CUninstallControlPanelPage(wxWindow* pBook, CDesignDoc& doc, CUninstallData& uninstall);

    bool TransferDataToWindow() override;
    wxPropertyGrid* GetGrid() const { return m_pGrid; }

private:
    void EnableExtra(bool bEntry) override;
    CString* FindSupportString(const wxString& strLabel) const;
    void OnGridChanged(wxPropertyGridEvent& event);

    wxPropertyGrid* m_pGrid = nullptr;
};
