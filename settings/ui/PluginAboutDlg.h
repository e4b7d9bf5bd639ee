#pragma once
// What the plug-ins page tells about one installed action plug-in: its name, file and version, its
// author's information, a button for the plug-in's own help and one for the maker's page of plug-ins.

#include "common/ui/VLResizeDialog.h"
#include "platform/mfc/String.h"

class CActionPluginInfo;
class wxTextCtrl;

class CPluginAboutDlg : public CVLResizeDialog {
public:
    enum {
        IDD = 355,
        ID_HELP_BUTTON = 1051,
        ID_WEB_BUTTON = 1052,
        ID_SUMMARY = 1579,
        ID_AUTHOR = 1580,
        ID_SEPARATOR = 1857
    };

    /// The plug-in (not owned) may be null.
    CPluginAboutDlg(wxWindow* pParent, const CActionPluginInfo* pPlugin);

    /// "Plugin Name: ...", "File: ..." and "Version: ..." on three lines.
    static CString FormatSummary(const CActionPluginInfo& plugin);

    int DoModal();
    bool TransferDataToWindow() override;

    wxTextCtrl* GetSummary() const { return m_pSummary; }
    wxTextCtrl* GetAuthor() const { return m_pAuthor; }

    CString m_strSummary;
    CString m_strAuthor;

private:
    void CreateControls();
    void OnPluginHelp(wxCommandEvent& event);
    void OnWeb(wxCommandEvent& event);

    const CActionPluginInfo* m_pPlugin;
    wxTextCtrl* m_pSummary = nullptr;
    wxTextCtrl* m_pAuthor = nullptr;
};
