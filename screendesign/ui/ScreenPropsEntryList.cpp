/*
 * Turns buttons, keys, menu items and double duty notices into command numbers that all pass
 * through RunCommand. A command reads the selection from the list control, changes m_Entries, and
 * then StoreEntries writes the entries to the screen and rebuilds the rows. The list control only
 * borrows the entries, so it is unbound while they are replaced or destroyed. A derived
 * constructor must call CreatePage before any command runs, since the list does not exist until
 * then.
 */
#include "screendesign/ui/ScreenPropsEntryList.h"

#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "files/ui/TSYEdit.h"
#include "screendesign/ScreenEntryKind.h"
#include "screendesign/ui/ScreenEntriesListCtrl.h"
#include "screens/KindControls.h"
#include "screens/TSYScreenItemsBase.h"

#include "common/ClipboardFunctions.h"
#include "common/ui/SpinEdit.h"
#include "platform/ui/UserInterface.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <array>

namespace {

constexpr int kInstructionsHeight = 48;
constexpr int kListHeight = 150;
// The same limits serve the spin control and the check on saving.
constexpr int kMinColumns = 1;
constexpr int kMaxColumns = 4;

// Ties each instruction box to its message; CreatePage must create the boxes with these same ids.
constexpr std::array<SScreenMessageBinding, 2> kInstructionTexts{{
    {CScreenPropsEntryList::ID_TOP_INSTRUCTIONS, kKindTopTextMessage},
    {CScreenPropsEntryList::ID_BOTTOM_INSTRUCTIONS, kKindBottomTextMessage},
}};

struct SListButton {
    int nId;
    const char* pszArt;
    const char* pszLabel;  // null: the picture only
};

// The order matters: CreateListButtons takes the tooltip for a button from the kind's toolTips at
// the same index, so Edit, at index 2, gets toolTips[2]. A new or moved button needs the same
// change there.
constexpr std::array<SListButton, 5> kListButtons{{
    {CScreenPropsEntryList::ID_ADD, wxART_NEW, "&Add"},
    {CScreenPropsEntryList::ID_REMOVE, wxART_DELETE, "&Remove"},
    {CScreenPropsEntryList::ID_EDIT, wxART_EDIT, "&Edit"},
    {CScreenPropsEntryList::ID_MOVE_UP, wxART_GO_UP, nullptr},
    {CScreenPropsEntryList::ID_MOVE_DOWN, wxART_GO_DOWN, nullptr},
}};

// The buttons run the commands of the keys.
int CommandOfButton(int nButton)
{
    switch (nButton) {
    case CScreenPropsEntryList::ID_ADD:
        return ID_LIST_ADD;
    case CScreenPropsEntryList::ID_REMOVE:
        return ID_LIST_REMOVE;
    case CScreenPropsEntryList::ID_EDIT:
        return ID_LIST_PROPERTIES;
    case CScreenPropsEntryList::ID_MOVE_UP:
        return ID_LIST_MOVE_UP;
    case CScreenPropsEntryList::ID_MOVE_DOWN:
        return ID_LIST_MOVE_DOWN;
    default:
        // The bound id range 1328 to 1335 also holds numbers without a button, such as 1330. They
        // become 0, which IsCommandEnabled answers with false and RunCommand ignores.
        return 0;
    }
}

struct SMenuEntry {
    int nCommand;  // 0: a separator
    const char* pszText;
};

// The text after each tab is only the key shown beside the item; the commands themselves come from
// the numbers.
constexpr SMenuEntry kContextMenu[] = {
    {ID_LIST_UNDO, "&Undo\tCtrl+Z"},
    {ID_LIST_REDO, "&Redo\tCtrl+Y"},
    {0, nullptr},
    {ID_LIST_CUT, "Cu&t\tCtrl+X"},
    {ID_LIST_COPY, "&Copy\tCtrl+C"},
    {ID_LIST_PASTE, "&Paste\tCtrl+V"},
    {ID_LIST_SELECT_ALL, "Select &All\tCtrl+A"},
    {ID_LIST_SELECT_NONE, "Clear Selectio&n\tCtrl+U"},
    {0, nullptr},
    {ID_LIST_ADD, "A&dd\tIns"},
    {ID_LIST_REMOVE, "R&emove\tDel"},
    {0, nullptr},
    {ID_LIST_MOVE_UP, "Move &Up\tAlt+Up"},
    {ID_LIST_MOVE_DOWN, "Move Do&wn\tAlt+Down"},
    {0, nullptr},
    {ID_LIST_PROPERTIES, "Pr&operties\tCtrl+P"},
};

}  // namespace

