/*
 * Gives a text control a context menu whose edit commands, like the copy, cut and paste events,
 * end in one set of clipboard methods. Each opening builds a fresh menu from the feature bits, the
 * selection and the text. The chosen item returns as a menu event to OnCommand, which tests an
 * extra's feature bit again before running it. The insert commands open a dialog and hand the
 * chosen text to InsertText. The spell checker is made at the first check and kept, and a failed
 * set-up is remembered too. The global document pointer may be null, so its users test it first.
 */
#include "files/ui/TSYEdit.h"

#include "common/PathHelpers.h"
#include "common/SpellChecker.h"
#include "common/ui/PathCompleter.h"
#include "common/ui/ShellFolderDialog.h"
#include "common/ui/TextSpellCheck.h"
#include "common/ui/VarListDlg.h"
#include "document/DesignDoc.h"
#include "files/ui/InsertFileReferenceDlg.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "shell/AppProfile.h"
#include "shell/DirectoryManager.h"

#include <wx/menu.h>

namespace {

// Both browse dialogs start in the folder stored under this key, but only InsertFilePath writes
// it.
constexpr const char* kBrowseSection = "Prefs";
constexpr const char* kBrowseFolderKey = "LastVLBrowseFolder";
// AppendExtras tests this mask (0x0F) first, so that an owner who switched off all four inserts
// gets no empty submenu.
constexpr unsigned kInsertFeatures =
    TSYEDIT_INSERT_VARIABLE | TSYEDIT_INSERT_FILE_PATH | TSYEDIT_INSERT_FOLDER_PATH | TSYEDIT_INSERT_FILE_REFERENCE;

}  // namespace

CTSYEdit::CTSYEdit(wxWindow* pParent, wxWindowID nId, const wxString& strValue, long nStyle)
    : wxTextCtrl(pParent, nId, strValue, wxDefaultPosition, wxDefaultSize, nStyle)
{
    Bind(wxEVT_CONTEXT_MENU, &CTSYEdit::OnContextMenu, this);
    // Bound without an id, so every menu event that reaches the control arrives here. OnCommand
    // must therefore skip the ids it does not know.
    Bind(wxEVT_MENU, &CTSYEdit::OnCommand, this);
    // The toolkit's own clipboard is bypassed: every copy and paste, by key or menu, goes through the
    // user interface.
    Bind(wxEVT_TEXT_COPY, &CTSYEdit::OnClipboardCopy, this);
    Bind(wxEVT_TEXT_CUT, &CTSYEdit::OnClipboardCut, this);
    Bind(wxEVT_TEXT_PASTE, &CTSYEdit::OnClipboardPaste, this);
}

// Defined here because the unique_ptr needs the complete CSpellChecker to delete it, and the
// header only declares that class.
CTSYEdit::~CTSYEdit() = default;

// Bits not named keep their state: from 0x1F, switching off 0x10 leaves 0x0F.
void CTSYEdit::EnableFeatures(unsigned nFeatures, bool bOn)
{
    m_nFeatures = bOn ? (m_nFeatures | nFeatures) : (m_nFeatures & ~nFeatures);
}

// AutoComplete takes ownership of the completer, so m_pCompleter is a borrowed pointer and is not
// deleted here; a null one turns completion off. Each call starts a new completer without the
// strings added to the last one, so AddAutoCompleteStrings has to come afterwards.
void CTSYEdit::SetPathCompletion(int nCompletion)
{
    m_nCompletion = nCompletion;
    m_pCompleter =
        nCompletion == TSYEDIT_COMPLETE_NONE ? nullptr : new CPathCompleter(nCompletion == TSYEDIT_COMPLETE_FOLDERS);
    if (!AutoComplete(m_pCompleter))
        m_pCompleter = nullptr;  // not offered by this kind of edit; the toolkit disposed of it
}

void CTSYEdit::AddAutoCompleteStrings(const CStringList& strings)
{
    // Null when completion is off and also when AutoComplete refused the completer.
    if (!m_pCompleter)
        return;
    for (POSITION pos = strings.GetHeadPosition(); pos;)
        m_pCompleter->AddCandidate(ToWx(strings.GetNext(pos)));
}

bool CTSYEdit::HasSelection() const
{
    long nFrom = 0;
    long nTo = 0;
    GetSelection(&nFrom, &nTo);
    return nFrom != nTo;
}

// Fetches the clipboard text just to learn whether there is some; the text itself is dropped.
bool CTSYEdit::CanPasteText() const
{
    CString strText;
    return IsEditable() && GetUserInterface().GetClipboardText(strText);
}

