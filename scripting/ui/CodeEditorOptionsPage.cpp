#include "scripting/ui/CodeEditorOptionsPage.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

namespace {

constexpr int kMaxTabSize = 16;

}  // namespace

CCodeEditorOptionsPage::CCodeEditorOptionsPage(wxWindow* pBook, CCodePreferences& settings)
    : CVLResizePropPage(pBook, "Options"),
      m_Settings(settings)
{
    CreateControls();
}

void CCodeEditorOptionsPage::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    for (size_t i = 0; i < kOptions.size(); ++i) {
        m_Boxes[i] = new wxCheckBox(this, ID_FIRST_OPTION + static_cast<int>(i), kOptions[i].pszCaption);
        pTop->Add(m_Boxes[i], wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    }
    m_pLineNumbers = new wxCheckBox(this, ID_LINE_NUMBERS, "Show line &numbers");
    pTop->Add(m_pLineNumbers, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    auto* pTabRow = new wxBoxSizer(wxHORIZONTAL);
    m_pTabSize = new wxSpinCtrl(this, ID_TAB_SIZE, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                                kMaxTabSize, 4);
    pTabRow->Add(new wxStaticText(this, wxID_ANY, "&Tab size:"), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pTabRow->Add(m_pTabSize);
    pTop->Add(pTabRow, wxSizerFlags().Border());
    SetSizer(pTop);
}

bool CCodeEditorOptionsPage::TransferDataToWindow()
{
    for (size_t i = 0; i < kOptions.size(); ++i)
        m_Boxes[i]->SetValue(m_Settings.m_Properties[static_cast<size_t>(kOptions[i].nProperty)] != 0);
    m_pLineNumbers->SetValue(m_Settings.m_nLineNumbersEnabled != 0);
    m_pTabSize->SetValue(m_Settings.m_Properties[CODE_PROP_TABSIZE]);
    return true;
}

bool CCodeEditorOptionsPage::TransferDataFromWindow()
{
    for (size_t i = 0; i < kOptions.size(); ++i)
        m_Settings.m_Properties[static_cast<size_t>(kOptions[i].nProperty)] = m_Boxes[i]->GetValue() ? 1 : 0;
    m_Settings.m_nLineNumbersEnabled = m_pLineNumbers->GetValue() ? 1 : 0;
    m_Settings.m_Properties[CODE_PROP_TABSIZE] = m_pTabSize->GetValue();
    return true;
}
