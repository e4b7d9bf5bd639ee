#include "builder/ui/BuildSettingsDTConstants.h"

#include "builder/BuildConstantNames.h"
#include "document/DesignDoc.h"
#include "files/ui/NewSessionVarDlg.h"
#include "platform/mfc/ObjectsOf.h"
#include "platform/ui/wx/WxText.h"
#include "project/BCVar.h"
#include "project/BuildConfig.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

namespace {

constexpr const char* kNewConstantName = "#NEWCONSTANT#";
constexpr const char* kNewConstantValue = "Value";

}  // namespace

CBuildSettingsDTConstants::CBuildSettingsDTConstants(CBuildSettingsPropertySheet& sheet)
    : CBuildSettingsPage(sheet, "Constants", "CONSTANTS")
{
    CreateControls();
    Bind(wxEVT_BUTTON, &CBuildSettingsDTConstants::OnAddConstant, this, ID_ADD_CONSTANT);
    Bind(wxEVT_BUTTON, &CBuildSettingsDTConstants::OnRemoveConstant, this, ID_REMOVE_CONSTANT);
    Bind(wxEVT_BUTTON, &CBuildSettingsDTConstants::OnRenameConstant, this, ID_RENAME_CONSTANT);
}

void CBuildSettingsDTConstants::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateConfigBar(), wxSizerFlags().Expand().Border());
    m_pGrid = new wxPropertyGrid(this, ID_GRID, wxDefaultPosition, wxSize(-1, 300),
                                 wxPG_DEFAULT_STYLE | wxPG_SPLITTER_AUTO_CENTER);
    pTop->Add(m_pGrid, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT));
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    pButtons->Add(MakeImageButton(ID_ADD_CONSTANT, ICON_ADD, "Add a new constant"));
    pButtons->Add(MakeImageButton(ID_REMOVE_CONSTANT, ICON_REMOVE, "Remove the selected constant"));
    pButtons->Add(MakeImageButton(ID_RENAME_CONSTANT, ICON_PROPERTIES, "Rename the selected constant"));
    pTop->Add(pButtons, wxSizerFlags().Border());
    SetSizer(pTop);
}

// Rows are named by their place: a project may hold two constants of one name, the grid two rows.
void CBuildSettingsDTConstants::LoadPage(const CBuildConfig& config)
{
    m_pGrid->Clear();
    wxPGProperty* pCategory = m_pGrid->Append(new wxPropertyCategory(kCategory));
    int nRow = 0;
    for (const auto* pVar : ObjectsOf<const CBCVar>(config.m_Vars)) {
        m_pGrid->AppendIn(
            pCategory,
            new wxStringProperty(ToWx(pVar->m_Name), wxString::Format("Constant%d", nRow++), ToWx(pVar->m_Value)));
    }
    m_pGrid->Expand(pCategory);
}

bool CBuildSettingsDTConstants::StorePage(CBuildConfig& config)
{
    m_pGrid->CommitChangesFromEditor();  // the value typed last
    wxPGProperty* pCategory = m_pGrid->GetPropertyByLabel(kCategory);
    if (!pCategory)
        return true;
    for (unsigned n = 0; n < pCategory->GetChildCount(); ++n) {
        const wxPGProperty* pRow = pCategory->Item(n);
        config.SetVarValue(FromWx(pRow->GetLabel()), FromWx(pRow->GetValueAsString()));
    }
    return true;
}

wxPGProperty* CBuildSettingsDTConstants::GetSelectedConstant() const
{
    wxPGProperty* pSelected = m_pGrid->GetSelection();
    return pSelected && !pSelected->IsCategory() ? pSelected : nullptr;
}

bool CBuildSettingsDTConstants::AskConstant(CString& strName, CString& strValue, const CString* pstrRenamed)
{
    CBuildConstantNames names(GetDocument().m_Parts.m_BuildConfigs);
    CNewSessionVarDlg dlg(this);
    dlg.m_bConstantMode = TRUE;
    dlg.m_bRename = pstrRenamed != nullptr;
    dlg.m_strName = strName;
    dlg.m_strValue = strValue;
    dlg.SetNameCheck([&](const CString& strTyped) {
        return pstrRenamed ? names.IsRenameRefused(*pstrRenamed, strTyped) : names.IsNameUsed(strTyped);
    });
    if (dlg.DoModal() != IDOK)
        return false;
    strName = dlg.m_strName;
    strValue = dlg.m_strValue;
    return true;
}

void CBuildSettingsDTConstants::Reload()
{
    if (CBuildConfig* pShown = GetShownConfig())
        LoadPage(*pShown);
}

void CBuildSettingsDTConstants::OnAddConstant(wxCommandEvent&)
{
    (void)StoreShown();
    CString strName = kNewConstantName;
    CString strValue = kNewConstantValue;
    if (!AskConstant(strName, strValue, nullptr))
        return;
    (void)CBuildConstantNames(GetDocument().m_Parts.m_BuildConfigs)
        .Add(strName, strValue);  // the dialog refused a taken name
    Reload();
}

void CBuildSettingsDTConstants::OnRenameConstant(wxCommandEvent&)
{
    (void)StoreShown();
    const wxPGProperty* pRow = GetSelectedConstant();
    if (!pRow)
        return;
    const CString strOldName = FromWx(pRow->GetLabel());
    CString strName = strOldName;
    CString strValue = FromWx(pRow->GetValueAsString());
    if (!AskConstant(strName, strValue, &strOldName))
        return;
    (void)CBuildConstantNames(GetDocument().m_Parts.m_BuildConfigs).Rename(strOldName, strName, strValue);
    Reload();
}

void CBuildSettingsDTConstants::OnRemoveConstant(wxCommandEvent&)
{
    (void)StoreShown();
    if (const wxPGProperty* pRow = GetSelectedConstant()) {
        CBuildConstantNames(GetDocument().m_Parts.m_BuildConfigs).Remove(FromWx(pRow->GetLabel()));
        Reload();
    }
}
