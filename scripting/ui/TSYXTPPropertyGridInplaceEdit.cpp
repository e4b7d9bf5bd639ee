/*
 * Adds clipboard commands, an Insert menu and spell checking to the text field a property grid
 * opens for a row. Attach binds the handlers to the current field and Detach undoes them; in
 * between, keys and menu choices meet in RunCommand, while the field's own clipboard events go
 * straight to Copy, Cut and Paste. m_pField is null whenever no field is attached, and it can
 * become null while a dialog is open, so code that runs one tests it again afterwards. The spell
 * checker and the variable names are fetched on first use and then kept for the row's life.
 */
#include "scripting/ui/TSYXTPPropertyGridInplaceEdit.h"

#include "common/PathHelpers.h"
#include "common/SpellChecker.h"
#include "common/TextFunctions.h"
#include "common/ui/TextSpellCheck.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxMenuIds.h"
#include "platform/ui/wx/WxText.h"
#include "scripting/CodeEditorHost.h"
#include "shell/AppProfile.h"
#include "shell/Preferences.h"
#include "shell/SpellCheckerSetUp.h"

#include <wx/menu.h>
#include <wx/textctrl.h>

#include <vector>

namespace {

// The settings that bring up the Insert submenu. EDIT_INSERT_FILE_REFERENCE is not among them: it
// adds its item to a submenu that one of these has already called for.
constexpr unsigned kInsertMenuSettings = CTSYXTPPropertyGridInplaceEdit::EDIT_INSERT_VARIABLE |
    CTSYXTPPropertyGridInplaceEdit::EDIT_INSERT_FILE_PATH | CTSYXTPPropertyGridInplaceEdit::EDIT_INSERT_FOLDER_PATH;

CString GetBrowseFolder()
{
    // Both the file and the folder dialog start here, but only InsertFilePath writes the value
    // back.
    return GetAppProfile().GetProfileString(CTSYXTPPropertyGridInplaceEdit::kBrowseSection,
                                            CTSYXTPPropertyGridInplaceEdit::kBrowseFolderKey);
}

}  // namespace

CTSYXTPPropertyGridInplaceEdit::CTSYXTPPropertyGridInplaceEdit() = default;

CTSYXTPPropertyGridInplaceEdit::~CTSYXTPPropertyGridInplaceEdit()
{
    // A field destroyed earlier has already saved the spelling in OnFieldDestroyed and cleared
    // m_pField, so the settings are not saved a second time.
    if (m_pField)
        SaveSpelling();  // the row goes before its field: the field's end would not be heard
    Detach();
}

void CTSYXTPPropertyGridInplaceEdit::SetSpelling(CPreferences* pPrefs, const CDirectoryManager* pDirs)
{
    // Has to come before the first spelling command or context menu, because GetSpellChecker looks
    // at these pointers once and remembers the outcome.
    m_pSpellingPrefs = pPrefs;
    m_pDirs = pDirs;
}

void CTSYXTPPropertyGridInplaceEdit::EnableSetting(unsigned nSetting, bool bOn)
{
    // Changes just the given bits: with settings 5, switching off 1 leaves 4, and switching on 2
    // gives 7.
    m_nSettings = bOn ? (m_nSettings | nSetting) : (m_nSettings & ~nSetting);
}

// ---------------------------------------------------------------------------------------------------
// The field

// A field the grid let go of may live on until the next idle time: only the newest one is listened to.
void CTSYXTPPropertyGridInplaceEdit::Attach(wxTextCtrl* pField)
{
    // Also keeps a field that is attached twice from having each handler bound twice.
    Detach();
    m_pField = pField;
    if (!m_pField)
        return;
    m_pField->Bind(wxEVT_DESTROY, &CTSYXTPPropertyGridInplaceEdit::OnFieldDestroyed, this);
    m_pField->Bind(wxEVT_KEY_DOWN, &CTSYXTPPropertyGridInplaceEdit::OnKeyDown, this);
    m_pField->Bind(wxEVT_CONTEXT_MENU, &CTSYXTPPropertyGridInplaceEdit::OnContextMenu, this);
    m_pField->Bind(wxEVT_MENU, &CTSYXTPPropertyGridInplaceEdit::OnMenu, this);
    m_pField->Bind(wxEVT_TEXT_COPY, &CTSYXTPPropertyGridInplaceEdit::OnCopy, this);
    m_pField->Bind(wxEVT_TEXT_CUT, &CTSYXTPPropertyGridInplaceEdit::OnCut, this);
    m_pField->Bind(wxEVT_TEXT_PASTE, &CTSYXTPPropertyGridInplaceEdit::OnPaste, this);
}

