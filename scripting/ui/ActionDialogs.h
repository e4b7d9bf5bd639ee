#pragma once
// The action dialogs of the script editors: the wizard of two pages ("Action Properties: ") that writes a
// new action, and the sheet of one page ("Action Properties: " and the action's name) that edits one.
// A program makes one over its hosts and hands it out as its editor host's action dialogs, with the
// pictures its sheets show (0: none).

#include "scripting/ActionDialogs.h"

class IActionWizardHost;
class CVLResizePropSheet;
class ICodeEditorHost;
class wxWindow;

struct SActionDialogPictures {
    int nSmallIconId = 0;  // icon resource of the sheets' caption
    int nTabBitmapId = 0;  // bitmap resource of their tab pictures
};

class CActionDialogs : public IActionDialogs {
public:
    static constexpr const char* kTitle = "Action Properties: ";
    static constexpr const char* kPlacementKey = "ActionProps";

    /// The hosts (not owned) outlive the dialogs.
    CActionDialogs(ICodeEditorHost& editorHost, IActionWizardHost& wizardHost, SActionDialogPictures pictures = {});

    bool EditAction(const CActionTemplate& actionTemplate, CTSYAction& action,
                    const SActionDialogContext& context) override;
    bool NewAction(CTSYAction& action, const SActionDialogContext& context) override;

private:
    /// The window the user works in, which the sheets open over.
    static wxWindow* GetParentWindow();
    void ShowPictures(CVLResizePropSheet& sheet) const;

    ICodeEditorHost& m_EditorHost;
    IActionWizardHost& m_WizardHost;
    SActionDialogPictures m_Pictures;
};
