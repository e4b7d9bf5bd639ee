#pragma once
// The view of a script: one script window (id 150) over the code editor control, filling its child frame.
// The text lives in the control: the document loads and saves through it. The edit and print commands
// act on the control; every other command goes to the command sets of the script window.

#include "platform/mfc/String.h"
#include "scribwell/ui/ScriptViewCommands.h"

#include <wx/docview.h>

#include <vector>

class CVLCodeEditorWnd;
class wxStyledTextEvent;

class CVLCodeEditorView : public wxView {
public:
    enum { ID_SCRIPT_WINDOW = 150 };

    /// The child frame and the script window; false when either cannot be made.
    bool OnCreate(wxDocument* pDoc, long nFlags) override;
    void OnDraw(wxDC*) override {}
    /// The frame shows the document's title as it is, marker and all.
    void OnChangeFilename() override;

    CVLCodeEditorWnd* GetScriptWindow() const { return m_pWindow; }
    /// Replaces the control's text by the file's ("" leaves it empty); false when it cannot be read.
    bool LoadFile(const CString& strPath);
    /// Writes the control's text to the file; false when it cannot be written.
    bool SaveFile(const CString& strPath);

    /// Runs a command of the menus (EScribwellCommand or a wx id); false when the view has none of that id.
    bool RunCommand(int nCommand);
    /// How a command shows; false when the view has none of that id.
    bool GetCommandState(int nCommand, SCodeMenuItemState& state);

protected:
    /// After the window is made: what the script view hands it.
    virtual void OnInitialUpdate() {}
    void AddCommands(std::unique_ptr<IScriptViewCommands> pCommands);

private:
    bool RunEditCommand(int nCommand);
    bool GetEditCommandState(int nCommand, SCodeMenuItemState& state) const;
    void OnMenu(wxCommandEvent& event);
    void OnUpdateMenu(wxUpdateUIEvent& event);
    void OnTextModified(wxStyledTextEvent& event);

    CVLCodeEditorWnd* m_pWindow = nullptr;
    std::vector<std::unique_ptr<IScriptViewCommands>> m_Commands;
    bool m_bLoading = false;
};
