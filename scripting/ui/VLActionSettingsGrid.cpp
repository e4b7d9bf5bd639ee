#include "scripting/ui/VLActionSettingsGrid.h"

#include "common/ui/TabOrder.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionGridRows.h"
#include "scripting/ActionTemplate.h"
#include "scripting/ActionWizardHost.h"
#include "scripting/TSYAction.h"
#include "scripting/ui/TSYXTPPropertyGridItem.h"

#include <wx/propgrid/props.h>

CVLActionSettingsGrid::CVLActionSettingsGrid(ICodeEditorHost* pEditorHost, IActionWizardHost* pWizardHost)
    : m_pEditorHost(pEditorHost),
      m_pWizardHost(pWizardHost)
{}

bool CVLActionSettingsGrid::Create(wxWindow* pParent, wxWindowID nId, CTSYAction* pAction,
                                   const CActionTemplate* pTemplate, const CActionObjectList* pObjects)
{
    if (!pAction || !pTemplate)
        return false;
    m_pAction = pAction;
    m_pTemplate = pTemplate;
    if (pObjects)
        m_pObjects = pObjects;
    if (!wxPropertyGridManager::Create(pParent, nId, wxDefaultPosition, wxDefaultSize, wxPG_DESCRIPTION))
        return false;
    AddPage();  // the rows' one page
    // A value is checked when the page stores it and said through the user interface: the toolkit's own
    // box would stand outside it.
    GetGrid()->SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_MARK_CELL);
    Bind(wxEVT_SIZE, &CVLActionSettingsGrid::OnSize, this);
    Bind(wxEVT_CHAR_HOOK, &CVLActionSettingsGrid::OnCharHook, this);
    GetGrid()->Bind(wxEVT_SET_FOCUS, &CVLActionSettingsGrid::OnGridFocus, this);
    Fill();
    return true;
}

void CVLActionSettingsGrid::ApplyLook()
{
    SetDescBoxHeight(kHelpHeight);
    SetSplitterPosition(static_cast<int>(GetClientSize().x * kDividerRatio));
}

void CVLActionSettingsGrid::OnSize(wxSizeEvent& event)
{
    event.Skip();
    SetSplitterPosition(static_cast<int>(event.GetSize().x * kDividerRatio));
}

// The toolkit's grid hands Tab to a sibling of its own and keeps it when there is none, as on the action
// pages: Tab and Shift+Tab go on to the sheet's next and previous controls. Its field lets Up and Down take
// the focus out of the grid: they go to the row above or below.
void CVLActionSettingsGrid::OnCharHook(wxKeyEvent& event)
{
    if (MoveFocusOnTab(event) || (!event.HasAnyModifiers() && StepFromField(event.GetKeyCode())))
        return;
    event.Skip();
}

bool CVLActionSettingsGrid::StepFromField(int nKeyCode)
{
    wxWindow* pFocus = FindFocus();
    if ((nKeyCode != WXK_UP && nKeyCode != WXK_DOWN) || !pFocus || !GetGrid()->IsDescendant(pFocus))
        return false;
    if (wxPGProperty* pRow = NeighbourRow(GetGrid()->GetSelection(), nKeyCode == WXK_DOWN))
        FocusRow(pRow);
    return true;
}

wxPGProperty* CVLActionSettingsGrid::NeighbourRow(const wxPGProperty* pRow, bool bBelow)
{
    wxPGProperty* pAbove = nullptr;
    for (wxPropertyGridIterator it = GetGrid()->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it) {
        if (*it != pRow) {
            pAbove = *it;
            continue;
        }
        if (!bBelow)
            return pAbove;
        ++it;
        return it.AtEnd() ? nullptr : *it;
    }
    return nullptr;
}

// Focus that comes to the grid from outside goes on into a row's field, where typing edits the value;
// after the click that brought it, when a click did.
void CVLActionSettingsGrid::OnGridFocus(wxFocusEvent& event)
{
    event.Skip();
    if (event.GetWindow() && IsDescendant(event.GetWindow()))
        return;
    CallAfter(&CVLActionSettingsGrid::FocusChosenRow);
}

void CVLActionSettingsGrid::FocusChosenRow()
{
    wxPGProperty* pRow = GetGrid()->GetSelection();
    if (!pRow) {
        wxPropertyGridIterator it = GetGrid()->GetIterator(wxPG_ITERATE_PROPERTIES);
        pRow = it.AtEnd() ? nullptr : *it;
    }
    if (pRow)
        FocusRow(pRow);
}

// A value that fails its check keeps its row: the toolkit refuses the step.
void CVLActionSettingsGrid::FocusRow(wxPGProperty* pRow)
{
    if (GetGrid()->SelectProperty(pRow, true))
        SetDescribedProperty(pRow);  // the help box hears of a click's selection only
}

void CVLActionSettingsGrid::Fill()
{
    if (!m_pAction || !m_pTemplate)
        return;
    wxPGProperty* pCategory = Append(new wxPropertyCategory(ToWx(m_pAction->m_Name)));
    const bool bProjectFiles = m_pWizardHost && m_pWizardHost->HasProjectFiles();
    for (const SActionGridRow& row : CActionGridRows::Build(*m_pAction, *m_pTemplate, m_pObjects, bProjectFiles)) {
        auto* pItem = new CTSYXTPPropertyGridItem(ToWx(row.m_strCaption), ToWx(row.m_strValue));
        pItem->SetHelpString(ToWx(row.m_strDescription));
        pItem->SetHosts(m_pEditorHost, m_pWizardHost);
        pItem->SetButtonKind(row.m_nButton);
        pItem->SetTextEditable(row.m_bTextEditable);
        pItem->SetEscape(row.m_bEscape);
        pItem->SetChoiceTexts(row.m_Choices);
        AppendIn(pCategory, pItem);
    }
    pCategory->SetExpanded(true);
    GetGrid()->Refresh();
}

void CVLActionSettingsGrid::Empty()
{
    ClearPage(0);
}

bool CVLActionSettingsGrid::StoreValues(CString& strError, CTSYAction& action)
{
    if (!m_pAction || !m_pTemplate)
        return true;
    (void)CommitChangesFromEditor();
    return CActionArgumentStore::StoreValues(*m_pTemplate, *this, action, strError);
}

bool CVLActionSettingsGrid::StoreValuesOrSay(CTSYAction& action)
{
    CString strError;
    if (StoreValues(strError, action))
        return true;
    GetUserInterface().MessageBox(strError, kValidationCaption, MB_OK | MB_ICONERROR);
    return false;
}

void CVLActionSettingsGrid::SayCreationFailed()
{
    GetUserInterface().MessageBox(kCreationFailedText, kCreationFailedCaption, MB_OK | MB_ICONERROR);
}

std::vector<CString> CVLActionSettingsGrid::GetObjectNames(const CString& strType) const
{
    return CActionGridRows::GetObjectNames(m_pObjects, strType);
}

CTSYXTPPropertyGridItem* CVLActionSettingsGrid::FindRow(const CString& strCaption) const
{
    for (wxPropertyGridConstIterator it = GetGrid()->GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        if (FromWx((*it)->GetLabel()) == strCaption)
            return dynamic_cast<CTSYXTPPropertyGridItem*>(const_cast<wxPGProperty*>(*it));
    return nullptr;
}

bool CVLActionSettingsGrid::FindRowValue(const CString& strCaption, CString& strValue) const
{
    const CTSYXTPPropertyGridItem* pRow = FindRow(strCaption);
    if (!pRow)
        return false;
    strValue = FromWx(pRow->GetValueAsString());
    return true;
}
