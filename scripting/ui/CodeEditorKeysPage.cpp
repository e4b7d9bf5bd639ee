#include "scripting/ui/CodeEditorKeysPage.h"

#include "platform/ui/wx/WxText.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kCommandColumnWidth = 220;
constexpr int kKeysColumnWidth = 160;
constexpr int kDescriptionColumnWidth = 300;

}  // namespace

CCodeEditorKeysPage::CCodeEditorKeysPage(wxWindow* pBook, CCodePreferences& settings,
                                         const std::vector<SRegisteredCodeCommand>& registered)
    : CVLResizePropPage(pBook, "Keyboard"),
      m_Settings(settings)
{
    for (const SCodeCommandName& name : GetCodeCommandNames())
        m_Commands.push_back({name.nCommand, name.pszName, CString()});
    for (const SRegisteredCodeCommand& command : registered)
        m_Commands.push_back({command.nCommand, command.strName, command.strDescription});
    CreateControls();
    m_pCapture->Bind(wxEVT_KEY_DOWN, &CCodeEditorKeysPage::OnCaptureKey, this);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { AssignKey(); }, ID_ASSIGN);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveKeys(); }, ID_REMOVE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ResetKeys(); }, ID_RESET);
    Bind(wxEVT_UPDATE_UI, &CCodeEditorKeysPage::OnUpdateButtons, this, ID_ASSIGN, ID_REMOVE);
}

void CCodeEditorKeysPage::CreateControls()
{
    m_pCommands = new wxListCtrl(this, ID_COMMANDS, wxDefaultPosition, wxSize(-1, 240), wxLC_REPORT | wxLC_SINGLE_SEL);
    m_pCommands->AppendColumn("Command", wxLIST_FORMAT_LEFT, kCommandColumnWidth);
    m_pCommands->AppendColumn("Keys", wxLIST_FORMAT_LEFT, kKeysColumnWidth);
    m_pCommands->AppendColumn("Description", wxLIST_FORMAT_LEFT, kDescriptionColumnWidth);
    m_pCapture = new wxTextCtrl(this, ID_CAPTURE, wxEmptyString, wxDefaultPosition, wxSize(180, -1), wxTE_READONLY);
    auto* pKeyRow = new wxBoxSizer(wxHORIZONTAL);
    pKeyRow->Add(new wxStaticText(this, wxID_ANY, "&Press the new keys:"),
                 wxSizerFlags().CentreVertical().Border(wxRIGHT));
    pKeyRow->Add(m_pCapture, wxSizerFlags().Border(wxRIGHT));
    pKeyRow->Add(new wxButton(this, ID_ASSIGN, "&Assign"), wxSizerFlags().Border(wxRIGHT));
    pKeyRow->Add(new wxButton(this, ID_REMOVE, "&Remove"), wxSizerFlags().Border(wxRIGHT));
    pKeyRow->AddStretchSpacer();
    pKeyRow->Add(new wxButton(this, ID_RESET, "Re&set All"));
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pCommands, wxSizerFlags(1).Expand().Border());
    pTop->Add(pKeyRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CCodeEditorKeysPage::TransferDataToWindow()
{
    if (!m_Table.FromBytes(m_Settings.m_HotKeys))
        m_Table.RestoreDefaults();
    FillCommands();
    return true;
}

bool CCodeEditorKeysPage::TransferDataFromWindow()
{
    m_Settings.m_HotKeys = m_Table.ToBytes();
    return true;
}

void CCodeEditorKeysPage::FillCommands()
{
    const int nSelected = m_pCommands->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    m_pCommands->DeleteAllItems();
    for (size_t i = 0; i < m_Commands.size(); ++i) {
        CString strKeys;
        for (const SHotKey& hotKey : m_Table.GetHotKeys(m_Commands[i].nCommand))
            strKeys += (strKeys.IsEmpty() ? "" : "; ") + hotKey.GetName();
        const long nRow = m_pCommands->InsertItem(static_cast<long>(i), ToWx(m_Commands[i].strName));
        m_pCommands->SetItem(nRow, 1, ToWx(strKeys));
        m_pCommands->SetItem(nRow, 2, ToWx(m_Commands[i].strDescription));
    }
    if (nSelected >= 0)
        m_pCommands->SetItemState(nSelected, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

int CCodeEditorKeysPage::SelectedCommand() const
{
    const long nRow = m_pCommands->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return nRow >= 0 && static_cast<size_t>(nRow) < m_Commands.size() ? m_Commands[static_cast<size_t>(nRow)].nCommand
                                                                      : 0;
}

void CCodeEditorKeysPage::SetCapturedKey(const SHotKey& hotKey)
{
    m_Captured = hotKey;
    m_bCaptured = true;
    m_pCapture->ChangeValue(ToWx(hotKey.GetName()));
}

void CCodeEditorKeysPage::AssignKey()
{
    const int nCommand = SelectedCommand();
    if (nCommand == 0 || !m_bCaptured)
        return;
    m_Table.Bind(m_Captured, nCommand);
    FillCommands();
}

void CCodeEditorKeysPage::RemoveKeys()
{
    const int nCommand = SelectedCommand();
    for (const SHotKey& hotKey : m_Table.GetHotKeys(nCommand))
        (void)m_Table.Unbind(hotKey);
    FillCommands();
}

void CCodeEditorKeysPage::ResetKeys()
{
    m_Table.RestoreDefaults();
    FillCommands();
}

// Tab and Escape keep moving the focus and closing the dialog.
void CCodeEditorKeysPage::OnCaptureKey(wxKeyEvent& event)
{
    UINT nKey = 0;
    BYTE nModifiers = 0;
    if (event.GetKeyCode() == WXK_TAB || event.GetKeyCode() == WXK_ESCAPE ||
        !CCodeSenseCtrl::ToVirtualKey(event, nKey, nModifiers)) {
        event.Skip();
        return;
    }
    SetCapturedKey(SHotKey::Of(nModifiers, nKey));
}

void CCodeEditorKeysPage::OnUpdateButtons(wxUpdateUIEvent& event)
{
    event.Enable(SelectedCommand() != 0 && (event.GetId() == ID_REMOVE || m_bCaptured));
}
