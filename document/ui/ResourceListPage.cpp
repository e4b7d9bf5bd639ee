/*
 * Base for property pages built around one list, with buttons and a context menu that act on it. A
 * page hands over its list through SetList, which must come before any command or state query,
 * since those use m_pList unchecked. Button clicks, menu choices and edit requests all pass
 * through RunCommand, which lets the list act and then refreshes the buttons. Buttons and menu
 * items take their enabled state from IsCommandEnabled, so the two follow the same rules.
 */
#include "document/ui/ResourceListPage.h"

#include "common/ui/ManagerListCtrl.h"
#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>

namespace {

constexpr int kHeaderPadding = 24;  // the header's own margins around its text
constexpr int kListHeight = 260;

// The widths the lists are given were measured in another font: a header must still show its whole text.
void FitColumnsToHeaders(CManagerListCtrl& list)
{
    for (int nColumn = 0; nColumn < static_cast<int>(list.GetColumnCount()); ++nColumn) {
        // For a title 80 pixels wide, 80 + 24 = 104 are needed: a column of 90 is widened to 104,
        // while one of 120 keeps its width.
        const int nNeeded = list.GetTextExtent(list.GetColumnTitle(nColumn)).x + kHeaderPadding;
        if (list.GetColumnWidth(nColumn) < nNeeded)
            list.SetColumnWidth(nColumn, nNeeded);
    }
}

}  // namespace

CResourceListPage::CResourceListPage(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                     const char* pszHelpTopic)
    : CVLResizePropPage(pBook, strTitle),
      m_Doc(doc),
      m_pszHelpTopic(pszHelpTopic)
{}

const std::vector<CResourceListPage::SMenuItem>& CResourceListPage::GetListMenuItems()
{
    // Command 0 marks a separator, so no real command may have that number. The text after each
    // tab is the shortcut shown beside the item.
    static const std::vector<SMenuItem> kItems = {
        {ID_LIST_UNDO, "&Undo\tCtrl+Z"},
        {ID_LIST_REDO, "&Redo\tCtrl+Y"},
        {0, nullptr},
        {ID_LIST_CUT, "Cu&t\tCtrl+X"},
        {ID_LIST_COPY, "&Copy\tCtrl+C"},
        {ID_LIST_PASTE, "&Paste\tCtrl+V"},
        {0, nullptr},
        {ID_LIST_SELECT_ALL, "Select &All\tCtrl+A"},
        {ID_LIST_SELECT_NONE, "Select &None\tCtrl+U"},
        {0, nullptr},
        {ID_LIST_ADD, "A&dd...\tIns"},
        {ID_LIST_REMOVE, "R&emove\tDel"},
        {0, nullptr},
        {ID_LIST_MOVE_UP, "Move &Up\tAlt+Up"},
        {ID_LIST_MOVE_DOWN, "Move Do&wn\tAlt+Down"},
        {0, nullptr},
        {ID_LIST_PROPERTIES, "P&roperties...\tCtrl+P"},
    };
    return kItems;
}

void CResourceListPage::SetList(CManagerListCtrl* pList, const IClipboardObjectKind* pKind)
{
    m_pList = pList;
    // May be null for a list without a clipboard kind; IsCommandEnabled then reports that pasting
    // is impossible.
    m_pKind = pKind;
    FitColumnsToHeaders(*pList);
    // The list's own id limits these two handlers to its events, so other lists on the page do not
    // trigger them.
    Bind(EVT_MANAGERLIST_SELCHANGED, &CResourceListPage::OnListSelectionChanged, this, pList->GetId());
    Bind(EVT_MANAGERLIST_EDITITEM, &CResourceListPage::OnListEditItem, this, pList->GetId());
    pList->Bind(wxEVT_CONTEXT_MENU, &CResourceListPage::OnListContextMenu, this);
}

