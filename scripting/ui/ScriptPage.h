#pragma once
// A page of one script: the embedded script editor filling the page. Leaving the page checks the syntax
// when the preference "AutoSyntaxCheck" is on, Cancel asks the sheet's change detector first, and when the
// sheet ends the page's script holds the edited text (bookmarks are not kept).

#include "common/ui/VLResizePropPage.h"
#include "platform/mfc/String.h"

class CScriptChangeDetector;
class CScriptEditorEmbedded;
class IScriptEditorHost;
class wxSizer;

class CScriptPage : public CVLResizePropPage {
public:
    static constexpr const char* kCreateFailed = "Failed to create embedded dialog";

    /// The page is a child of the sheet's book; the host (not owned) outlives it.
    CScriptPage(wxWindow* pBook, const wxString& strTitle, IScriptEditorHost& host);
    ~CScriptPage() override;

    /// The embedded editor, to set its edited event, arguments line and caption before the page starts.
    CScriptEditorEmbedded& GetEditor() const { return *m_pEditor; }
    /// Creates the editor with the script (once); a failure is said and the page stays empty.
    bool StartEditor();
    bool IsEditorStarted() const { return m_bStarted; }

    bool TransferDataToWindow() override;
    bool OnKillActive() override;
    bool OnQueryCancel() override;
    void OnSheetEnding() override;
    /// Shows the page's help topic.
    void OnHelp() override;

    CString m_strScript;  // in; the edited text once the sheet ended
    CString m_strHelpTopic;
    CScriptChangeDetector* m_pChangeDetector = nullptr;  // shared with the sheet's other pages; may be null

protected:
    /// Controls a derived page shows above the editor, put into the page's sizer before the editor.
    virtual void AddControlsAboveEditor(wxSizer&) {}

private:
    IScriptEditorHost& m_Host;
    CScriptEditorEmbedded* m_pEditor;
    bool m_bStarted = false;
};
