#pragma once
// The action wizard's second page: the side picture, the step text, the link to the action's help and
// the argument grid of the action chosen on the first page. Back keeps what was typed (a value that fails
// its check is said, and Back goes on all the same); Finish stores it, or stays to have it corrected.

#include "common/ui/VLResizePropPage.h"
#include "scripting/ActionDialogs.h"

class CActionLinkLabel;
class CScaledPictureWnd;
class CTSYAction;
class CVLActionSettingsGrid;
class CVLResizeWizardSheet;
class IActionWizardHost;
class ICodeEditorHost;
class wxKeyEvent;

class CActWizSettingsPage : public CVLResizePropPage {
public:
    enum EControl { ID_PICTURE = 1594, ID_STEP = 1818, ID_LINK = 1598 };
    static constexpr const char* kStepText =
        "Step 3: Set the action's arguments, then click Finish, or click Back to choose another action.";
    static constexpr const char* kLinkText = "Click here to read about this action.";

    /// The action, context and hosts (not owned) outlive the page.
    CActWizSettingsPage(CVLResizeWizardSheet& sheet, CTSYAction& action, const SActionDialogContext& context,
                        ICodeEditorHost& editorHost, IActionWizardHost& wizardHost);

    /// The grid is made when the page is first shown, for the action chosen by then; after that it is
    /// filled again for the action each time.
    void OnSetActive() override;
    bool OnWizardBack() override;
    bool OnWizardFinish() override;
    void OnHelp() override;

    /// Null until the page was shown, or when it could not be made.
    CVLActionSettingsGrid* GetGrid() const { return m_pGrid; }
    CActionLinkLabel* GetLink() const { return m_pLink; }

private:
    void CreateControls();
    void CreateGrid();
    void OnCharHook(wxKeyEvent& event);

    CVLResizeWizardSheet& m_Sheet;
    CTSYAction& m_Action;
    const SActionDialogContext& m_Context;
    ICodeEditorHost& m_EditorHost;
    IActionWizardHost& m_WizardHost;
    bool m_bGridTried = false;
    CScaledPictureWnd* m_pPicture = nullptr;
    CActionLinkLabel* m_pLink = nullptr;
    wxBoxSizer* m_pGridPlace = nullptr;
    CVLActionSettingsGrid* m_pGrid = nullptr;
};
