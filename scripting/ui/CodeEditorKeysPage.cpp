#include "scripting/ui/CodeEditorKeysPage.h"

#include "common/ui/VirtualListCtrl.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/CodeEditorCommands.h"
#include "scripting/ui/CodeSenseCtrl.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

constexpr int kCommandColumnWidth = 220;
constexpr int kKeysColumnWidth = 160;
constexpr int kDescriptionColumnWidth = 300;

// The commands by row number; the page gives the texts.
class CCommandList : public CVirtualListCtrl {
public:
    CCommandList(wxWindow* pParent, wxWindowID nId, std::function<wxString(int, int)> cellText)
        : CVirtualListCtrl(pParent, nId, false, false),
          m_CellText(std::move(cellText))
    {}
    wxString GetCellText(int nRow, int nColumn) const override { return m_CellText(nRow, nColumn); }

private:
    std::function<wxString(int, int)> m_CellText;
};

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
    static_assert(ID_LAST_SELECTION_BUTTON - ID_FIRST_SELECTION_BUTTON + 1 == 2, "Assign and Remove");
    static_assert(ID_RESET > ID_LAST_SELECTION_BUTTON && ID_CAPTURE < ID_FIRST_SELECTION_BUTTON,
                  "Reset and the key field stay enabled");
    Bind(wxEVT_UPDATE_UI, &CCodeEditorKeysPage::OnUpdateButtons, this, ID_FIRST_SELECTION_BUTTON,
         ID_LAST_SELECTION_BUTTON);
}

void CCodeEditorKeysPage::CreateControls()
{
    m_pCommands =
        new CCommandList(this, ID_COMMANDS, [this](int nRow, int nColumn) { return GetCellText(nRow, nColumn); });
    m_pCommands->SetMinSize(wxSize(-1, 240));
    m_pCommands->AddTextColumn("Command", kCommandColumnWidth);
    m_pCommands->AddTextColumn("Keys", kKeysColumnWidth);
    m_pCommands->AddTextColumn("Description", kDescriptionColumnWidth);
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
    const std::vector<int> selected = m_pCommands->GetSelectedRows();
    m_pCommands->SetRowCount(static_cast<int>(m_Commands.size()));
    if (!selected.empty())
        m_pCommands->SelectAndFocusRow(selected.front());
}

wxString CCodeEditorKeysPage::GetCellText(int nRow, int nColumn) const
{
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_Commands.size())
        return wxString();
    const SListedCommand& command = m_Commands[static_cast<size_t>(nRow)];
    if (nColumn == 0)
        return ToWx(command.strName);
    if (nColumn == 2)
        return ToWx(command.strDescription);
    CString strKeys;
    for (const SHotKey& hotKey : m_Table.GetHotKeys(command.nCommand))
        strKeys += (strKeys.IsEmpty() ? "" : "; ") + hotKey.GetName();
    return ToWx(strKeys);
}

int CCodeEditorKeysPage::SelectedCommand() const
{
    const std::vector<int> selected = m_pCommands->GetSelectedRows();
    return selected.empty() ? 0 : m_Commands[static_cast<size_t>(selected.front())].nCommand;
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
