#pragma once
// The one page of the sheet that edits an existing action: the link to the action's help above the
// argument grid. Leaving it with OK stores the values, or stays to have a failing one corrected.

#include "common/ui/VLResizePropPage.h"
#include "scripting/ActionDialogs.h"

class CActionLinkLabel;
class CActionTemplate;
class CTSYAction;
class CVLActionSettingsGrid;
class IActionWizardHost;
class ICodeEditorHost;

class CTSYActionSettingsPage : public CVLResizePropPage {
public:
    enum EControl { ID_LINK = 1598 };
    static constexpr const char* kLinkText = "Click here to read about this action.";

    /// Makes the grid over the action and its template at once; everything given outlives the page.
    CTSYActionSettingsPage(wxWindow* pBook, CTSYAction& action, const CActionTemplate& actionTemplate,
                           const SActionDialogContext& context, ICodeEditorHost& editorHost,
                           IActionWizardHost& wizardHost);

    bool OnKillActive() override;
    void OnHelp() override;

    /// Null when it could not be made.
    CVLActionSettingsGrid* GetGrid() const { return m_pGrid; }
    CActionLinkLabel* GetLink() const { return m_pLink; }

private:
    CTSYAction& m_Action;
    const SActionDialogContext& m_Context;
    CActionLinkLabel* m_pLink = nullptr;
    CVLActionSettingsGrid* m_pGrid = nullptr;
};
