#pragma once
// The document manager of the script editor: the Open and Save As dialogs start in the folder last used
// for each (profile section "Directories"), the recent-file list of 16 entries is kept in the profile, and
// the views find the main frame and the script host here.

#include "platform/mfc/String.h"
#include "shell/RecentFileList.h"

#include <wx/docview.h>

class ICodeEditorHost;
class CMainFrame;

class CVLSEDocManager : public wxDocManager {
public:
    static constexpr const char* kProgramTitle = "Scribwell";
    static constexpr const char* kUntitledName = "Untitled";
    static constexpr const char* kDirectoriesSection = "Directories";
    static constexpr const char* kOpenFolderEntry = "LastFileOpenDir";
    static constexpr const char* kSaveFolderEntry = "LastFileSaveAsDir";
    static constexpr const char* kAllFilesFilter = "All Files (*.*)|*.*";

    /// The host (not owned) answers the script windows; the recent files come from the profile.
    explicit CVLSEDocManager(ICodeEditorHost& host);

    void SetMainFrame(CMainFrame* pFrame) { m_pMainFrame = pFrame; }
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    ICodeEditorHost* GetScriptHost() const { return &m_Host; }

    /// The file dialog: Open or Save As, filters from the template (or every template) and "All Files";
    /// false when the user cancelled. The chosen file's folder is remembered for the next dialog of its kind.
    bool DoPromptFileName(CString& strPath, bool bOpen, wxDocTemplate* pTemplate);

    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int nTemplates, wxString& strPath, long nFlags,
                                      bool bSave = false) override;
    void AddFileToHistory(const wxString& strFile) override;
    void RemoveFileFromHistory(size_t nIndex) override;
    wxString MakeNewDocumentName() override;
    wxFileHistory* OnCreateFileHistory() override;

private:
    CString BuildFilter(wxDocTemplate* pTemplate) const;

    ICodeEditorHost& m_Host;
    CMainFrame* m_pMainFrame = nullptr;
    CRecentFileList m_RecentFiles;
    int m_nUntitled = 0;
};
