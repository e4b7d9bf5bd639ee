#pragma once
// The view of a script: one script window (id 150) filling its child frame, and the window's site. The
// text lives in the window: the document loads and saves through it. The main frame's menu, toolbar and
// keyboard commands reach the active view, which hands the script window's to it.

#include "platform/mfc/String.h"
#include "scribwell/ui/ScriptWindowSite.h"

#include <wx/docview.h>

class CScriptWindow;
class CVLSEDocManager;

class CVLCodeEditorView : public wxView, private IScriptWindowSite {
public:
    /// The child frame and the script window; false when either cannot be made.
    bool OnCreate(wxDocument* pDoc, long nFlags) override;
    void OnDraw(wxDC*) override {}
    /// The frame shows the document's title as it is, marker and all.
    void OnChangeFilename() override;
    /// The script of the tab the user brings up takes the keys.
    void OnActivateView(bool bActivate, wxView* pActivated, wxView* pDeactivated) override;

    CScriptWindow* GetScriptWindow() const { return m_pWindow; }
    /// Replaces the window's text by the file's ("" leaves it empty); false when it cannot be read.
    bool LoadFile(const CString& strPath);
    /// Writes the window's text to the file; false when it cannot be written.
    bool SaveFile(const CString& strPath);

protected:
    /// After the window is made: what the script view hands it.
    virtual void OnInitialUpdate() {}

private:
    // IScriptWindowSite
    IActionDialogs* GetActionDialogs() override;
    void DisplayHelpTopic(const CString& strTopicId) override;
    void OnScriptTextChanged() override;
    std::unique_ptr<IRegFileImporter> CreateRegFileImporter() override;
    IAcceleratorTableOwner* GetAcceleratorTableOwner() override;

    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);

    CVLSEDocManager* m_pManager = nullptr;
    CScriptWindow* m_pWindow = nullptr;
    bool m_bLoading = false;
};