// The order of initialisation carries this constructor. The base comes first and reads the help
// topic while pKind still owns the kind; then pKind is moved into m_pKind, and m_Entries refers to
// the object there. So m_pKind must stay declared before m_Entries, and pKind must not be null.
CScreenPropsEntryList::CScreenPropsEntryList(wxWindow* pBook, const wxString& strTitle, CDesignDoc& doc,
                                             CTSYScreenItemsBase& screen, std::unique_ptr<CScreenEntryKind> pKind,
                                             const SEntryPageIds& ids)
    : CScreenSettingsPage(pBook, strTitle, doc, screen, pKind->GetParams().pszHelpTopic,
                          CScreenTextBindings(kInstructionTexts)),
      m_ItemsScreen(screen),
      m_pKind(std::move(pKind)),
      m_Entries(*m_pKind, screen, doc.m_CurrentLanguage),
      m_Ids(ids)
{
    Bind(EVT_MANAGERLIST_SELCHANGED, &CScreenPropsEntryList::OnSelectionNotice, this);
    Bind(EVT_MANAGERLIST_EDITITEM, &CScreenPropsEntryList::OnEditNotice, this);
    static_assert(ID_FIRST_LIST_BUTTON <= ID_LAST_LIST_BUTTON);
    static_assert(ID_FIRST_LIST_BUTTON <= ID_REMOVE && ID_EDIT <= ID_MOVE_UP && ID_MOVE_UP <= ID_LAST_LIST_BUTTON,
                  "every list button lies in the range");
    // The button binding below covers a whole range of ids, so another control with an id inside
    // it would have its button events taken for list commands. These checks stop the build in that
    // case.
    constexpr auto outside = [](int nId) { return nId < ID_FIRST_LIST_BUTTON || nId > ID_LAST_LIST_BUTTON; };
    static_assert(outside(ID_TOP_INSTRUCTIONS) && outside(ID_BOTTOM_INSTRUCTIONS) && outside(ID_SETTINGS_FRAME) &&
                      outside(ID_COLUMNS_LABEL) && outside(ID_COLUMNS) && outside(ID_COLUMNS_SPIN) &&
                      outside(ID_DISTRIBUTE_LABEL) && outside(ID_DOWN_COLUMNS) && outside(ID_ACROSS_ROWS),
                  "the page's other controls are not buttons of the list");
    Bind(wxEVT_BUTTON, &CScreenPropsEntryList::OnButton, this, ID_FIRST_LIST_BUTTON, ID_LAST_LIST_BUTTON);
    // The list commands lie in two separate ranges, hence two bindings to one handler.
    Bind(wxEVT_MENU, &CScreenPropsEntryList::OnMenuCommand, this, kListHistoryFirst, kListHistoryLast);
    Bind(wxEVT_MENU, &CScreenPropsEntryList::OnMenuCommand, this, kListEditFirst, kListEditLast);
}

// The list is unbound first: it must not draw entries that are being deleted.
CScreenPropsEntryList::~CScreenPropsEntryList()
{
    // Members are destroyed before the wxWindow base deletes its child windows, so the list
    // control outlives m_Entries and would be left pointing at freed entries. The pointer is null
    // if CreatePage never ran.
    if (m_pList)
        m_pList->SetObjectList(nullptr);
}

