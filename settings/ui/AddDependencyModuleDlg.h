#pragma once
// The dialog that picks one of the installed dependency-module templates: the templates by name (sorted),
// the chosen one's description and revision date below. OK without a choice says so and stays open.

#include "common/ui/VLResizeDialog.h"

class CDependencyModuleTemplateManager;
class CDesignDoc;
class CSetupDependency;
class wxListBox;
class wxTextCtrl;

class CAddDependencyModuleDlg : public CVLResizeDialog {
public:
    enum { IDD = 1424, ID_TEMPLATES = 1028, ID_DETAILS = 1278, ID_SEPARATOR = 1857 };
    static constexpr const char* kHelpTopic = "ADD_DEPENDENCY_MODULE";

    CAddDependencyModuleDlg(wxWindow* pParent, const CDependencyModuleTemplateManager& templates, CDesignDoc& doc);

    /// IDOK with a template chosen, else IDCANCEL.
    int DoModal();
    /// The template chosen by OK; null before.
    CSetupDependency* GetChosenTemplate() const { return m_pChosen; }

    bool TransferDataFromWindow() override;

    wxListBox* GetTemplateList() const { return m_pTemplates; }
    wxTextCtrl* GetDetails() const { return m_pDetails; }
    /// The details of the selected template; emptied without one.
    void ShowDetails();

private:
    void CreateControls();
    void FillTemplates();
    void OnSelectionChanged(wxCommandEvent& event);
    void OnDoubleClick(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    CSetupDependency* GetSelectedTemplate() const;

    const CDependencyModuleTemplateManager& m_Templates;
    CDesignDoc& m_Doc;
    CSetupDependency* m_pChosen = nullptr;
    wxListBox* m_pTemplates = nullptr;
    wxTextCtrl* m_pDetails = nullptr;
};
