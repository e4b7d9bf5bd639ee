#pragma once
// The action plug-ins page of the "Resources" sheet: every installed plug-in by name (sorted), checked
// when the project uses it, with the selected one's author information, its about dialog and the maker's
// page of further plug-ins. Leaving the page rebuilds the project's plug-in list from the checked rows.

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

class CActionPluginInfo;
class CDesignDoc;
class wxCheckListBox;
class wxTextCtrl;

class CPluginsPage : public CVLResizePropPage {
public:
    enum {
        IDD = 1378,
        ID_PLUGINS = 1028,
        ID_ABOUT = 1018,
        ID_MORE_PLUGINS = 1019,
        ID_AUTHOR_LABEL = 1752,
        ID_AUTHOR = 1753
    };
    static constexpr const char* kHelpTopic = "ACTION_PLUGINS";

    CPluginsPage(wxWindow* pBook, CDesignDoc& doc);

    /// The check marks from the project's list, the first row selected with its author's information.
    bool TransferDataToWindow() override;
    /// The project's list from the check marks, then the page may be left.
    bool OnKillActive() override;
    void OnHelp() override;

    /// The plug-in of the selected row; null without one.
    const CActionPluginInfo* GetSelectedPlugin() const;
    /// The about dialog of the selected plug-in; nothing without one.
    void ShowAbout();
    void ShowAuthorInfo();

    wxCheckListBox* GetPluginList() const { return m_pPlugins; }
    wxTextCtrl* GetAuthorEdit() const { return m_pAuthor; }

private:
    void CreateControls();
    void FillList();
    void StoreChecks();
    void OnSelectionChanged(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnMorePlugins(wxCommandEvent& event);

    CDesignDoc& m_Doc;
    wxCheckListBox* m_pPlugins = nullptr;
    wxTextCtrl* m_pAuthor = nullptr;
};
