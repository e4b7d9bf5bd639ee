#include "settings/ui/DependencyPropsDetectionScript.h"

#include "platform/ui/wx/WxText.h"
#include "scripting/ui/ScriptEditorEmbedded.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDependencyPropsDetectionScript::CDependencyPropsDetectionScript(wxWindow* pBook, IScriptEditorHost& host)
    : CScriptPage(pBook, "Detection", host)
{
    m_strHelpTopic = kHelpTopic;
    GetEditor().SetShowArguments(false, kCaption);
}

void CDependencyPropsDetectionScript::AddControlsAboveEditor(wxSizer& sizer)
{
    m_pDetectFunction = new wxTextCtrl(this, ID_DETECT_FUNCTION);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(new wxStaticText(this, wxID_ANY, "Detection &function:"),
              wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pRow->Add(m_pDetectFunction, wxSizerFlags(1).CentreVertical());
    sizer.Add(pRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP));
}

// The function's edit comes after the editor in the tab order, as the editor is the page's first stop.
bool CDependencyPropsDetectionScript::TransferDataToWindow()
{
    const bool bDone = CScriptPage::TransferDataToWindow();
    if (m_pDetectFunction) {
        m_pDetectFunction->ChangeValue(ToWx(m_strDetectFunction));
        m_pDetectFunction->MoveAfterInTabOrder(&GetEditor());
    }
    return bDone;
}

bool CDependencyPropsDetectionScript::TransferDataFromWindow()
{
    if (m_pDetectFunction)
        m_strDetectFunction = FromWx(m_pDetectFunction->GetValue());
    return CScriptPage::TransferDataFromWindow();
}
