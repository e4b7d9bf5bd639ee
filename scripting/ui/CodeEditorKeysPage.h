#pragma once
// The hot keys of the code editor control's settings dialog: every command with its keys; a key pressed in
// the capture field is bound to the chosen command or the command's keys removed, and the control's
// defaults can be restored.

#include "common/ui/VLResizePropPage.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/CodePreferences.h"
#include "scripting/HotKeyTable.h"

#include <vector>

class wxButton;
class CVirtualListCtrl;
class wxTextCtrl;

class CCodeEditorKeysPage : public CVLResizePropPage {
public:
    /// The list shows the control's commands, then the registered ones with their descriptions.
    CCodeEditorKeysPage(wxWindow* pBook, CCodePreferences& settings,
                        const std::vector<SRegisteredCodeCommand>& registered = {});

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    /// What the capture field holds, as a key pressed there sets it.
    void SetCapturedKey(const SHotKey& hotKey);
    /// The handlers of the page's buttons.
    void AssignKey();
    void RemoveKeys();
    void ResetKeys();

    CVirtualListCtrl* GetCommandList() const { return m_pCommands; }
    const CHotKeyTable& GetTable() const { return m_Table; }

private:
    enum {
        ID_COMMANDS = wxID_HIGHEST + 1,
        ID_CAPTURE,
        ID_ASSIGN,
        ID_REMOVE,
        ID_RESET,
        ID_FIRST_SELECTION_BUTTON = ID_ASSIGN,  // the buttons enabled by the selected command
        ID_LAST_SELECTION_BUTTON = ID_REMOVE,
    };

    void CreateControls();
    struct SListedCommand {
        int nCommand;
        CString strName;
        CString strDescription;
    };

    void FillCommands();
    wxString GetCellText(int nRow, int nColumn) const;
    int SelectedCommand() const;
    void OnCaptureKey(wxKeyEvent& event);
    void OnUpdateButtons(wxUpdateUIEvent& event);

    CCodePreferences& m_Settings;
    std::vector<SListedCommand> m_Commands;
    CHotKeyTable m_Table;
    SHotKey m_Captured;
    bool m_bCaptured = false;
    CVirtualListCtrl* m_pCommands = nullptr;
    wxTextCtrl* m_pCapture = nullptr;
};