// To be called once, from the constructor of the derived class, where the virtual CreateList
// already resolves to the kind's version.
void CScreenPropsEntryList::CreatePage(wxSizer* pOwnControls)
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pTexts = new wxStaticBoxSizer(new wxStaticBox(this, m_Ids.nInstructionsFrame, "Instructions"), wxVERTICAL);
    wxWindow* pTextsBox = pTexts->GetStaticBox();
    for (const auto& [nId, pszLabel] : {std::pair{ID_TOP_INSTRUCTIONS, "&Top instructions:"},
                                        std::pair{ID_BOTTOM_INSTRUCTIONS, "&Bottom instructions:"}}) {
        pTexts->Add(new wxStaticText(pTextsBox, wxID_ANY, pszLabel), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
        CTSYEdit* pEdit = AddTextBox(pTextsBox, nId, wxTE_MULTILINE);
        pEdit->SetMinSize(wxSize(-1, kInstructionsHeight));
        pTexts->Add(pEdit, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    }
    pTop->Add(pTexts, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_NEAR).Border(wxLEFT | wxRIGHT | wxTOP));

    auto* pMiddle = new wxBoxSizer(wxHORIZONTAL);
    auto* pListFrame = new wxStaticBoxSizer(new wxStaticBox(this, m_Ids.nListFrame, "Items"), wxVERTICAL);
    m_pList = CreateList(pListFrame->GetStaticBox(), m_Ids.nList);
    m_pList->SetMinSize(wxSize(-1, kListHeight));
    m_pList->SetLanguageManager(&m_Screen.GetLanguageManager());
    // Bound on the list itself, so a context menu request from another control of the page does
    // not open the list's menu.
    m_pList->Bind(wxEVT_CONTEXT_MENU, &CScreenPropsEntryList::OnListContextMenu, this);
    pListFrame->Add(m_pList, wxSizerFlags(1).Expand().Border(wxALL, 4));
    // The list must already exist here, because the buttons take their parent from it.
    pListFrame->Add(CreateListButtons(), wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 4));
    pMiddle->Add(pListFrame, wxSizerFlags(1).Expand());
    // A page without controls of its own passes null, and the list takes the full width.
    if (pOwnControls)
        pMiddle->Add(pOwnControls, wxSizerFlags().Expand().Border(wxLEFT));
    pTop->Add(pMiddle, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    pTop->Add(CreateLanguageRow(), wxSizerFlags().Expand().Border());
    SetSizer(pTop);

    (void)m_pList->InitList();
    // The entries are loaded before the list is bound to them and the rows are drawn.
    m_Entries.LoadFromScreen();
    m_pList->SetObjectList(&m_Entries.GetEntries());
    RefreshRows();
    // Undo starts last, so that the entries just loaded are the state it goes back to and the
    // loading itself is no step.
    m_Entries.StartUndo();
}

wxSizer* CScreenPropsEntryList::CreateListButtons()
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* pParent = m_pList->GetParent();
    for (size_t i = 0; i < kListButtons.size(); ++i) {
        const SListButton& button = kListButtons[i];
        // A button without a label gets an empty text and wxBU_EXACTFIT, which shrinks it to its
        // picture.
        auto* pButton = new wxButton(pParent, button.nId, button.pszLabel ? button.pszLabel : "", wxDefaultPosition,
                                     wxDefaultSize, button.pszLabel ? 0 : wxBU_EXACTFIT);
        pButton->SetBitmap(wxArtProvider::GetBitmapBundle(button.pszArt, wxART_BUTTON, wxSize(16, 16)));
        pButton->SetToolTip(m_pKind->GetParams().toolTips[i]);
        pRow->Add(pButton, wxSizerFlags().Border(wxRIGHT, 4));
    }
    return pRow;
}

