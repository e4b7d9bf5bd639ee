#include "scripting/ui/TSYXTPPropertyGridItem.h"

#include "common/TextFunctions.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/ActionWizardHost.h"
#include "scripting/CodeEditorHost.h"

#include <wx/combo.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

namespace {

wxTextCtrl* FindTextField(wxWindow* pPrimary)
{
    if (auto* pText = dynamic_cast<wxTextCtrl*>(pPrimary))
        return pText;
    if (auto* pCombo = dynamic_cast<wxComboCtrl*>(pPrimary))
        return pCombo->GetTextCtrl();
    return nullptr;
}

// One of the grid's own editors, whose text field the row's in-place edit then takes over.
template <typename TBase>
class CAttachingEditor : public TBase {
public:
    explicit CAttachingEditor(const char* pszName) : m_strName(pszName) {}
    wxString GetName() const override { return m_strName; }
    wxPGWindowList CreateControls(wxPropertyGrid* pGrid, wxPGProperty* pProperty, const wxPoint& pos,
                                  const wxSize& size) const override
    {
        const wxPGWindowList windows = TBase::CreateControls(pGrid, pProperty, pos, size);
        if (auto* pItem = dynamic_cast<CTSYXTPPropertyGridItem*>(pProperty))
            pItem->GetInplaceEdit().Attach(FindTextField(windows.GetPrimary()));
        return windows;
    }

private:
    wxString m_strName;
};

// The grid owns its editors from their registration on.
const wxPGEditor* TextEditor()
{
    static wxPGEditor* const pEditor =
        wxPropertyGrid::RegisterEditorClass(new CAttachingEditor<wxPGTextCtrlEditor>("TSYTextCtrl"));
    return pEditor;
}

const wxPGEditor* TextAndButtonEditor()
{
    static wxPGEditor* const pEditor =
        wxPropertyGrid::RegisterEditorClass(new CAttachingEditor<wxPGTextCtrlAndButtonEditor>("TSYTextCtrlAndButton"));
    return pEditor;
}

const wxPGEditor* ComboEditor()
{
    static wxPGEditor* const pEditor =
        wxPropertyGrid::RegisterEditorClass(new CAttachingEditor<wxPGComboBoxEditor>("TSYComboBox"));
    return pEditor;
}

}  // namespace

CTSYXTPPropertyGridItem::CTSYXTPPropertyGridItem(const wxString& strCaption, const wxString& strValue)
    : wxStringProperty(strCaption, wxPG_LABEL, strValue)
{}

void CTSYXTPPropertyGridItem::SetHosts(ICodeEditorHost* pEditorHost, IActionWizardHost* pWizardHost)
{
    m_pEditorHost = pEditorHost;
    m_pWizardHost = pWizardHost;
    m_Edit.SetHost(pEditorHost);
    if (pWizardHost)
        m_Edit.SetSpelling(pWizardHost->GetSpellingPreferences(), &pWizardHost->GetDirectories());
    else
        m_Edit.SetSpelling(nullptr, nullptr);
}

void CTSYXTPPropertyGridItem::SetTextEditable(bool bEditable)
{
    ChangeFlag(wxPG_PROP_NOEDITOR, !bEditable);
}

void CTSYXTPPropertyGridItem::SetChoiceTexts(const std::vector<CString>& choices)
{
    wxPGChoices list;
    for (const CString& strChoice : choices)
        list.Add(ToWx(strChoice));
    const wxVariant value = GetValue();  // the toolkit sets the default value with new choices
    SetChoices(list);
    SetValue(value);
}

const wxPGEditor* CTSYXTPPropertyGridItem::DoGetEditorClass() const
{
    if (GetChoices().IsOk() && GetChoices().GetCount() > 0)
        return ComboEditor();
    return m_nButton == ACTION_ROW_BUTTON_NONE ? TextEditor() : TextAndButtonEditor();
}

bool CTSYXTPPropertyGridItem::OnEvent(wxPropertyGrid* pGrid, wxWindow*, wxEvent& event)
{
    if (event.GetEventType() == wxEVT_BUTTON)
        (void)OnInplaceButtonDown(pGrid);
    return false;
}

CString CTSYXTPPropertyGridItem::GetShownText() const
{
    const wxTextCtrl* pField = m_Edit.GetField();
    return FromWx(pField ? pField->GetValue() : GetValueAsString());
}

bool CTSYXTPPropertyGridItem::OnInplaceButtonDown(wxPropertyGrid* pGrid)
{
    if (!pGrid)
        return false;
    CString strValue;
    switch (m_nButton) {
    case ACTION_ROW_BUTTON_NONE:
        return false;
    case ACTION_ROW_BUTTON_FILE_REFERENCE: {
        CString strReference;
        if (!m_pEditorHost || !m_pEditorHost->ChooseFileReference(strReference))
            return false;
        strValue = MakeSessionVarExpandCall(strReference);
        break;
    }
    case ACTION_ROW_BUTTON_MULTILINE: {
        CString strText = CActionGridRows::GetMultilineText(GetShownText());
        if (!m_pWizardHost || !m_pWizardHost->EditMultilineText(strText))
            return false;
        strValue = CActionGridRows::MakeMultilineValue(strText);
        break;
    }
    }
    const bool bChanged = pGrid->ChangePropertyValue(this, ToWx(strValue));
    pGrid->RefreshEditor();
    return bChanged;
}
