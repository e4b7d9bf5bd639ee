/*
 * Edits the project's language list in place and keeps an undo history of it. Buttons and keys
 * meet in RunCommand, which runs the page's own commands or hands the rest to the list control,
 * then brings the buttons up to date. An addition, a removal and a new default each end in a
 * CheckPoint, taken after the list has changed. Serialize and DeleteContents are the overrides
 * that store and empty that list.
 */
#include "screens/ui/LanguageManager.h"

#include "common/ListCommands.h"
#include "common/ShellFunctions.h"
#include "common/ui/ProgramPictureLoader.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/ObList.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/ShellExecute.h"
#include "project/TSYLanguageMap.h"
#include "project/TSYLanguageMapManager.h"
#include "project/ui/LanguagesListCtrl.h"
#include "screens/LanguageListRules.h"
#include "screens/ui/LanguageAddDlg.h"
#include "shell/ProgramPictures.h"
#include "shell/TSYHelpTopicDisplayer.h"

#include <wx/button.h>
#include <wx/sizer.h>

namespace {

constexpr int kUndoLevels = 25;
constexpr int kUndoGrowBytes = 32768;
constexpr const char* kFilter = "XML files (*.xml)|*.xml|All files (*.*)|*.*||";
constexpr const char* kNoOwnMessages = "Only a language with a message file of its own can be the default language.";
constexpr const char* kCantRemoveDefault = "You cannot remove the default language. You must set a different language "
                                           "as the default before you remove the selected one.";

}  // namespace

CLanguageManager::CLanguageManager(wxWindow* pBook, CObList& languages, const CTSYLanguageMapManager& known)
    : CVLResizePropPage(pBook, "Languages"),
      CUndo(kUndoLevels, kUndoGrowBytes),
      m_Languages(languages),
      m_Known(known)
{
    // Comes first: the lines below use m_pList, and UpdateButtons looks up the buttons made here.
    CreateControls();
    m_pList->AddColumn("Language", 78);
    m_pList->AddColumn("Default", 53);
    m_pList->AddColumn("Language File", 312);
    m_pList->SetProfileSection("LangMgr");
    m_pList->SetObjectList(&m_Languages);
    (void)m_pList->InitList();
    m_pList->UseListCommands(*this, nullptr);
    // The keys are caught on the list control, since the window with the focus receives them, not
    // the page.
    m_pList->Bind(wxEVT_KEY_DOWN, &CLanguageManager::OnKey, this);
    Bind(EVT_MANAGERLIST_SELCHANGED, [this](wxCommandEvent&) { UpdateButtons(); });
    UpdateButtons();
    // The history starts from the list as the page received it, so the first edit has a state to
    // go back to.
    ClearUndo();
    CheckPoint();
}

