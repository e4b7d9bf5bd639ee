#pragma once
// The view class of the script documents: the script window gets the action library's templates,
// constants and global variables, the editor preferences file, the action help and the status-bar tip;
// the command sets registered for the program are asked before the shared code editor's own.

#include "scribwell/ui/VLCodeEditorView.h"

class CVLScriptEditorView : public CVLCodeEditorView {
    wxDECLARE_DYNAMIC_CLASS(CVLScriptEditorView);

public:
    /// A command set every new view asks first, in the order registered (the script window's own).
    static void AddCommandsMaker(CScriptViewCommandsMaker maker);
    /// The script window's action-help: the action's page, or a box for an action the library lacks.
    static void ShowActionHelp(const CString& strAction);

protected:
    void OnInitialUpdate() override;
};
