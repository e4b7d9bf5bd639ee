#pragma once
// The detection page of the Dependency Module Properties sheet: the name of the detection function above
// the embedded script editor of the detection script, which shows a caption in place of an event's
// arguments. As every script page, it checks the syntax when it is left and asks before Cancel.

#include "scripting/ui/ScriptPage.h"

class wxTextCtrl;

class CDependencyPropsDetectionScript : public CScriptPage {
public:
    enum { IDD = 1427, ID_DETECT_FUNCTION = 1920 };
    static constexpr const char* kHelpTopic = "DEPENDENCY_DETECTION";
    static constexpr const char* kCaption = "Dependency detection script:";

    CDependencyPropsDetectionScript(wxWindow* pBook, IScriptEditorHost& host);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetDetectFunctionEdit() const { return m_pDetectFunction; }

    CString m_strDetectFunction;

protected:
    void AddControlsAboveEditor(wxSizer& sizer) override;

private:
    wxTextCtrl* m_pDetectFunction = nullptr;  // made with the editor
};