void CTSYXTPPropertyGridInplaceEdit::Detach()
{
    if (!m_pField)
        return;
    // Unbind finds a binding by the same event type, method and object, so this list must match
    // the one in Attach. A handler left bound would still be called on this row after it is gone.
    m_pField->Unbind(wxEVT_DESTROY, &CTSYXTPPropertyGridInplaceEdit::OnFieldDestroyed, this);
    m_pField->Unbind(wxEVT_KEY_DOWN, &CTSYXTPPropertyGridInplaceEdit::OnKeyDown, this);
    m_pField->Unbind(wxEVT_CONTEXT_MENU, &CTSYXTPPropertyGridInplaceEdit::OnContextMenu, this);
    m_pField->Unbind(wxEVT_MENU, &CTSYXTPPropertyGridInplaceEdit::OnMenu, this);
    m_pField->Unbind(wxEVT_TEXT_COPY, &CTSYXTPPropertyGridInplaceEdit::OnCopy, this);
    m_pField->Unbind(wxEVT_TEXT_CUT, &CTSYXTPPropertyGridInplaceEdit::OnCut, this);
    m_pField->Unbind(wxEVT_TEXT_PASTE, &CTSYXTPPropertyGridInplaceEdit::OnPaste, this);
    m_pField = nullptr;
}

void CTSYXTPPropertyGridInplaceEdit::OnFieldDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    // Destroy events of child windows travel up to their parents, so one that is not about the
    // field itself is ignored.
    if (event.GetEventObject() != m_pField)
        return;
    SaveSpelling();
    Detach();
}

void CTSYXTPPropertyGridInplaceEdit::OnKeyDown(wxKeyEvent& event)
{
    // A skipped key goes on to the field. Ctrl+C is one: OnCtrlKey does not list it, so the
    // field's own copy runs and arrives in OnCopy.
    if (!event.ControlDown() || !OnCtrlKey(event.GetKeyCode()))
        event.Skip();
}

bool CTSYXTPPropertyGridInplaceEdit::OnCtrlKey(int nKeyCode)
{
    // Key-down events carry the upper-case letter whether or not Shift is held, so one case per
    // letter is enough.
    switch (nKeyCode) {
    case 'A':
        return RunCommand(ID_EDIT_SELECT_ALL);
    case 'B':
        // With the setting off this returns false without opening a dialog, and the key stays
        // available to the field.
        return IsSettingOn(EDIT_INSERT_VARIABLE) && RunCommand(ID_INSERT_VARIABLE);
    case 'D':
        return IsSettingOn(EDIT_INSERT_FOLDER_PATH) && RunCommand(ID_INSERT_FOLDER_PATH);
    case 'I':
        return IsSettingOn(EDIT_INSERT_FILE_PATH) && RunCommand(ID_INSERT_FILE_PATH);
    case 'V':
        return RunCommand(ID_EDIT_PASTE);
    case 'X':
        return RunCommand(ID_EDIT_CUT);
    default:
        return false;
    }
}

void CTSYXTPPropertyGridInplaceEdit::OnContextMenu(wxContextMenuEvent&)
{
    std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    // The field pops the menu up, so the chosen command arrives at the field and from there in
    // OnMenu. PopupMenu returns only after the menu closes, so the local pointer keeps it alive
    // long enough.
    if (m_pField)
        m_pField->PopupMenu(pMenu.get());
}

void CTSYXTPPropertyGridInplaceEdit::OnMenu(wxCommandEvent& event)
{
    // Every command of the menu has a number above 32767.
    if (!RunCommand(FromWxMenuId(event.GetId())))
        event.Skip();
}

void CTSYXTPPropertyGridInplaceEdit::OnCopy(wxClipboardTextEvent&)
{
    // The event is not skipped, here or in OnCut and OnPaste, which stops the field's own
    // clipboard action; otherwise a paste would insert the text twice.
    Copy();
}

void CTSYXTPPropertyGridInplaceEdit::OnCut(wxClipboardTextEvent&)
{
    Cut();
}