void CLanguageManager::CreateControls()
{
    m_pList = new CLanguagesListCtrl(this, ID_LIST);
    auto* pButtons = new wxBoxSizer(wxHORIZONTAL);
    struct SButton {
        int nId;
        const char* pszLabel;
        int nIconId;
        const char* pszTip;
        int nCommand;
    };
    // Command 0 marks Browse, which has no command id: its click calls BrowseLanguageModule
    // directly, while the other three go through RunCommand.
    const SButton buttons[] = {
        {ID_ADD_BUTTON, "&Add...", ICON_ADD, "Add support for a new language", ID_LIST_ADD},
        {ID_REMOVE_BUTTON, "&Remove", ICON_REMOVE, "Remove selected language", ID_LIST_REMOVE},
        {ID_DEFAULT_BUTTON, "Make &Default", ICON_MAKE_DEFAULT, "Make selected language the default language",
         ID_MAKE_DEFAULT},
        {ID_BROWSE_BUTTON, "&Browse...", ICON_BROWSE, "Browse for a language module", 0},
    };
    for (const SButton& button : buttons) {
        auto* pButton = new wxButton(this, button.nId, button.pszLabel);
        pButton->SetBitmap(CProgramPictureLoader::LoadIconPicture(button.nIconId));
        pButton->SetToolTip(button.pszTip);
        // Copied for the handler to capture by value: button refers to a local table that is gone
        // by the time of a click.
        const int nCommand = button.nCommand;
        pButton->Bind(wxEVT_BUTTON, [this, nCommand](wxCommandEvent&) {
            if (nCommand == 0)
                BrowseLanguageModule();
            else
                RunCommand(nCommand);
        });
        pButtons->Add(pButton, wxSizerFlags().Border(wxRIGHT, 4));
    }
    pButtons->AddStretchSpacer();
    auto* pWeb = new wxButton(this, ID_WEB_BUTTON, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    pWeb->SetBitmap(CProgramPictureLoader::LoadIconPicture(ICON_WEB));
    pWeb->SetToolTip("Get more language modules on the Web");
    pWeb->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenLanguageModulesPage(); });
    pButtons->Add(pWeb);
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(m_pList, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(pButtons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

void CLanguageManager::OpenLanguageModulesPage()
{
    const INT_PTR nResult = ShellExecute("open", kLanguageModulesPage);
    // ShellExecute reports success with a value above 32. A result of 2, for example, puts "Error
    // # 2" in the text, followed by the description of that failure.
    if (nResult <= 32) {
        CString strText;
        strText.Format(kWebFailedFormat, static_cast<int>(nResult));
        strText += "\n\n" + DescribeOpenFailure(kLanguageModulesPage, static_cast<int>(nResult));
        GetUserInterface().MessageBox(strText, "Error Opening Web Page", MB_OK | MB_ICONWARNING);
    }
}

// Serves both directions, as the archive is storing or loading. An MFC object list appends what it
// loads, so the old contents have to be removed first with DeleteContents.
void CLanguageManager::Serialize(CArchive& ar)
{
    m_Languages.Serialize(ar);
}

void CLanguageManager::DeleteContents()
{
    // The list owns its languages, so each is deleted as it is taken off; emptying the list alone
    // would leak them.
    while (!m_Languages.IsEmpty())
        delete m_Languages.RemoveHead();
}

bool CLanguageManager::IsCommandEnabled(int nCommand) const
{
    const std::vector<int> selected = m_pList->GetSelectedRows();
    switch (nCommand) {
    case ID_LIST_REMOVE:
    case ID_LIST_SELECT_NONE:
        return !selected.empty();
    case ID_MAKE_DEFAULT: {
        // A null selection, or an object of another class, fails the cast and leaves the command
        // disabled.
        const auto* pLanguage = dynamic_cast<const CTSYLanguageMap*>(m_pList->GetSelectedObject());
        return pLanguage && CLanguageListRules::CanMakeDefault(*pLanguage);
    }
    case ID_LIST_UNDO:
        return CanUndo();
    case ID_LIST_REDO:
        return CanRedo();
    case ID_LIST_SELECT_ALL:
        // With 3 rows and 2 selected there is still something to select; with all 3 selected, or
        // no rows, the command is disabled.
        return static_cast<int>(selected.size()) < m_pList->GetRowCount();
    default:
        // Adding needs no selection and is always possible; ids not named above count as disabled.
        return nCommand == ID_LIST_ADD;
    }
}

// Add, remove and make default run without asking IsCommandEnabled, because they do their own
// checks and can explain a refusal in a message box. The other commands are dropped silently when
// disabled.
void CLanguageManager::RunCommand(int nCommand)
{
    switch (nCommand) {
    case ID_LIST_ADD:
        AddLanguage();
        break;
    case ID_LIST_REMOVE:
        RemoveLanguages();
        break;
    case ID_MAKE_DEFAULT:
        MakeDefault();
        break;
    default:
        if (IsCommandEnabled(nCommand))
            m_pList->RunListCommand(nCommand);
        break;
    }
    UpdateButtons();
}

void CLanguageManager::UpdateButtons()
{
    // Found by id among the page's children and used without a null test, so CreateControls must
    // have run.
    FindWindow(ID_REMOVE_BUTTON)->Enable(IsCommandEnabled(ID_LIST_REMOVE));
    FindWindow(ID_DEFAULT_BUTTON)->Enable(IsCommandEnabled(ID_MAKE_DEFAULT));
}

// Follows an addition and takes the last row for the new language. The refresh has to precede the
// row count: after a fourth language is added the count is 4 and row 3 gets the selection.
void CLanguageManager::ShowNewRow()
{
    m_pList->RefreshList();
    m_pList->DeselectAll();
    m_pList->SelectAndFocusRow(m_pList->GetRowCount() - 1);
    UpdateButtons();
    CheckPoint();
}

void CLanguageManager::AddLanguage()
{
    CLanguageAddDlg dialog(this, m_Known.m_Languages, m_Languages);
    if (dialog.ShowModal() != wxID_OK || !dialog.m_pChosen)
        return;
    auto* pLanguage = new CTSYLanguageMap;
    // The project's list gets a copy of its own, since DeleteContents deletes whatever is in that
    // list and the chosen object is not the page's to delete.
    CTSYLanguageMap::CopyLanguage(dialog.m_pChosen, pLanguage);
    m_Languages.AddTail(pLanguage);
    ShowNewRow();
}

void CLanguageManager::BrowseLanguageModule()
{
    SFileDialogRequest request;
    request.strFilter = kFilter;
    request.strDefaultExt = "xml";
    request.strInitialName = "*.xml";
    std::vector<CString> paths;
    if (GetUserInterface().FileDialog(request, paths) && !paths.empty())
        AddMessageFile(paths.front());
}

void CLanguageManager::AddMessageFile(const CString& strPath)
{
    CString strError;
    CString strCaption;
    if (!CLanguageListRules::AddFromMessageFile(strPath, m_Languages, strError, strCaption)) {
        GetUserInterface().MessageBox(strError, strCaption, MB_OK | MB_ICONWARNING);
        return;
    }
    ShowNewRow();
}

void CLanguageManager::RemoveLanguages()
{
    // All or nothing: with rows 1 to 3 selected and the default in row 2, the message appears and
    // none of them is removed.
    for (int nRow : m_pList->GetSelectedRows())
        if (const auto* pLanguage = dynamic_cast<const CTSYLanguageMap*>(m_pList->GetObjectAt(nRow));
            pLanguage && pLanguage->m_Default) {
            GetUserInterface().MessageBox(kCantRemoveDefault, "Cannot Remove Item", MB_OK | MB_ICONWARNING);
            return;
        }
    // Without a deletion there is no checkpoint, which would add an undo step that changes
    // nothing.
    if (m_pList->DeleteSelected() > 0)
        CheckPoint();
    m_pList->SetFocus();
}

void CLanguageManager::MakeDefault()
{
    auto* pLanguage = dynamic_cast<CTSYLanguageMap*>(m_pList->GetSelectedObject());
    // Choosing the present default again changes nothing and leaves no undo step.
    if (!pLanguage || pLanguage->m_Default)
        return;
    if (pLanguage->m_MsgFile.IsEmpty()) {
        GetUserInterface().MessageBox(kNoOwnMessages, "Cannot Make Default", MB_OK | MB_ICONWARNING);
        return;
    }
    CLanguageListRules::MakeDefault(m_Languages, *pLanguage);
    CheckPoint();
    m_pList->RefreshList();
}

// False keeps the page active, so the user has to correct the list before leaving; the focus goes
// back to it for that.
bool CLanguageManager::OnKillActive()
{
    const CString strError = CLanguageListRules::GetLeaveError(m_Languages);
    if (strError.IsEmpty())
        return true;
    GetUserInterface().MessageBox(strError, "Data Validation Error", MB_OK | MB_ICONWARNING);
    m_pList->SetFocus();
    return false;
}

void CLanguageManager::OnKey(wxKeyEvent& event)
{
    // Key-down events give letters as capitals, so 'D' matches without Shift. The modifiers must
    // be Ctrl alone: Ctrl+Shift+D goes on to the list's own key table. Keys that match neither are
    // skipped, so that the control still gets its arrows and the like.
    if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'D')
        RunCommand(ID_MAKE_DEFAULT);
    else if (const int nCommand = CManagerListCtrl::GetListCommandForKey(event.GetKeyCode(), event.GetModifiers()))
        RunCommand(nCommand);
    else
        event.Skip();
}

void CLanguageManager::SetHelpTopic(CTSYHelpTopicDisplayer* pHelp, const char* pszTopic)
{
    // Only the pointers are kept, so the displayer and the topic text must outlive their use by
    // OnHelp.
    m_pHelp = pHelp;
    m_pszHelpTopic = pszTopic;
}

void CLanguageManager::OnHelp()
{
    if (m_pHelp)
        (void)m_pHelp->DisplayTopic(m_pszHelpTopic);
}
