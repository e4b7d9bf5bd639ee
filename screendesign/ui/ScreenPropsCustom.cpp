/*
 * Runs the page around one CScreenEditorWnd canvas, with a choice list that mirrors the canvas
 * selection. User actions go from the tool row to the editor, and the editor answers with
 * EVT_SCREEN_CTRL_SELECTED, from which the list and the Properties button are brought up to date.
 * The document's m_CurrentLanguage is the shared state: it is copied into the screen's language
 * manager and into the selector whenever the page is activated. The editor must exist before the
 * control list is filled, because the names come from it.
 */
#include "screendesign/ui/ScreenPropsCustom.h"

#include "common/ui/ProgramPictureLoader.h"
#include "document/DesignDoc.h"
#include "document/ui/LanguageSelectorComboBox.h"
#include "screendesign/ScreenEditorCommands.h"
#include "screendesign/ui/ScreenEditorWnd.h"
#include "screens/TSYCtrlBase.h"
#include "screens/TSYScreenCustom.h"

#include "platform/ui/wx/WxCommandIds.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr int kControlListWidth = 220;

}  // namespace

CScreenPropsCustom::CScreenPropsCustom(wxWindow* pBook, CDesignDoc& doc, CTSYScreenCustom& screen)
    : CVLResizePropPage(pBook, "Custom"),
      m_Doc(doc),
      m_Screen(screen)
{
    SetId(IDD);
    const CTSYLanguageMap& current = doc.m_CurrentLanguage;
    // The screen gets the project's language before CreateControls builds the editor on it.
    screen.GetLanguageManager().SelectLanguage(current.m_Primary, current.m_Secondary);
    CreateControls();
    FillControlList();
    Bind(wxEVT_BUTTON, &CScreenPropsCustom::OnInsert, this, ID_INSERT);
    Bind(wxEVT_BUTTON, &CScreenPropsCustom::OnProperties, this, ID_PROPERTIES);
    Bind(wxEVT_BUTTON, &CScreenPropsCustom::OnRemove, this, ID_REMOVE);
    Bind(wxEVT_CHOICE, &CScreenPropsCustom::OnControlChosen, this, ID_CONTROL_LIST);
    // The insert commands are a range of their own, translated with ToWxId here and back with
    // FromWxId in OnInsertType; both ends must use the same translation.
    Bind(wxEVT_MENU, &CScreenPropsCustom::OnInsertType, this, ToWxId(kFirstInsertCommand), ToWxId(kLastInsertCommand));
    Bind(EVT_SCREEN_CTRL_SELECTED, &CScreenPropsCustom::OnSelectionNotice, this);
    Bind(WM_SCREENEDIT_RESELECT_LANGUAGE, &CScreenPropsCustom::OnReselectLanguage, this);
    Bind(WM_LANGSEL_CHANGED, &CScreenPropsCustom::OnLanguageChanged, this);
    Bind(WM_LANGSEL_DROPDOWN, &CScreenPropsCustom::OnLanguageDropDown, this);
    Bind(wxEVT_HELP, &CScreenPropsCustom::OnHelp, this);
}