void CTSYXTPPropertyGridInplaceEdit::OnPaste(wxClipboardTextEvent&)
{
    Paste();
}

// ---------------------------------------------------------------------------------------------------
// The menu and its commands

bool CTSYXTPPropertyGridInplaceEdit::HasSelection() const
{
    // Expects an attached field, as do CanPaste and DeleteSelection; their callers test m_pField
    // first.
    long nFrom = 0;
    long nTo = 0;
    m_pField->GetSelection(&nFrom, &nTo);
    return nFrom != nTo;
}

bool CTSYXTPPropertyGridInplaceEdit::CanPaste() const
{
    CString strText;
    // Reads the clipboard itself, so Paste is greyed when there is no text to be had or the text
    // is empty.
    return m_pField->IsEditable() && GetUserInterface().GetClipboardText(strText) && !strText.IsEmpty();
}

std::unique_ptr<wxMenu> CTSYXTPPropertyGridInplaceEdit::BuildContextMenu()
{
    auto pMenu = std::make_unique<wxMenu>();
    if (!m_pField)
        return pMenu;
    const bool bEditable = m_pField->IsEditable();
    const bool bSelection = HasSelection();
    // The states are those at the moment the menu opens. The commands test the same conditions
    // again, because shortcuts reach them without a menu.
    struct {
        int nCommand;
        const char* pszLabel;
        bool bEnabled;
    } const items[] = {
        {ID_EDIT_UNDO, "&Undo", bEditable && m_pField->CanUndo()},
        {ID_EDIT_CUT, "Cu&t", bEditable && bSelection},
        {ID_EDIT_COPY, "&Copy", bSelection},
        {ID_EDIT_PASTE, "&Paste", CanPaste()},
        {ID_EDIT_DELETE, "&Delete", bEditable && bSelection},
        {ID_EDIT_SELECT_ALL, "Select &All", true},
    };
    for (const auto& item : items) {
        // A separator before these two gives three groups: Undo, then Cut to Delete, then Select
        // All.
        if (item.nCommand == ID_EDIT_CUT || item.nCommand == ID_EDIT_SELECT_ALL)
            pMenu->AppendSeparator();
        pMenu->Append(ToWxMenuId(item.nCommand), item.pszLabel);
        pMenu->Enable(ToWxMenuId(item.nCommand), item.bEnabled);
    }
    AppendInsertMenu(*pMenu);
    // The first menu opened with spelling on sets up the checker, since the item is offered only
    // if that succeeds.
    if (IsSpellingAvailable()) {
        pMenu->AppendSeparator();
        pMenu->Append(ToWxMenuId(ID_CHECK_SPELLING), "Check &Spelling...");
    }
    return pMenu;
}

void CTSYXTPPropertyGridInplaceEdit::AppendInsertMenu(wxMenu& menu) const
{
    if ((m_nSettings & kInsertMenuSettings) == 0)
        return;
    // AppendSubMenu below hands this menu over to its parent, which deletes it. The shortcuts in
    // the labels are acted on by OnCtrlKey.
    auto* pInsert = new wxMenu;
    struct {
        unsigned nSetting;
        int nCommand;
        const char* pszLabel;
    } const items[] = {
        {EDIT_INSERT_VARIABLE, ID_INSERT_VARIABLE, "Session &Variable...\tCtrl+B"},
        {EDIT_INSERT_FILE_PATH, ID_INSERT_FILE_PATH, "&File Path...\tCtrl+I"},
        {EDIT_INSERT_FOLDER_PATH, ID_INSERT_FOLDER_PATH, "F&older Path...\tCtrl+D"},
        {EDIT_INSERT_FILE_REFERENCE, ID_INSERT_FILE_REFERENCE, "File &Reference..."},
    };
    for (const auto& item : items)
        if (IsSettingOn(item.nSetting))
            pInsert->Append(ToWxMenuId(item.nCommand), item.pszLabel);
    menu.AppendSeparator();
    menu.AppendSubMenu(pInsert, "&Insert");
}

