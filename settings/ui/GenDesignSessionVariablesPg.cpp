#include "settings/ui/GenDesignSessionVariablesPg.h"

#include "common/ui/ProgramPictureLoader.h"
#include "files/ui/NewSessionVarDlg.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "project/SessionVar.h"
#include "project/SessionVariableManager.h"
#include "settings/SessionVariablesEditor.h"
#include "settings/ui/DlgRenameSessionVar.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>

CGenDesignSessionVariablesPg::CGenDesignSessionVariablesPg(wxWindow* pBook, CDesignDoc& doc,
                                                           CSessionVariableManager& variables)
    : CSettingsPage(pBook, "Session Variables", doc, "SESSION_VARIABLES"),
      m_Variables(variables)
{
    CreateControls();
    m_pGrid->Bind(wxEVT_PG_CHANGED, &CGenDesignSessionVariablesPg::OnGridChanged, this);
    m_pGrid->Bind(wxEVT_PG_SELECTED, &CGenDesignSessionVariablesPg::OnGridSelected, this);
    static_assert(ID_LAST_BUTTON - ID_FIRST_BUTTON + 1 == 3, "Add, Remove and Rename");
    Bind(wxEVT_BUTTON, &CGenDesignSessionVariablesPg::OnButton, this, ID_FIRST_BUTTON, ID_LAST_BUTTON);
}

