/*
 * Lets the user pick a category and an action, with m_Selection holding the choice and the
 * controls mirroring it. An event handler passes the control's index to m_Selection and then
 * redraws from it, so list positions must match the order m_Selection reports. OnSetActive loads
 * the choice from the action and the host's last category; OnWizardNext writes it back to both.
 * The wizard buttons follow the shown template: Next when it has settings, Finish when it has
 * none.
 */
#include "scripting/ui/ActWizSelectActionPage.h"

#include "common/ui/ScaledPictureWnd.h"
#include "common/ui/VLResizeWizardSheet.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionWizardHost.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/ActionLinkLabel.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The page's designed size and its side picture's, in dialog units.
const wxSize kPageSize(320, 170);
const wxSize kPictureSize(92, 168);

}  // namespace

CActWizSelectActionPage::CActWizSelectActionPage(CVLResizeWizardSheet& sheet, CTSYAction& action,
                                                 const SActionDialogContext& context, IActionWizardHost& host)
    : CVLResizePropPage(sheet.GetBookCtrl(), "Select Action"),
      m_Sheet(sheet),
      m_Action(action),
      m_Context(context),
      m_Host(host),
      m_Selection(context.m_pTemplates)
{
    // The controls must exist before the categories are filled in. Categories are listed once,
    // here; the actions wait for OnSetActive, which knows the action to start from.
    CreateControls();
    ShowCategories();
    Bind(wxEVT_CHOICE, &CActWizSelectActionPage::OnCategory, this, ID_CATEGORIES);
    Bind(wxEVT_LISTBOX, &CActWizSelectActionPage::OnAction, this, ID_ACTIONS);
    Bind(wxEVT_LISTBOX_DCLICK, &CActWizSelectActionPage::OnActionDoubleClick, this, ID_ACTIONS);
    Bind(wxEVT_SIZE, &CActWizSelectActionPage::OnSize, this);
}