// True means the command was recognised, even if it had nothing to do: Ctrl+X without a selection
// is used up and not passed on to the field. False makes the callers skip the event.
bool CTSYXTPPropertyGridInplaceEdit::RunCommand(int nCommand)
{
    if (!m_pField)
        return false;
    switch (nCommand) {
    case ID_EDIT_UNDO:
        if (m_pField->IsEditable() && m_pField->CanUndo())
            m_pField->Undo();
        return true;
    case ID_EDIT_CUT:
        Cut();
        return true;
    case ID_EDIT_COPY:
        Copy();
        return true;
    case ID_EDIT_PASTE:
        Paste();
        return true;
    case ID_EDIT_DELETE:
        DeleteSelection();
        return true;
    case ID_EDIT_SELECT_ALL:
        m_pField->SelectAll();  // the field scrolls to the caret at the end by itself
        return true;
    case ID_INSERT_VARIABLE:
        InsertVariable();
        return true;
    case ID_INSERT_FILE_PATH:
        InsertFilePath();
        return true;
    case ID_INSERT_FOLDER_PATH:
        InsertFolderPath();
        return true;
    case ID_INSERT_FILE_REFERENCE:
        InsertFileReference();
        return true;
    case ID_CHECK_SPELLING:
        return CheckSpelling();
    default:
        return false;
    }
}

void CTSYXTPPropertyGridInplaceEdit::Copy()
{
    // Without a selection the clipboard keeps what it held. A read-only field can still be copied
    // from.
    if (m_pField && HasSelection())
        (void)GetUserInterface().SetClipboardText(FromWx(m_pField->GetStringSelection()));
}

void CTSYXTPPropertyGridInplaceEdit::Cut()
{
    if (!m_pField || !m_pField->IsEditable() || !HasSelection())
        return;
    // Has to precede the deletion, which takes away the selection that Copy reads.
    Copy();
    DeleteSelection();
}

void CTSYXTPPropertyGridInplaceEdit::Paste()
{
    CString strText;
    if (m_pField && m_pField->IsEditable() && GetUserInterface().GetClipboardText(strText))
        m_pField->WriteText(ToWx(strText));
}

void CTSYXTPPropertyGridInplaceEdit::DeleteSelection()
{
    long nFrom = 0;
    long nTo = 0;
    m_pField->GetSelection(&nFrom, &nTo);
    // The end position is exclusive: a selection from 2 to 5 removes three characters.
    if (m_pField->IsEditable() && nFrom != nTo)
        m_pField->Remove(nFrom, nTo);
}

// ---------------------------------------------------------------------------------------------------
// Inserts

CString CTSYXTPPropertyGridInplaceEdit::EscapedIfOn(const CString& strText) const
{
    // Needed where the field's text is the inside of a Lua string: there the \t in C:\temp would
    // be read as a tab. InsertVariable does not use it and inserts the name as chosen.
    return m_bEscape ? EscapeLuaString(strText) : strText;
}

template <typename TDialog>
void CTSYXTPPropertyGridInplaceEdit::InsertFromDialog(TDialog runDialog)
{
    if (!m_pField)
        return;
    // The selection is noted before the dialog runs, so the text goes where the user left off.
    // With 4 to 7 selected, a choice of 7 characters replaces those three and puts the caret at
    // 11; a cancelled dialog gets 4 to 7 selected again.
    long nFrom = 0;
    long nTo = 0;
    m_pField->GetSelection(&nFrom, &nTo);
    CString strText;
    const bool bChosen = runDialog(strText);
    // The dialog handles events while it is open, and one of them may have destroyed the field.
    if (!m_pField)
        return;  // the grid let the row go meanwhile
    if (bChosen) {
        m_pField->Replace(nFrom, nTo, ToWx(strText));
        // Measured on the converted text, because the field counts positions in wx characters,
        // which can differ from the length of the CString.
        nFrom = nTo = nFrom + static_cast<long>(ToWx(strText).length());
    }
    m_pField->SetFocus();
    m_pField->ShowPosition(nTo);  // before the selection: showing a position moves the caret there
    m_pField->SetSelection(nFrom, nTo);
}

void CTSYXTPPropertyGridInplaceEdit::InsertVariable()
{
    InsertFromDialog([this](CString& strText) {
        if (!m_pHost)
            return false;
        // A flag is used instead of testing for an empty list, so a host without variables is not
        // asked again on each insert.
        if (!m_bVariablesRead) {
            m_pHost->GetVariableNames(m_VariableNames);
            m_bVariablesRead = true;
        }
        return m_pHost->ChooseVariable(m_VariableNames, strText);
    });
}