std::unique_ptr<wxMenu> CTSYEdit::BuildContextMenu()
{
    auto pMenu = std::make_unique<wxMenu>();
    pMenu->Append(ID_EDIT_UNDO, "&Undo");
    pMenu->AppendSeparator();
    pMenu->Append(ID_EDIT_CUT, "Cu&t");
    pMenu->Append(ID_EDIT_COPY, "&Copy");
    pMenu->Append(ID_EDIT_PASTE, "&Paste");
    pMenu->Append(ID_EDIT_DELETE, "&Delete");
    pMenu->AppendSeparator();
    pMenu->Append(ID_EDIT_SELECT_ALL, "Select &All");
    const bool bEditable = IsEditable();
    const bool bSelection = HasSelection();
    // The states are fixed at this moment, which is why the menu is rebuilt for each opening. Copy
    // needs just a selection, so a read-only field can still be copied from.
    pMenu->Enable(ID_EDIT_UNDO, bEditable && CanUndo());
    pMenu->Enable(ID_EDIT_CUT, bEditable && bSelection);
    pMenu->Enable(ID_EDIT_COPY, bSelection);
    pMenu->Enable(ID_EDIT_PASTE, CanPasteText());
    pMenu->Enable(ID_EDIT_DELETE, bEditable && bSelection);
    pMenu->Enable(ID_EDIT_SELECT_ALL, !IsEmpty());
    AppendExtras(*pMenu);
    return pMenu;
}

void CTSYEdit::AppendExtras(wxMenu& menu)
{
    const bool bEditable = IsEditable();
    if (m_nFeatures & kInsertFeatures) {
        // The submenu belongs to the menu once AppendSubMenu has taken it.
        auto* pInsert = new wxMenu;
        struct {
            unsigned nFeature;
            int nId;
            const char* pszLabel;
        } const items[] = {
            {TSYEDIT_INSERT_VARIABLE, ID_INSERT_VARIABLE, "Insert Session &Variable..."},
            {TSYEDIT_INSERT_FILE_PATH, ID_INSERT_FILE_PATH, "Insert &File Path..."},
            {TSYEDIT_INSERT_FOLDER_PATH, ID_INSERT_FOLDER_PATH, "Insert F&older Path..."},
            {TSYEDIT_INSERT_FILE_REFERENCE, ID_INSERT_FILE_REFERENCE, "Insert File &Reference..."},
        };
        for (const auto& item : items) {
            if (!IsFeatureEnabled(item.nFeature))
                continue;
            // The extras' numbers pass through MenuId here and in OnCommand's case labels; the two
            // must agree or the item does nothing.
            pInsert->Append(MenuId(item.nId), item.pszLabel);
            pInsert->Enable(MenuId(item.nId), bEditable);
        }
        menu.AppendSeparator();
        menu.AppendSubMenu(pInsert, "&Insert");
    }
    if (IsFeatureEnabled(TSYEDIT_SPELL_CHECK)) {
        menu.AppendSeparator();
        menu.Append(MenuId(ID_SPELL_CHECK), "Check &Spelling...");
        // m_bSpellingUnavailable is never cleared, so after one failed set-up the item stays grey
        // for the life of this control.
        menu.Enable(MenuId(ID_SPELL_CHECK), bEditable && !IsEmpty() && !m_bSpellingUnavailable);
    }
}

void CTSYEdit::OnContextMenu(wxContextMenuEvent&)
{
    std::unique_ptr<wxMenu> pMenu = BuildContextMenu();
    // PopupMenu returns after the menu has closed, so the menu can be freed at the end of this
    // method.
    PopupMenu(pMenu.get());
}

void CTSYEdit::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_EDIT_UNDO:
        if (CanUndo())
            Undo();
        break;
    // Cut and paste test for an editable field themselves, since the keys reach them without
    // passing a greyed menu item.
    case ID_EDIT_CUT:
        CutToClipboard();
        break;
    case ID_EDIT_COPY:
        CopyToClipboard();
        break;
    case ID_EDIT_PASTE:
        PasteFromClipboard();
        break;
    case ID_EDIT_DELETE:
        DeleteSelection();
        break;
    case ID_EDIT_SELECT_ALL:
        SelectAll();
        break;
    case MenuId(ID_INSERT_VARIABLE):
        if (IsFeatureEnabled(TSYEDIT_INSERT_VARIABLE))
            InsertVariable();
        break;
    case MenuId(ID_INSERT_FILE_PATH):
        if (IsFeatureEnabled(TSYEDIT_INSERT_FILE_PATH))
            InsertFilePath();
        break;
    case MenuId(ID_INSERT_FOLDER_PATH):
        if (IsFeatureEnabled(TSYEDIT_INSERT_FOLDER_PATH))
            InsertFolderPath();
        break;
    case MenuId(ID_SPELL_CHECK):
        if (IsFeatureEnabled(TSYEDIT_SPELL_CHECK))
            CheckSpelling();
        break;
    case MenuId(ID_INSERT_FILE_REFERENCE):
        if (IsFeatureEnabled(TSYEDIT_INSERT_FILE_REFERENCE))
            InsertFileReference();
        break;
    default:
        // Lets a command that is not ours travel on to other handlers, such as the parent's.
        event.Skip();
        break;
    }
}

