#pragma once
// The action wizard's first page: the side picture, the categories, the actions of the chosen one, and the
// chosen action's name (a link to its help) and description. Next goes on to the arguments, Finish ends
// the wizard at once; either resets the action when another one was chosen.

#include "common/ui/VLResizePropPage.h"
#include "scripting/ActionDialogs.h"
#include "scripting/ActionWizardSelection.h"

class CActionLinkLabel;
class CScaledPictureWnd;
class CTSYAction;
class CVLResizeWizardSheet;
class IActionWizardHost;
class wxChoice;
class wxListBox;
class wxStaticText;

class CActWizSelectActionPage : public CVLResizePropPage {
public:
    enum EControl {
        ID_PICTURE = 1594,
        ID_CATEGORIES = 1046,
        ID_ACTIONS = 1596,
        ID_SELECTED_FRAME = 1390,
        ID_ACTION_NAME = 1392,
        ID_DESCRIPTION = 1391,
    };

    /// The action, context and host (not owned) outlive the page.
    CActWizSelectActionPage(CVLResizeWizardSheet& sheet, CTSYAction& action, const SActionDialogContext& context,
                            IActionWizardHost& host);

    void OnSetActive() override;
    bool OnWizardNext() override;
    bool OnWizardFinish() override;
    void OnHelp() override;

    wxChoice* GetCategoryList() const { return m_pCategories; }
    wxListBox* GetActionList() const { return m_pActions; }
    CActionLinkLabel* GetNameLink() const { return m_pName; }
    wxStaticText* GetDescription() const { return m_pDescription; }
    CScaledPictureWnd* GetPicture() const { return m_pPicture; }

private:
    void CreateControls();
    void ShowCategories();
    void ShowActions();
    /// The selected entry's name and description, and Next or Finish by its template.
    void ShowSelectedAction();
    void WrapDescription();
    void OnCategory(wxCommandEvent& event);
    void OnAction(wxCommandEvent& event);
    void OnActionDoubleClick(wxCommandEvent& event);
    void OnSize(wxSizeEvent& event);

    CVLResizeWizardSheet& m_Sheet;
    CTSYAction& m_Action;
    const SActionDialogContext& m_Context;
    IActionWizardHost& m_Host;
    CActionWizardSelection m_Selection;
    CScaledPictureWnd* m_pPicture = nullptr;
    wxChoice* m_pCategories = nullptr;
    wxListBox* m_pActions = nullptr;
    CActionLinkLabel* m_pName = nullptr;
    wxStaticText* m_pDescription = nullptr;
};