void CGenDesignSessionVariablesPg::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    m_pGrid = new wxPropertyGrid(this, ID_GRID, wxDefaultPosition, wxSize(420, 320),
                                 wxPG_SPLITTER_AUTO_CENTER | wxPG_BOLD_MODIFIED);
    pTop->Add(m_pGrid, AnchorFlags(0, 0, 1, 1).Border());
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    struct {
        int nId;
        int nIconId;
        const char* pszTip;
    } const buttons[] = {
        {ID_ADD_BUTTON, ICON_ADD, "Add a custom session variable"},
        {ID_REMOVE_BUTTON, ICON_REMOVE, "Remove selected custom session variable"},
        {ID_RENAME_BUTTON, ICON_PROPERTIES, "Rename selected custom session variable"},
    };
    for (const auto& button : buttons) {
        auto* pButton = new wxBitmapButton(this, button.nId, CProgramPictureLoader::LoadIconPicture(button.nIconId));
        pButton->SetToolTip(button.pszTip);
        pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT, 4));
    }
    m_pRemove = FindWindow(ID_REMOVE_BUTTON);
    m_pRename = FindWindow(ID_RENAME_BUTTON);
    pTop->Add(pButtons, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CGenDesignSessionVariablesPg::TransferDataToWindow()
{
    FillGrid();
    UpdateButtons();
    return true;
}

// The grid writes each value as it is edited.
bool CGenDesignSessionVariablesPg::TransferDataFromWindow()
{
    m_pGrid->CommitChangesFromEditor();
    return true;
}

bool CGenDesignSessionVariablesPg::OnKillActive()
{
    TransferDataFromWindow();
    CSessionVariablesEditor(m_Variables).TrimAll();
    return true;
}

void CGenDesignSessionVariablesPg::FillGrid()
{
    m_pGrid->Clear();
    for (size_t i = 0; i < m_Categories.size(); ++i)
        m_Categories[i] = m_pGrid->Append(new wxPropertyCategory(CSessionVariablesEditor::kCategories[i].pszTitle));
    const CObList& list = m_Variables.GetList();
    for (auto* pVariable : ObjectsOf<CSessionVar>(list)) {
        const int nCategory = CSessionVariablesEditor::FindCategory(pVariable->m_Type);
        if (nCategory < 0)
            continue;
        pVariable->m_Value.Trim();
        m_pGrid->AppendIn(
            m_Categories[static_cast<size_t>(nCategory)],
            new wxStringProperty(ToWx(pVariable->m_Name), ToWx(pVariable->m_Name), ToWx(pVariable->m_Value)));
    }
    for (wxPGProperty* pCategory : m_Categories)
        m_pGrid->Expand(pCategory);
}

CString CGenDesignSessionVariablesPg::GetSelectedName() const
{
    const wxPGProperty* pSelected = m_pGrid->GetSelection();
    return pSelected && !pSelected->IsCategory() ? FromWx(pSelected->GetLabel()) : CString();
}

bool CGenDesignSessionVariablesPg::SelectVariable(const CString& strName)
{
    for (wxPropertyGridIterator it = m_pGrid->GetIterator(); !it.AtEnd(); ++it)
        if (!(*it)->IsCategory() && FromWx((*it)->GetLabel()) == strName) {
            m_pGrid->SelectProperty(*it);
            UpdateButtons();
            return true;
        }
    return false;
}

void CGenDesignSessionVariablesPg::UpdateButtons()
{
    const bool bCustom = CSessionVariablesEditor(m_Variables).IsCustom(GetSelectedName());
    m_pRemove->Enable(bCustom);
    m_pRename->Enable(bCustom);
}

void CGenDesignSessionVariablesPg::Add()
{
    CSessionVariablesEditor editor(m_Variables);
    CNewSessionVarDlg dialog(this);
    dialog.SetNameCheck([this](const CString& strName) { return m_Variables.Find(strName) != nullptr; });
    dialog.m_strName = editor.GetNewVariableName();
    dialog.m_strValue = "Value";
    if (dialog.DoModal() == IDOK) {
        CSessionVar* pAdded = nullptr;
        const CString strText = editor.Add(dialog.m_strName, dialog.m_strValue, &pAdded);
        if (!strText.IsEmpty()) {
            GetUserInterface().MessageBox(strText, CSessionVariablesEditor::kExistsCaption, MB_OK | MB_ICONWARNING);
        } else {
            m_pGrid->SelectProperty(m_pGrid->AppendIn(
                m_Categories[2],
                new wxStringProperty(ToWx(pAdded->m_Name), ToWx(pAdded->m_Name), ToWx(pAdded->m_Value))));
        }
    }
    m_pGrid->SetFocus();
    UpdateButtons();
}

void CGenDesignSessionVariablesPg::Remove()
{
    if (!m_pGrid->GetSelection())
        return;
    const CString strText = CSessionVariablesEditor(m_Variables).Remove(GetSelectedName());
    if (!strText.IsEmpty()) {
        GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
        return;
    }
    FillGrid();
    UpdateButtons();
}

void CGenDesignSessionVariablesPg::Rename()
{
    if (!m_pGrid->GetSelection())
        return;
    CSessionVariablesEditor editor(m_Variables);
    const CString strName = GetSelectedName();
    CString strText = editor.CheckRename(strName);
    if (!strText.IsEmpty()) {
        GetUserInterface().MessageBox(strText, "Notice", MB_OK | MB_ICONWARNING);
        return;
    }
    CDlgRenameSessionVar dialog(this);
    dialog.m_strName = strName;
    if (dialog.DoModal() != IDOK)
        return;
    strText = editor.Rename(strName, dialog.m_strName);
    if (!strText.IsEmpty()) {
        GetUserInterface().MessageBox(strText, CSessionVariablesEditor::kExistsCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    FillGrid();
    UpdateButtons();
}

void CGenDesignSessionVariablesPg::OnGridChanged(wxPropertyGridEvent& event)
{
    if (CSessionVar* pVariable = m_Variables.Find(FromWx(event.GetProperty()->GetLabel())))
        pVariable->m_Value = FromWx(event.GetProperty()->GetValueAsString());
}

void CGenDesignSessionVariablesPg::OnGridSelected(wxPropertyGridEvent&)
{
    UpdateButtons();
}

void CGenDesignSessionVariablesPg::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_ADD_BUTTON:
        Add();
        break;
    case ID_REMOVE_BUTTON:
        Remove();
        break;
    default:
        Rename();
        break;
    }
}
