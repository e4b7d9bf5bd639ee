#pragma once
// The view class of the script documents: the script window gets the action library's templates,
// constants and global variables, the code-preferences file, the action help, the status-bar tips and the
// code templates.

#include "scribwell/ui/VLCodeEditorView.h"

class CVLScriptEditorView : public CVLCodeEditorView {
    wxDECLARE_DYNAMIC_CLASS(CVLScriptEditorView);

public:
    /// The script window's action-help: the action's page, or a box for an action the library lacks.
    static void ShowActionHelp(const CString& strAction);

protected:
    void OnInitialUpdate() override;
};