void CScreenPropsCustom::CreateControls()
{
    auto* pFrame = new wxStaticBoxSizer(new wxStaticBox(this, ID_SCREEN_FRAME, "Screen"), wxVERTICAL);
    // The static box, not the page, is the editor's parent, as wxWidgets expects for windows laid
    // out by a wxStaticBoxSizer.
    m_pEditor = new CScreenEditorWnd(pFrame->GetStaticBox(), m_Screen, m_Doc.m_Parts.m_Packages,
                                     m_Doc.m_CurrentLanguage, kScreenWidth, kScreenHeight);
    pFrame->Add(m_pEditor, wxSizerFlags(1).Expand().Border(wxALL, 2));
    m_pControlList = new wxChoice(this, ID_CONTROL_LIST);
    m_pControlList->SetMinSize(wxSize(kControlListWidth, -1));
    m_pLanguages = new CLanguageSelectorComboBox(this, ID_LANGUAGE_SELECTOR);
    auto* pTools = new wxBoxSizer(wxHORIZONTAL);
    pTools->Add(MakeToolButton(ID_INSERT, BITMAP_INSERT, "Add a new item"),
                wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    pTools->Add(m_pControlList, wxSizerFlags(1).CentreVertical().Border(wxRIGHT, 4));
    // Of the three tool buttons only this one is kept in a member, since OnSelectionNotice
    // switches it on and off.
    m_pProperties = MakeToolButton(ID_PROPERTIES, BITMAP_PROPERTIES, "Edit the selected item");
    pTools->Add(m_pProperties, wxSizerFlags().CentreVertical().Border(wxRIGHT, 2));
    pTools->Add(MakeToolButton(ID_REMOVE, BITMAP_REMOVE, "Remove the selected item"), wxSizerFlags().CentreVertical());
    pTools->AddSpacer(16);
    pTools->Add(new wxStaticText(this, ID_LANGUAGE_LABEL, "&Language:"),
                wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    pTools->Add(m_pLanguages, wxSizerFlags().CentreVertical());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pFrame, AnchorFlags(ANCHOR_NEAR, ANCHOR_NEAR, ANCHOR_FAR, ANCHOR_FAR).Border());
    pTop->Add(pTools, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

// The button is a child of the page, which deletes it; the returned pointer only borrows it.
wxBitmapButton* CScreenPropsCustom::MakeToolButton(int nId, int nBitmapId, const char* pszToolTip)
{
    auto* pButton = new wxBitmapButton(this, nId, CProgramPictureLoader::LoadMaskedBitmap(nBitmapId));
    pButton->SetToolTip(pszToolTip);
    return pButton;
}

// Rebuilds the whole list and leaves entry 0 selected, so a caller that wants a control shown must
// call SelectListEntry afterwards, as OnSelectionNotice does.
void CScreenPropsCustom::FillControlList()
{
    m_pControlList->Clear();
    m_pControlList->Append(kSelectPrompt);
    CStringList names;
    m_pEditor->GetControlNames(names, CScreenEditor::NAMES_CONSTANT);
    // GetNext returns the current name and moves pos on; with no names pos starts as null and only
    // the prompt remains.
    for (POSITION pos = names.GetHeadPosition(); pos;)
        m_pControlList->Append(ToWx(names.GetNext(pos)));
    m_pControlList->SetSelection(0);
}

void CScreenPropsCustom::SelectListEntry(const CString& strName)
{
    const wxString strPrefix = ToWx(strName).Upper();
    // The search starts at 1 to pass over the prompt. For example, the name "ok" becomes "OK" and
    // stops at an entry "Ok_Button".
    for (unsigned n = 1; n < m_pControlList->GetCount(); ++n)
        if (m_pControlList->GetString(n).Upper().StartsWith(strPrefix)) {
            // Setting the selection from code sends no wxEVT_CHOICE, so this does not come back
            // through OnControlChosen.
            m_pControlList->SetSelection(static_cast<int>(n));
            return;
        }
    m_pControlList->SetSelection(0);
}

void CScreenPropsCustom::SelectCurrentLanguage()
{
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    m_pLanguages->SelectLanguageById(current.m_Primary, current.m_Secondary);
}

void CScreenPropsCustom::Activate()
{
    SelectCurrentLanguage();
    const CTSYLanguageMap& current = m_Doc.m_CurrentLanguage;
    // The language may have changed while another page was showing, so the screen is set again
    // before the canvas refreshes from it.
    m_Screen.GetLanguageManager().SelectLanguage(current.m_Primary, current.m_Secondary);
    m_pEditor->RefreshLanguage();
}

bool CScreenPropsCustom::Leave()
{
    // The result is true in every case, so this page never holds the user back from leaving.
    m_Screen.BuildConstantList();
    return true;
}

void CScreenPropsCustom::OnInsert(wxCommandEvent& event)
{
    wxMenu menu;
    CScreenEditorWnd::AppendInsertItems(menu);
    const auto* pButton = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Both the button position and PopupMenu use the page's client coordinates. A button at x 5
    // that is 24 wide opens the menu at x 29, level with its top edge; without a button the
    // default position is used.
    const wxPoint at = pButton ? pButton->GetPosition() + wxPoint(pButton->GetSize().GetWidth(), 0) : wxDefaultPosition;
    PopupMenu(&menu, at);
}

void CScreenPropsCustom::OnInsertType(wxCommandEvent& event)
{
    // An id without a type name yields null and leaves the editor's insert type as it was.
    if (const char* pszName = CScreenEditorCommands::GetInsertTypeName(FromWxId(event.GetId())))
        m_pEditor->SetInsertType(pszName);
}

void CScreenPropsCustom::OnProperties(wxCommandEvent&)
{
    m_pEditor->ShowSelectedProperties();
}

void CScreenPropsCustom::OnRemove(wxCommandEvent&)
{
    m_pEditor->RemoveSelected();
}

// A control found sends its own notice, which selects its name again.
void CScreenPropsCustom::OnControlChosen(wxCommandEvent&)
{
    const int nSelection = m_pControlList->GetSelection();
    if (nSelection == wxNOT_FOUND)
        return;
    // Entry 0 is the prompt and names no control, so choosing it clears the selection on the
    // canvas.
    if (nSelection == 0) {
        m_pEditor->DeselectAll();
        return;
    }
    if (m_pEditor->SelectControlByConstantName(FromWx(m_pControlList->GetString(static_cast<unsigned>(nSelection)))))
        m_pControlList->SetSelection(0);
}

void CScreenPropsCustom::OnSelectionNotice(wxCommandEvent& event)
{
    // The cast from the untyped client data is unchecked: a sender of this notice must pass a
    // CTSYCtrlBase pointer, or null when no control is selected.
    const auto* pCtrl = static_cast<const CTSYCtrlBase*>(event.GetClientData());
    m_pProperties->Enable(pCtrl != nullptr);
    // A nonzero integer asks for the names to be read again. This comes before the selection
    // below, because refilling resets the list to entry 0.
    if (event.GetInt() != 0)
        FillControlList();
    if (pCtrl)
        SelectListEntry(pCtrl->GetConstantName());
    else
        m_pControlList->SetSelection(0);
}

// The selector has made its language the project's; the canvas shows it.
void CScreenPropsCustom::OnLanguageChanged(wxCommandEvent&)
{
    TransferDataToWindow();
    m_pEditor->RefreshLanguage();
}

void CScreenPropsCustom::OnLanguageDropDown(wxCommandEvent&)
{
    // Values are taken from the window while the old language is still current; the opposite
    // transfer in OnLanguageChanged would otherwise load over them.
    TransferDataFromWindow();
}

void CScreenPropsCustom::OnReselectLanguage(wxCommandEvent&)
{
    SelectCurrentLanguage();
}

void CScreenPropsCustom::OnHelp()
{
    (void)m_Doc.m_HelpTopics.DisplayTopic(kHelpTopic);
}

void CScreenPropsCustom::OnHelp(wxHelpEvent& event)
{
    OnHelp();
    // Skip lets the event travel on to further handlers after the topic was shown.
    event.Skip();
}