// Pages that use ExchangeColumns must call this first, since that method uses the three controls
// without checking for null.
wxSizer* CScreenPropsEntryList::CreateColumnControls()
{
    auto* pGroup = new wxStaticBoxSizer(new wxStaticBox(this, ID_SETTINGS_FRAME, "Layout"), wxVERTICAL);
    wxWindow* pBox = pGroup->GetStaticBox();
    pGroup->Add(new wxStaticText(pBox, ID_COLUMNS_LABEL, "&Columns:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    m_pColumns = new CSpinEdit(pBox, ID_COLUMNS, ID_COLUMNS_SPIN, kMinColumns, kMaxColumns);
    pGroup->Add(m_pColumns, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 4));
    pGroup->Add(new wxStaticText(pBox, ID_DISTRIBUTE_LABEL, "Fill:"), wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    // wxRB_GROUP opens a new group, which the next radio button joins; the two must be created one
    // directly after the other to exclude each other.
    m_pDownColumns =
        new wxRadioButton(pBox, ID_DOWN_COLUMNS, "&Down the columns", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pAcrossRows = new wxRadioButton(pBox, ID_ACROSS_ROWS, "Across the ro&ws");
    pGroup->Add(m_pDownColumns, wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    pGroup->Add(m_pAcrossRows, wxSizerFlags().Border(wxALL, 4));
    return pGroup;
}

// The direction is 1 for across the rows; any other value loads as down the columns and is saved
// as 0. Saving 3 columns with the second button set gives nCols 3 and nDistribute 1.
bool CScreenPropsEntryList::ExchangeColumns(bool bSave, std::int32_t& nCols, std::int32_t& nDistribute)
{
    if (!bSave) {
        m_pColumns->SetValue(nCols);
        (nDistribute == 1 ? m_pAcrossRows : m_pDownColumns)->SetValue(true);
        return true;
    }
    int nValue = 0;
    // The field is checked before either value is written, so a refused number leaves both as they
    // were.
    if (!m_pColumns->GetValue(nValue, kMinColumns, kMaxColumns))
        return false;
    nCols = nValue;
    nDistribute = m_pAcrossRows->GetValue() ? 1 : 0;
    return true;
}

void CScreenPropsEntryList::ExchangeScreenControls(bool bSave)
{
    CScreenSettingsPage::ExchangeScreenControls(bSave);
    if (bSave) {
        m_Entries.SaveToScreen();
        return;
    }
    // A load can arrive before CreatePage has made the list; the entries are then left to
    // CreatePage, as RefreshRows needs the control.
    if (!m_pList)
        return;
    m_Entries.LoadFromScreen();
    RefreshRows();
}

bool CScreenPropsEntryList::IsCommandEnabled(int nCommand) const
{
    const int nSelected = m_pList ? static_cast<int>(m_pList->GetSelectedRows().size()) : 0;
    const int nRows = m_Entries.GetCount();
    // Without a list the index equals the row count, which counts as no row and so rules out both
    // moves.
    const int nFocused = m_pList ? m_pList->GetInsertIndex() : nRows;
    // Moving needs exactly one selected row and somewhere to go. With 4 rows, row 0 can only go
    // down and row 3 only up, since 3 is not below 4 - 1.
    const bool bOneOfMany = nSelected == 1 && nRows > 1 && nFocused < nRows;
    switch (nCommand) {
    case ID_LIST_UNDO:
        return m_Entries.CanUndo();
    case ID_LIST_REDO:
        return m_Entries.CanRedo();
    case ID_LIST_CUT:
    case ID_LIST_COPY:
    case ID_LIST_SELECT_NONE:
    case ID_LIST_REMOVE:
        return nSelected > 0;
    case ID_LIST_PASTE:
        // Paste depends on the clipboard text carrying the tag of this kind's own format, so
        // entries copied under another tag do not enable it.
        return ClipboardTextHasTag(GetClipboardFormat(m_pKind->GetParams().nFormat).pszName) != FALSE;
    case ID_LIST_SELECT_ALL:
        // This is false for an empty list too, since 0 is not below 0.
        return nSelected < nRows;
    case ID_LIST_ADD:
        return m_Entries.CanAdd();
    case ID_LIST_MOVE_UP:
        return bOneOfMany && nFocused > 0;
    case ID_LIST_MOVE_DOWN:
        return bOneOfMany && nFocused < nRows - 1;
    case ID_LIST_PROPERTIES:
        return nSelected == 1;
    default:
        return false;
    }
}

// The command is not checked against IsCommandEnabled here, so the methods called must cope with
// an unsuitable selection themselves, as Move does by returning unless one row is selected.
void CScreenPropsEntryList::RunCommand(int nCommand)
{
    switch (nCommand) {
    case ID_LIST_UNDO:
        UndoRedo(true);
        break;
    case ID_LIST_REDO:
        UndoRedo(false);
        break;
    case ID_LIST_CUT:
        // Copying comes first because it reads the selected rows, which Remove takes away.
        Copy();
        Remove();
        break;
    case ID_LIST_COPY:
        Copy();
        break;
    case ID_LIST_PASTE:
        Paste();
        break;
    case ID_LIST_SELECT_ALL:
        m_pList->SelectAll();
        break;
    case ID_LIST_SELECT_NONE:
        m_pList->DeselectAll();
        break;
    case ID_LIST_ADD:
        Add();
        break;
    case ID_LIST_REMOVE:
        Remove();
        break;
    case ID_LIST_MOVE_UP:
        Move(-1);
        break;
    case ID_LIST_MOVE_DOWN:
        Move(1);
        break;
    case ID_LIST_PROPERTIES:
        Edit();
        break;
    default:
        return;
    }
    // Needed for commands that do not rebuild the rows, such as Select All; an unknown command has
    // already returned.
    RefreshButtons();
}

// The menu is built afresh for each use, so its enabled items match the selection and clipboard of
// that moment.
std::unique_ptr<wxMenu> CScreenPropsEntryList::BuildContextMenu() const
{
    auto pMenu = std::make_unique<wxMenu>();
    for (const SMenuEntry& entry : kContextMenu) {
        if (entry.nCommand == 0) {
            pMenu->AppendSeparator();
            continue;
        }
        pMenu->Append(entry.nCommand, entry.pszText);
        pMenu->Enable(entry.nCommand, IsCommandEnabled(entry.nCommand));
    }
    return pMenu;
}

void CScreenPropsEntryList::Add()
{
    // The new entry stays outside the list while the dialog runs; on Cancel the unique_ptr simply
    // deletes it. Null means that no entry can be added.
    std::unique_ptr<CObject> pEntry = m_Entries.PrepareNewEntry();
    if (!pEntry)
        return;
    const bool bOK = RunEntryDialog(*pEntry);
    // Done before the result is looked at, so the language is restored after Cancel as well as
    // after OK.
    ReselectLanguage();
    if (!bOK)
        return;
    const int nRow = m_Entries.AddEntry(std::move(pEntry));
    if (nRow < 0)
        return;
    // The rows must be rebuilt before the new one can be selected. Clearing the old selection then
    // leaves it as the only selected row.
    StoreEntries();
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
}

void CScreenPropsEntryList::Edit()
{
    CObject* pEntry = m_pList->GetSelectedObject();
    // The entry is tested first so that BeginEdit is not started without one. Once it succeeds,
    // each way out must end in CancelEdit or CommitEdit.
    if (!pEntry || !m_Entries.BeginEdit())
        return;
    // The row number is kept because StoreEntries rebuilds the rows.
    const int nRow = m_pList->GetInsertIndex();
    if (!RunEntryDialog(*pEntry)) {
        m_Entries.CancelEdit();
        ReselectLanguage();
        return;
    }
    ReselectLanguage();
    m_Entries.CommitEdit();
    StoreEntries();
    m_pList->SelectAndFocusRow(nRow);
}

void CScreenPropsEntryList::Remove()
{
    const std::vector<int> rows = m_pList->GetSelectedRows();
    if (m_Entries.Remove(rows) == 0)
        return;
    StoreEntries();
    // Selects the row that moved up into the gap, or the last one. Removing row 4 of 5 rows,
    // counted from 0, leaves 4 entries, and min(4, 3) selects row 3. An emptied list gets no
    // selection.
    if (!rows.empty() && m_Entries.GetCount() > 0)
        m_pList->SelectAndFocusRow(std::min(rows.front(), m_Entries.GetCount() - 1));
    m_pList->SetFocus();
}

void CScreenPropsEntryList::Move(int nStep)
{
    const std::vector<int> rows = m_pList->GetSelectedRows();
    if (rows.size() != 1)
        return;
    // The result is the entry's new row, and a negative one means that nothing moved and nothing
    // needs storing.
    const int nRow = m_Entries.Move(rows.front(), nStep);
    if (nRow < 0)
        return;
    StoreEntries();
    m_pList->SelectAndFocusRow(nRow);
    m_pList->SetFocus();
}

// The store that follows writes the restored entries and the page's texts into the screen.
void CScreenPropsEntryList::UndoRedo(bool bUndo)
{
    // The list lets go of the entries before the step changes them, and is bound again even when
    // no step was made.
    m_pList->SetObjectList(nullptr);
    const bool bStepped = bUndo ? m_Entries.UndoStep() : m_Entries.RedoStep();
    m_pList->SetObjectList(&m_Entries.GetEntries());
    RefreshRows();
    if (bStepped)
        TransferDataFromWindow();
}

void CScreenPropsEntryList::Copy()
{
    // With nothing to copy the text is empty, and the clipboard keeps what it had.
    const CString strText = m_Entries.BuildCopyText(m_pList->GetSelectedRows());
    if (!strText.IsEmpty())
        (void)CopyTextToClipboard(strText);
}

void CScreenPropsEntryList::Paste()
{
    // Asked again here because a command can reach RunCommand without its menu item having been
    // enabled first.
    if (!IsCommandEnabled(ID_LIST_PASTE))
        return;
    // The insert position is read before the paste, while the rows still match the entries.
    const int nInsert = m_pList->GetInsertIndex();
    GetUserInterface().SetWaitCursor(true);
    const std::vector<int> rows = m_Entries.Paste(GetClipboardText(), nInsert);
    StoreEntries();
    for (int nRow : rows)
        m_pList->SelectAndFocusRow(nRow);
    // This pairs with the call above; a return added between them would leave the wait cursor on.
    GetUserInterface().SetWaitCursor(false);
}

void CScreenPropsEntryList::RefreshButtons()
{
    // FindWindow also looks inside the static box that holds the buttons, and a button not yet
    // created is passed over.
    for (const SListButton& button : kListButtons)
        if (wxWindow* pButton = FindWindow(button.nId))
            pButton->Enable(IsCommandEnabled(CommandOfButton(button.nId)));
}

// The screen follows each change at once, so a reload of the page (any activation) finds the list as shown.
void CScreenPropsEntryList::StoreEntries()
{
    m_Entries.SaveToScreen();
    RefreshRows();
}

void CScreenPropsEntryList::RefreshRows()
{
    // The rows come first, since both the kind's hook and the state of the buttons depend on them.
    m_pList->RefreshList();
    OnRowsRefreshed();
    RefreshButtons();
}

// The selector and the entries must agree on the language, so both are set from the document's
// current one.
void CScreenPropsEntryList::ReselectLanguage()
{
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    GetLanguageSelector()->SelectLanguageById(current.m_Primary, current.m_Secondary);
    m_Entries.SelectCurrentLanguage();
}

void CScreenPropsEntryList::OnButton(wxCommandEvent& event)
{
    RunCommand(CommandOfButton(event.GetId()));
}

void CScreenPropsEntryList::OnMenuCommand(wxCommandEvent& event)
{
    RunCommand(event.GetId());
}

void CScreenPropsEntryList::OnSelectionNotice(wxCommandEvent&)
{
    RefreshButtons();
}

void CScreenPropsEntryList::OnEditNotice(wxCommandEvent&)
{
    // Going through RunCommand instead of calling Edit directly also refreshes the buttons
    // afterwards.
    RunCommand(ID_LIST_PROPERTIES);
}

void CScreenPropsEntryList::OnListContextMenu(wxContextMenuEvent& event)
{
    const std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    // A menu opened from the keyboard has no mouse position and keeps the default one; otherwise
    // the screen coordinates are converted to those of the list.
    const wxPoint at =
        event.GetPosition() == wxDefaultPosition ? wxDefaultPosition : m_pList->ScreenToClient(event.GetPosition());
    // This call returns the chosen id instead of sending wxEVT_MENU, so the command has to be run
    // here. Closing the menu without a choice gives wxID_NONE.
    const int nChosen = m_pList->GetPopupMenuSelectionFromUser(*pMenu, at);
    if (nChosen != wxID_NONE)
        RunCommand(nChosen);
}