void CTSYXTPPropertyGridInplaceEdit::InsertFilePath()
{
    InsertFromDialog([this](CString& strText) {
        SFileDialogRequest request;
        request.strFilter = "All Files (*.*)|*.*||";
        request.strInitialName = "*.*";
        request.strInitialFolder = GetBrowseFolder();
        request.bOverwritePrompt = false;
        std::vector<CString> paths;
        // Cancelling returns false before the profile is written, so the remembered folder stays
        // as it was.
        if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
            return false;
        // Keeps the trailing separator: for C:\data\a.txt the last separator is at 7, so the first
        // 8 characters, C:\data\, are stored. The stored folder is left unescaped, since it goes
        // back to a dialog; only the inserted text is escaped.
        const CString strFolder = paths.front().Left(FindLastPathSeparator(paths.front()) + 1);
        (void)GetAppProfile().WriteProfileString(kBrowseSection, kBrowseFolderKey, strFolder);
        strText = EscapedIfOn(paths.front());
        return true;
    });
}

void CTSYXTPPropertyGridInplaceEdit::InsertFolderPath()
{
    InsertFromDialog([this](CString& strText) {
        CString strFolder;
        // An empty folder counts as cancelled, so it cannot wipe out the selected text.
        if (!GetUserInterface().FolderDialog("Select Folder", GetBrowseFolder(), strFolder) || strFolder.IsEmpty())
            return false;
        strText = EscapedIfOn(strFolder);
        return true;
    });
}

void CTSYXTPPropertyGridInplaceEdit::InsertFileReference()
{
    InsertFromDialog([this](CString& strText) {
        CString strReference;
        if (!m_pHost || !m_pHost->ChooseFileReference(strReference))
            return false;
        strText = EscapedIfOn(strReference);
        return true;
    });
}

// ---------------------------------------------------------------------------------------------------
// Spelling

CSpellChecker* CTSYXTPPropertyGridInplaceEdit::GetSpellChecker()
{
    if (m_bSpellingSetUp)
        return m_pSpellChecker.get();
    // One attempt per row: after a failure, or with the setting or either pointer absent, later
    // calls return null without trying again.
    m_bSpellingSetUp = true;
    if (!IsSettingOn(EDIT_SPELLING) || !m_pSpellingPrefs || !m_pDirs)
        return nullptr;
    auto pChecker = std::make_unique<CSpellChecker>();
    // Only a checker that was set up successfully is kept, so a non-null m_pSpellChecker is ready
    // for use.
    if (CSpellCheckerSetUp::SetUp(*pChecker, *m_pSpellingPrefs, *m_pDirs))
        m_pSpellChecker = std::move(pChecker);
    return m_pSpellChecker.get();
}

void CTSYXTPPropertyGridInplaceEdit::SaveSpelling()
{
    // Nothing is written for a row whose spelling was never set up.
    if (m_pSpellChecker && m_pSpellingPrefs)
        (void)CSpellCheckerSetUp::SaveSettings(*m_pSpellChecker, *m_pSpellingPrefs);
}

bool CTSYXTPPropertyGridInplaceEdit::IsSpellingAvailable()
{
    // The setting is tested on each call as well, because a checker made earlier stays after the
    // setting is switched off.
    return IsSettingOn(EDIT_SPELLING) && GetSpellChecker();
}

bool CTSYXTPPropertyGridInplaceEdit::CheckSpelling()
{
    CSpellChecker* pChecker = IsSettingOn(EDIT_SPELLING) ? GetSpellChecker() : nullptr;
    // Returning false reports the command as not handled, so OnMenu skips the event.
    if (!pChecker || !m_pField)
        return false;
    (void)m_pSpellingPrefs->Load();  // the list as saved now: a dictionary added since then opens too
    (void)CSpellCheckerSetUp::OpenMainDictionaries(*pChecker, m_pSpellingPrefs, *m_pDirs, true);
    if (CTextSpellCheck::CheckField(*m_pField, *pChecker)) {
        CString strCaption;
        strCaption.Format("Tessaly %s", "8.0");
        GetUserInterface().MessageBox(kSpellingDone, strCaption, MB_OK | MB_ICONINFORMATION);
    }
    // Tested again because the field may have gone during the check or while the message was open.
    if (m_pField) {
        m_pField->SetFocus();
        m_pField->SetInsertionPoint(0);
        m_pField->ShowPosition(0);
    }
    // The command counts as handled even if CheckField returned false and no closing message was
    // shown.
    return true;
}