void CActWizSelectActionPage::CreateControls()
{
    m_pPicture = new CScaledPictureWnd(this, ID_PICTURE, ConvertDialogToPixels(kPictureSize));
    // The picture window is hidden when no picture could be loaded, and the sizer then gives its
    // space to the rest.
    m_pPicture->Show(m_pPicture->LoadPicture(m_Context.m_strPicturePath));
    m_pCategories = new wxChoice(this, ID_CATEGORIES);
    m_pActions = new wxListBox(this, ID_ACTIONS, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE);
    auto* pFrame = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    pFrame->GetStaticBox()->SetId(ID_SELECTED_FRAME);
    // The name and description are children of the static box, not of the page; WrapDescription
    // relies on this when it takes the width from the parent.
    m_pName = new CActionLinkLabel(pFrame->GetStaticBox(), ID_ACTION_NAME);
    m_pName->SetOnClick([this] {
        // The label is read at the click, so the help is for the name shown then; an empty label
        // opens nothing.
        if (m_Context.m_ActionHelp && !m_pName->GetLabel().empty())
            m_Context.m_ActionHelp(FromWx(m_pName->GetLabel()));
    });
    m_pDescription = new wxStaticText(pFrame->GetStaticBox(), ID_DESCRIPTION, wxEmptyString);
    pFrame->Add(m_pName, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    pFrame->Add(m_pDescription, wxSizerFlags(1).Expand().Border());

    auto* pChoose = new wxBoxSizer(wxVERTICAL);
    pChoose->Add(new wxStaticText(this, wxID_ANY, "Step 1: Choose a category of actions:"),
                 wxSizerFlags().Border(wxBOTTOM, 2));
    pChoose->Add(m_pCategories, AnchorFlags(0, 0, 1, 0).Border(wxBOTTOM));
    pChoose->Add(new wxStaticText(this, wxID_ANY, "Step 2: Choose the action to add:"),
                 wxSizerFlags().Border(wxBOTTOM, 2));
    pChoose->Add(m_pActions, AnchorFlags(0, 0, 1, 1).Border(wxBOTTOM));
    pChoose->Add(pFrame, AnchorFlags(0, 1, 1, 1));
    // A width of -1 sets no minimum; just the height is held, so that a short description doesn't
    // shrink the frame.
    pFrame->SetMinSize(wxSize(-1, ConvertDialogToPixels(wxSize(0, 52)).y));

    auto* pTop = new wxBoxSizer(wxHORIZONTAL);
    pTop->Add(m_pPicture, wxSizerFlags().Border(wxRIGHT));
    pTop->Add(pChoose, wxSizerFlags(1).Expand());
    pTop->SetMinSize(ConvertDialogToPixels(kPageSize));
    SetSizer(pTop);
}

void CActWizSelectActionPage::ShowCategories()
{
    m_pCategories->Clear();
    for (const CString& strCategory : m_Selection.GetCategories())
        m_pCategories->Append(ToWx(strCategory));
}

void CActWizSelectActionPage::ShowActions()
{
    // Setting a selection from code sends no command event in wxWidgets, so this doesn't call
    // OnCategory again.
    m_pCategories->SetSelection(m_Selection.GetSelectedCategory());
    m_pActions->Clear();
    for (const CActionTemplate* pTemplate : m_Selection.GetActions())
        m_pActions->Append(ToWx(pTemplate->m_strName));
    // Clear dropped the list's selection. A negative index means that no action is selected, and
    // the list then stays without one.
    if (m_Selection.GetSelectedAction() >= 0)
        m_pActions->SetSelection(m_Selection.GetSelectedAction());
    ShowSelectedAction();
}

void CActWizSelectActionPage::ShowSelectedAction()
{
    // May be null; the name and description are then emptied and the wizard buttons stay as they
    // were.
    const CActionTemplate* pTemplate = m_Selection.GetShownTemplate();
    m_pName->SetLabel(pTemplate ? ToWx(pTemplate->m_strName) : wxString());
    WrapDescription();
    if (pTemplate)
        m_Sheet.SetWizardButtons(CActionWizardSelection::HasSettings(*pTemplate) ? CVLResizeWizardSheet::WIZARD_NEXT
                                                                                 : CVLResizeWizardSheet::WIZARD_FINISH);
}

// Wrap puts line breaks into the label itself, so the unbroken text is set from the template again
// first; otherwise breaks made for an old width would remain.
void CActWizSelectActionPage::WrapDescription()
{
    const CActionTemplate* pTemplate = m_Selection.GetShownTemplate();
    m_pDescription->SetLabel(pTemplate ? ToWx(pTemplate->m_strDescription) : wxString());
    // One border is taken off for each side, as the sizer adds them: with a client width of 300
    // and a border of 5, the text wraps at 290.
    const int nWidth = m_pDescription->GetParent()->GetClientSize().x - 2 * wxSizerFlags::GetDefaultBorder();
    // Before the first layout the width can come out negative, which Wrap takes as "don't wrap";
    // hence at least 1.
    m_pDescription->Wrap(std::max(nWidth, 1));
    Layout();
}

void CActWizSelectActionPage::OnSetActive()
{
    // Must come before ShowActions, which may change the button to Finish for the selected action.
    m_Sheet.SetWizardButtons(CVLResizeWizardSheet::WIZARD_NEXT);
    m_Selection.Enter(m_Action, m_Host.GetLastActionCategory());
    ShowActions();
}

void CActWizSelectActionPage::OnCategory(wxCommandEvent&)
{
    m_Selection.SelectCategory(m_pCategories->GetSelection());
    ShowActions();
}

void CActWizSelectActionPage::OnAction(wxCommandEvent&)
{
    // The list itself stays as it is; rebuilding it is needed just when the category changes.
    m_Selection.SelectAction(m_pActions->GetSelection());
    ShowSelectedAction();
}

void CActWizSelectActionPage::OnActionDoubleClick(wxCommandEvent&)
{
    // Reads the list again, so the button pressed below acts on the entry that was double-clicked.
    m_Selection.SelectAction(m_pActions->GetSelection());
    if (m_Selection.GetSelectedAction() < 0)
        return;
    m_Sheet.PressButton(m_Selection.DoubleClickGoesOn() ? CVLResizeWizardSheet::WIZARD_NEXT
                                                        : CVLResizeWizardSheet::WIZARD_FINISH);
}

void CActWizSelectActionPage::OnSize(wxSizeEvent& event)
{
    // Lets the default handling lay out the page first; the deferred call then finds the frame at
    // its new size.
    event.Skip();
    CallAfter([this] { WrapDescription(); });  // at the frame's new width
}

bool CActWizSelectActionPage::OnWizardNext()
{
    CString strCategory;
    // A refused selection keeps the wizard on this page, and the host's last category is left
    // unchanged.
    if (!m_Selection.Accept(m_Action, strCategory))
        return false;
    m_Host.SetLastActionCategory(strCategory);
    return true;
}

bool CActWizSelectActionPage::OnWizardFinish()
{
    // Finish is offered for actions without settings, which still have to be written to m_Action.
    return OnWizardNext();
}

void CActWizSelectActionPage::OnHelp()
{
    const CString strName = m_Selection.GetSelectedName();
    if (m_Context.m_ActionHelp && !strName.IsEmpty())
        m_Context.m_ActionHelp(strName);
}
