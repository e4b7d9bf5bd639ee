/*
 * Shows the arguments of the chosen action in a grid and stores them back into the shared action.
 * The grid is created on first activation, because the action is chosen on the page before; later
 * activations refill the same grid. A null m_pGrid means that there is nothing to edit or store,
 * and Back, Finish and OnSetActive allow for it.
 */
#include "scripting/ui/ActWizSettingsPage.h"

#include "common/ui/ScaledPictureWnd.h"
#include "common/ui/VLResizeWizardSheet.h"
#include "scripting/ActionCallParser.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/ActionLinkLabel.h"
#include "scripting/ui/VLActionSettingsGrid.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The page's designed size and its side picture's, in dialog units.
const wxSize kPageSize(318, 156);
const wxSize kPictureSize(92, 155);

}  // namespace

CActWizSettingsPage::CActWizSettingsPage(CVLResizeWizardSheet& sheet, CTSYAction& action,
                                         const SActionDialogContext& context, ICodeEditorHost& editorHost,
                                         IActionWizardHost& wizardHost)
    : CVLResizePropPage(sheet.GetBookCtrl(), "Action Settings"),
      m_Sheet(sheet),
      m_Action(action),
      m_Context(context),
      m_EditorHost(editorHost),
      m_WizardHost(wizardHost)
{
    CreateControls();
    Bind(wxEVT_CHAR_HOOK, &CActWizSettingsPage::OnCharHook, this);
}

void CActWizSettingsPage::CreateControls()
{
    m_pPicture = new CScaledPictureWnd(this, ID_PICTURE, ConvertDialogToPixels(kPictureSize));
    m_pPicture->Show(m_pPicture->LoadPicture(m_Context.m_strPicturePath));
    m_pLink = new CActionLinkLabel(this, ID_LINK, kLinkText);
    m_pLink->SetOnClick([this] { OnHelp(); });
    // An empty sizer that keeps the grid's place in the layout until CreateGrid fills it.
    m_pGridPlace = new wxBoxSizer(wxVERTICAL);

    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(new wxStaticText(this, ID_STEP, kStepText), AnchorFlags(0, 0, 1, 0).Border(wxBOTTOM, 2));
    pRight->Add(m_pLink, AnchorFlags(0, 0, 1, 0).Border(wxBOTTOM));
    pRight->Add(m_pGridPlace, AnchorFlags(0, 0, 1, 1));

    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(m_pPicture, wxSizerFlags().Border(wxRIGHT));
    pTop->Add(pRight, wxSizerFlags(1).Expand());
    pTop->SetMinSize(ConvertDialogToPixels(kPageSize));
    SetSizer(pTop);
}

void CActWizSettingsPage::CreateGrid()
{
    // Set before the attempt, so a failed creation is reported once and not tried again on the
    // next activation.
    m_bGridTried = true;
    const CActionTemplate* pTemplate = CActionCallParser(m_Context.m_pTemplates).FindTemplate(m_Action.m_Name);
    auto* pGrid = new CVLActionSettingsGrid(&m_EditorHost, &m_WizardHost);
    // m_pGrid is set after this succeeds; on failure the grid is deleted here and the pointer
    // stays null.
    if (!pGrid->Create(this, CVLActionSettingsGrid::ID_GRID, &m_Action, pTemplate, m_Context.m_pObjects)) {
        delete pGrid;
        CVLActionSettingsGrid::SayCreationFailed();
        return;
    }
    m_pGrid = pGrid;
    m_pGridPlace->Add(m_pGrid, wxSizerFlags(1).Expand());
    // The grid was added after the page had its size, so it needs a layout of its own before
    // ApplyLook runs.
    Layout();
    m_pGrid->ApplyLook();
}

void CActWizSettingsPage::OnSetActive()
{
    m_Sheet.SetWizardButtons(CVLResizeWizardSheet::WIZARD_BACK | CVLResizeWizardSheet::WIZARD_FINISH);
    if (!m_bGridTried) {
        CreateGrid();
        return;
    }
    if (!m_pGrid)
        return;
    // The first page may have put another action into m_Action, so the old rows go before the new
    // template is set and the grid is filled from it.
    m_pGrid->Empty();
    m_pGrid->SetTemplate(CActionCallParser(m_Context.m_pTemplates).FindTemplate(m_Action.m_Name));
    m_pGrid->Fill();
}

bool CActWizSettingsPage::OnWizardBack()
{
    if (m_pGrid)
        (void)m_pGrid->StoreValuesOrSay(m_Action);
    return true;
}

bool CActWizSettingsPage::OnWizardFinish()
{
    // Without a grid the wizard finishes with the action as it stands.
    return !m_pGrid || m_pGrid->StoreValuesOrSay(m_Action);
}

void CActWizSettingsPage::OnHelp()
{
    if (m_Context.m_ActionHelp)
        m_Context.m_ActionHelp(m_Action.m_Name);
}

void CActWizSettingsPage::OnCharHook(wxKeyEvent& event)
{
    // The hook sees the key before the focused control does, so F1 works while a grid cell is
    // being edited. Returning without Skip uses the key up; other keys, Ctrl+F1 among them, go on
    // as usual.
    if (event.GetKeyCode() == WXK_F1 && !event.HasAnyModifiers()) {
        OnHelp();
        return;
    }
    event.Skip();
}
