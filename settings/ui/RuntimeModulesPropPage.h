#pragma once
// The runtime modules page: the project's runtime modules as copies of the installed descriptions, added
// from the installed ones, removed and reordered, with the maker's page of further modules. The project
// keeps only the names: the page reads them when it is made and writes them back each time it is left.
// No sheet of the design environment shows it.

#include "document/ui/ResourceListPage.h"
#include "settings/RuntimeModuleList.h"

class CRTModulesListCtrl;

class CRuntimeModulesPropPage : public CResourceListPage {
public:
    enum {
        IDD = 1402,
        ID_LIST = 1028,
        ID_DETAILS_BUTTON = 1018,
        ID_MORE_MODULES = 1047,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_MOVE_UP_BUTTON = 1334,
        ID_MOVE_DOWN_BUTTON = 1335,
    };
    static constexpr const char* kHelpTopic = "RUNTIME_MODULES";

    CRuntimeModulesPropPage(wxWindow* pBook, CDesignDoc& doc);

    /// Remove, details and the moves want exactly one selected row; add and the web page are always there.
    bool IsCommandEnabled(int nCommand) const override;
    /// The names go back into the project, then the page may be left.
    bool OnKillActive() override;

    CRTModulesListCtrl* GetModuleList() const { return m_pList; }
    CRuntimeModuleList& GetModules() { return m_Modules; }

private:
    void CreateControls();
    void InitList();
    void OnCommand(wxCommandEvent& event);
    void OnAdd();
    void OnMoreModules();

    CRuntimeModuleList m_Modules;
    CRTModulesListCtrl* m_pList = nullptr;
};