void CTSYEdit::CopyToClipboard()
{
    if (HasSelection())
        (void)GetUserInterface().SetClipboardText(FromWx(GetStringSelection()));
}

void CTSYEdit::CutToClipboard()
{
    if (!IsEditable() || !HasSelection())
        return;
    // The copy has to come first, because it reads the selection that the next call removes.
    CopyToClipboard();
    DeleteSelection();
}

void CTSYEdit::PasteFromClipboard()
{
    CString strText;
    if (IsEditable() && GetUserInterface().GetClipboardText(strText))
        WriteText(ToWx(strText));
}

void CTSYEdit::DeleteSelection()
{
    long nFrom = 0;
    long nTo = 0;
    GetSelection(&nFrom, &nTo);
    if (IsEditable() && nFrom != nTo)
        Remove(nFrom, nTo);
}

void CTSYEdit::OnClipboardCopy(wxClipboardTextEvent&)
{
    CopyToClipboard();
}

void CTSYEdit::OnClipboardCut(wxClipboardTextEvent&)
{
    CutToClipboard();
}

// The event is not skipped, which ends it here. With a Skip the toolkit would paste as well and
// the text would go in twice.
void CTSYEdit::OnClipboardPaste(wxClipboardTextEvent&)
{
    PasteFromClipboard();
}

void CTSYEdit::InsertText(const CString& strText)
{
    WriteText(ToWx(strText));  // replaces the selection
    SetFocus();
}

void CTSYEdit::InsertVariable()
{
    // Without a document the dialog still opens, with an empty list.
    CStringList names;
    if (g_pDesignDoc)
        g_pDesignDoc->GetSessionVariableNames(names);
    CVarListDlg dlg(this, "Insert Variable");
    dlg.SetNames(names);
    if (dlg.DoModal() == IDOK)
        InsertText(dlg.GetChosenName());
}

void CTSYEdit::InsertFilePath()
{
    SFileDialogRequest request;
    request.strFilter = "All Files (*.*)|*.*||";
    request.strInitialName = "*.*";
    request.strInitialFolder = GetAppProfile().GetProfileString(kBrowseSection, kBrowseFolderKey);
    std::vector<CString> paths;
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return;
    InsertText(paths.front());
    // The + 1 keeps the separator: in C:\docs\a.txt it stands at index 7, so Left(8) stores
    // C:\docs\.
    const CString strFolder = paths.front().Left(FindLastPathSeparator(paths.front()) + 1);
    (void)GetAppProfile().WriteProfileString(kBrowseSection, kBrowseFolderKey, strFolder);
}

void CTSYEdit::InsertFolderPath()
{
    CShellFolderDialog dlg("Select Folder", GetAppProfile().GetProfileString(kBrowseSection, kBrowseFolderKey), this);
    if (dlg.DoModal() == IDOK)
        InsertText(dlg.GetFolderPath());
}

void CTSYEdit::InsertFileReference()
{
    if (!g_pDesignDoc)
        return;
    CInsertFileReferenceDlg dlg(this, *g_pDesignDoc);
    if (dlg.DoModal() == IDOK)
        InsertText(dlg.GetChosenReference());
}

// Sets the checker up on first use and remembers either outcome, so the dictionaries are not tried
// again after a failure. The member is filled only after SetUp succeeded, so a non-null pointer
// means a usable checker.
CSpellChecker* CTSYEdit::GetSpellChecker()
{
    if (m_pSpellChecker || m_bSpellingUnavailable)
        return m_pSpellChecker.get();
    auto pChecker = std::make_unique<CSpellChecker>();
    // With no document open, the directories come from the shared manager and no preferences are
    // passed.
    const CDirectoryManager& dirs = g_pDesignDoc ? g_pDesignDoc->GetDirectories() : CDirectoryManager::Get();
    if (!CTextSpellCheck::SetUp(*pChecker, g_pDesignDoc ? &g_pDesignDoc->m_Preferences : nullptr, dirs)) {
        m_bSpellingUnavailable = true;
        return nullptr;
    }
    m_pSpellChecker = std::move(pChecker);
    return m_pSpellChecker.get();
}

// False means that no dictionary could be opened. A read-only field and a check the author broke
// off both count as true, the latter without the closing message.
bool CTSYEdit::CheckSpelling()
{
    if (!IsEditable())
        return true;
    CSpellChecker* pChecker = GetSpellChecker();
    if (!pChecker) {
        GetUserInterface().MessageBox("No spelling dictionary could be opened.", "Spelling", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!CTextSpellCheck::CheckField(*this, *pChecker))
        return true;  // the author stopped
    GetUserInterface().MessageBox("The spelling check is complete.", "Spelling", MB_OK | MB_ICONINFORMATION);
    return true;
}
