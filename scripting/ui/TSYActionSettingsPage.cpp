/*
 * Puts a help link above the grid that edits an action's arguments. The constructor builds both at
 * once, and OnKillActive has the grid store its values into the action before the page may be
 * left.
 */
#include "scripting/ui/TSYActionSettingsPage.h"

#include "scripting/TSYAction.h"
#include "scripting/ui/ActionLinkLabel.h"
#include "scripting/ui/VLActionSettingsGrid.h"

#include <wx/sizer.h>

namespace {

// The page's designed size in dialog units.
const wxSize kPageSize(215, 188);

}  // namespace

CTSYActionSettingsPage::CTSYActionSettingsPage(wxWindow* pBook, CTSYAction& action,
                                               const CActionTemplate& actionTemplate,
                                               const SActionDialogContext& context, ICodeEditorHost& editorHost,
                                               IActionWizardHost& wizardHost)
    : CVLResizePropPage(pBook, "Action Settings"),
      m_Action(action),
      m_Context(context)
{
    m_pLink = new CActionLinkLabel(this, ID_LINK, kLinkText);
    m_pLink->SetOnClick([this] { OnHelp(); });
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pLink, AnchorFlags(0, 0, 1, 0).Border(wxBOTTOM));
    // Dialog units follow the page's font, so the minimum size grows with it.
    pTop->SetMinSize(ConvertDialogToPixels(kPageSize));
    SetSizer(pTop);
    auto* pGrid = new CVLActionSettingsGrid(&editorHost, &wizardHost);
    // On failure the grid has no parent to delete it, so it is deleted here; m_pGrid stays null
    // and the page shows only the link.
    if (!pGrid->Create(this, CVLActionSettingsGrid::ID_GRID, &m_Action, &actionTemplate, context.m_pObjects)) {
        delete pGrid;
        CVLActionSettingsGrid::SayCreationFailed();
        return;
    }
    m_pGrid = pGrid;
    pTop->Add(m_pGrid, AnchorFlags(0, 0, 1, 1));
    Layout();
    m_pGrid->ApplyLook();
}

bool CTSYActionSettingsPage::OnKillActive()
{
    // A value that cannot be stored returns false and keeps the page active; without a grid there
    // is nothing to store.
    return !m_pGrid || m_pGrid->StoreValuesOrSay(m_Action);
}

void CTSYActionSettingsPage::OnHelp()
{
    // The help callback is optional; without one a click on the link does nothing.
    if (m_Context.m_ActionHelp)
        m_Context.m_ActionHelp(m_Action.m_Name);
}
