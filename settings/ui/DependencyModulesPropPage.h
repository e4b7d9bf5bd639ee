#pragma once
// The first page of the "Resources" sheet: the project's dependency modules, edited in place. Modules come
// from the installed templates, as new empty ones or from template files; they are removed, reordered,
// edited in their properties sheet, exchanged through the clipboard, exported as templates, and the list
// keeps its own undo from the page's start. The templates are read when the page is made.

#include "common/ClipboardObjectKind.h"
#include "document/ui/ResourceListPage.h"
#include "project/SetupDependency.h"
#include "settings/DependencyModuleTemplateManager.h"

class CDependencyModulesListCtrl;
class CVLXTPopupButton;
class IScriptEditorHost;

class CDependencyModulesPropPage : public CResourceListPage {
public:
    enum {
        IDD = 1423,
        ID_LIST = 1028,
        ID_PROPERTIES_BUTTON = 1018,
        ID_MORE_MODULES = 1047,
        ID_ADD_BUTTON = 1328,
        ID_REMOVE_BUTTON = 1329,
        ID_MOVE_UP_BUTTON = 1334,
        ID_MOVE_DOWN_BUTTON = 1335,
        ID_ADVANCED = 1338,
    };
    /// The Advanced menu's commands.
    enum { ID_EXPORT_MODULE = 33083, ID_NEW_MODULE = 33084, ID_IMPORT_MODULE = 33126 };
    static constexpr const char* kHelpTopic = "DEPENDENCY_MODULES";
    static constexpr const char* kNoTemplates = "You do not have any dependency templates installed.";
    static constexpr const char* kNewModuleName = "New module";

    CDependencyModulesPropPage(wxWindow* pBook, CDesignDoc& doc, IScriptEditorHost& host);

    bool IsCommandEnabled(int nCommand) const override;
    /// The Advanced menu: export (one selected module only), new module, import.
    std::vector<SMenuItem> GetAdvancedMenuItems() const;

    CDependencyModulesListCtrl* GetModuleList() const { return m_pList; }
    /// The templates the page offers, read from the dependencies folder when the page was made.
    CDependencyModuleTemplateManager& GetTemplates() { return m_Templates; }

    std::vector<SMenuItem> GetContextMenuItems() const override { return GetListMenuItems(); }

private:
    void CreateControls();
    void InitList();
    void OnCommand(wxCommandEvent& event);
    void OnAdvanced(wxCommandEvent& event);
    void AddFromTemplate();
    void EditProperties();
    void NewModule();
    void ImportModule();
    void OpenMoreModules();
    /// Shows a module put at the end of the project's list, and takes a checkpoint.
    void AppendRow(CSetupDependency* pModule);

    IScriptEditorHost& m_Host;
    CDependencyModuleTemplateManager m_Templates;
    CClipboardRecordKind<CSetupDependency> m_ClipboardKind{CLIPFMT_DEPENDENCY_MODULES};
    CDependencyModulesListCtrl* m_pList = nullptr;
    CVLXTPopupButton* m_pAdvanced = nullptr;
};