void CResourceListPage::LayOutList(wxWindow* pList, wxSizer* pButtons)
{
    pList->SetMinSize(wxSize(-1, kListHeight));
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pList, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

// nId identifies the button window, while nCommand is the list command it runs. The page is the
// button's parent and destroys it, so m_Buttons holds plain pointers. The enabled state is not set
// here but by the next UpdateButtons.
wxButton* CResourceListPage::MakeButton(int nId, const wxString& strLabel, int nIconId, const char* pszTip,
                                        int nCommand)
{
    auto* pButton =
        new wxButton(this, nId, strLabel, wxDefaultPosition, wxDefaultSize, strLabel.empty() ? wxBU_EXACTFIT : 0);
    pButton->SetBitmap(CProgramPictureLoader::LoadIconPicture(nIconId));
    pButton->SetToolTip(pszTip);
    pButton->Bind(wxEVT_BUTTON, [this, nCommand](wxCommandEvent&) { RunCommand(nCommand); });
    m_Buttons.emplace_back(pButton, nCommand);
    return pButton;
}

std::unique_ptr<wxMenu> CResourceListPage::BuildMenu(const std::vector<SMenuItem>& items) const
{
    auto pMenu = std::make_unique<wxMenu>();
    for (const SMenuItem& item : items) {
        if (item.nCommand == 0) {
            pMenu->AppendSeparator();
            continue;
        }
        pMenu->Append(ToWxMenuId(item.nCommand), item.pszLabel);
        // The state is fixed when the menu is built, so a menu has to be built afresh each time it
        // is shown.
        pMenu->Enable(ToWxMenuId(item.nCommand), IsCommandEnabled(item.nCommand));
    }
    return pMenu;
}

std::unique_ptr<wxMenu> CResourceListPage::BuildContextMenu() const
{
    const std::vector<SMenuItem> items = GetContextMenuItems();
    // An empty item list gives null, which OnListContextMenu takes as no menu to show.
    return items.empty() ? nullptr : BuildMenu(items);
}

void CResourceListPage::ShowMenu(wxWindow& window, const wxPoint& point, const std::vector<SMenuItem>& items)
{
    // The temporary menu lives until the full call ends, which is after the user has chosen and
    // the command has run.
    ShowMenu(window, point, *BuildMenu(items));
}

void CResourceListPage::ShowMenu(wxWindow& window, const wxPoint& point, wxMenu& menu)
{
    // Returns the chosen id instead of sending a menu event, or wxID_NONE when the menu is
    // dismissed. The id is converted back because BuildMenu added the items under converted ids.
    const int nChosen = window.GetPopupMenuSelectionFromUser(menu, point);
    if (nChosen != wxID_NONE)
        RunCommand(FromWxMenuId(nChosen));
}

void CResourceListPage::RunCommand(int nCommand)
{
    m_pList->RunListCommand(nCommand);
    // A command can change the rows or the undo state without a selection event, so the buttons
    // are refreshed here as well.
    UpdateButtons();
}

CListPageStates CResourceListPage::GetStates() const
{
    const std::vector<int> selected = m_pList->GetSelectedRows();
    // The last value is the selected row only when exactly one is selected. With 5 rows, selecting
    // row 2 gives {5, 1, 2}; selecting rows 1 and 3 gives {5, 2, -1}.
    return {m_pList->GetRowCount(), static_cast<int>(selected.size()), selected.size() == 1 ? selected.front() : -1};
}

bool CResourceListPage::IsCommandEnabled(int nCommand) const
{
    // The clipboard is asked only for Paste.
    const bool bCanPaste = nCommand == ID_LIST_PASTE && m_pKind && CManagerListCtrl::CanPaste(*m_pKind);
    return GetStates().IsListCommandEnabled(nCommand, m_pList->CanUndo(), m_pList->CanRedo(), bCanPaste);
}

void CResourceListPage::UpdateButtons()
{
    for (const auto& [pButton, nCommand] : m_Buttons)
        pButton->Enable(IsCommandEnabled(nCommand));
}

void CResourceListPage::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(m_pszHelpTopic);
}

void CResourceListPage::OnListSelectionChanged(wxCommandEvent& event)
{
    UpdateButtons();
    event.Skip();  // a page that shows the selected row hears of it too
}

void CResourceListPage::OnListEditItem(wxCommandEvent&)
{
    // Going through RunCommand makes an edit request act like the Properties menu item, including
    // the button refresh afterwards.
    RunCommand(ID_LIST_PROPERTIES);
}

void CResourceListPage::OnListContextMenu(wxContextMenuEvent& event)
{
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    if (!pMenu)
        return;
    // A menu opened from the keyboard has no mouse position and appears at the list's top left
    // corner. Otherwise the screen position is converted, because the popup call expects
    // coordinates relative to the list.
    const wxPoint point =
        event.GetPosition() == wxDefaultPosition ? wxPoint(0, 0) : m_pList->ScreenToClient(event.GetPosition());
    ShowMenu(*m_pList, point, *pMenu);
}
