/*
 * Edits a borrowed style in place through a property grid and redraws a preview after each change.
 * Rows come from the CStyleGridRows table, and a row's id is the key to its style field, its entry
 * in m_Rows and its summary. Grid edits reach the style at once, while the override and banner
 * choices pass through m_bOverride and m_nBannerChoice and are written to the screen by
 * ExchangeScreenData. OnOverrideThemeClicked brings style, grid, row states and preview into line,
 * and the constructor ends with it.
 */
#include "screendesign/ui/ScreenPropsStyle.h"

#include "common/PathHelpers.h"
#include "common/ui/ImagePreviewFileDlg.h"
#include "common/ui/VLPropertyGridItemColor.h"
#include "common/ui/VLPropertyGridItemFont.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"
#include "screendesign/ScreenKindTopics.h"
#include "screendesign/ui/NewThemeName.h"
#include "screendesign/ui/ScreenPreviewWindow.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYScreenBase.h"
#include "screens/TSYThemeData.h"
#include "scripting/ui/TSYXTPPropertyGridItemNumberSpin.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <filesystem>
#include <functional>
#include <system_error>

namespace {

using R = CStyleGridRows;

constexpr int kGridWidth = 330;
constexpr int kPreviewMinWidth = 250;
constexpr int kPreviewMinHeight = 190;

// The three banner buttons' indexes run opposite to BannerStyle: top (0) is 2, side (1) is 1, none (2) is 0.
constexpr int kBannerStyles = 3;
// The mapping is its own inverse, so ExchangeScreenData uses it for both loading and saving: style
// 2 gives button 0, and button 0 gives style 2. A value outside 0 to 2 gives a result outside that
// range, so callers check first.
int BannerIndexOf(int nBannerStyle)
{
    return kBannerStyles - 1 - nBannerStyle;
}

/// An image row: its text is typed in place and its button asks the page for a file.
class CImageRowProperty : public wxStringProperty {
public:
    CImageRowProperty(const wxString& strCaption, const wxString& strValue, std::function<void()> onButton)
        : wxStringProperty(strCaption, wxPG_LABEL, strValue),
          m_OnButton(std::move(onButton))
    {}
    const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }
    bool OnEvent(wxPropertyGrid*, wxWindow*, wxEvent& event) override
    {
        if (event.GetEventType() != wxEVT_BUTTON)
            return false;
        m_OnButton();
        // False tells the grid that this event left no pending editor value to take over. The
        // callback has already put the picked file into both the style and the row.
        return false;
    }

private:
    std::function<void()> m_OnButton;
};

}  // namespace

CScreenPropsStyle::CScreenPropsStyle(wxWindow* pBook, CDesignDoc& doc, CStyleData& style, CTSYScreenBase* pScreen,
                                     const STheme* pTheme)
    : CVLResizePropPage(pBook, "Style"),
      m_Doc(doc),
      m_Style(style),
      m_pScreen(pScreen),
      m_bThemeMode(pTheme != nullptr)
{
    SetId(IDD);
    // The theme is copied before CreateControls, which formats the caption from its name.
    if (pTheme)
        m_Theme = *pTheme;
    CreateControls();
    Bind(wxEVT_CHECKBOX, &CScreenPropsStyle::OnOverride, this, ID_OVERRIDE);
    for (int nId : {ID_TOP_BANNER, ID_SIDE_BANNER, ID_NO_BANNER})
        Bind(wxEVT_RADIOBUTTON, &CScreenPropsStyle::OnBanner, this, nId);
    m_pGrid->Bind(wxEVT_PG_CHANGED, &CScreenPropsStyle::OnGridChanged, this);
    m_pPreview->Bind(wxEVT_CONTEXT_MENU, &CScreenPropsStyle::OnContextMenu, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnSaveAsTheme(); }, ID_SAVE_AS_THEME);
    Bind(wxEVT_HELP, &CScreenPropsStyle::OnHelpKey, this);
    ExchangeScreenData(false);
    BuildGrid();
    // The controls must hold the loaded values before OnOverrideThemeClicked runs, because that
    // method starts by reading them back and saving them. With the box still unchecked, a screen
    // that overrides the theme would lose its override and its style here.
    m_pOverride->SetValue(m_bOverride);
    if (m_nBannerChoice >= 0 && m_nBannerChoice < kBannerStyles)
        m_Banners[static_cast<size_t>(m_nBannerChoice)]->SetValue(true);
    OnOverrideThemeClicked();
}

void CScreenPropsStyle::CreateControls()
{
    m_pOverride = new wxCheckBox(this, ID_OVERRIDE, "&Override the project theme");
    auto* pCaption = new wxStaticText(this, ID_THEME_CAPTION, wxEmptyString);
    if (m_bThemeMode) {
        CString strCaption;
        strCaption.Format(kThemeCaptionFormat, m_Theme.strName.GetString());
        pCaption->SetLabel(ToWx(strCaption));
        m_pOverride->Hide();
    } else {
        pCaption->Hide();
    }
    m_pGrid = new wxPropertyGrid(this, ID_GRID, wxDefaultPosition, wxSize(kGridWidth, -1), wxPG_SPLITTER_AUTO_CENTER);
    m_pPreview =
        new CScreenPreviewWindow(this, ID_PREVIEW, wxDefaultPosition, wxSize(kPreviewMinWidth, kPreviewMinHeight));
    m_pBannerLabel = new wxStaticText(this, ID_BANNER_LABEL, "Preview with:");
    // The array order is the button index that BannerIndexOf works with, and wxRB_GROUP on the
    // first button makes the three exclude one another.
    m_Banners = {new wxRadioButton(this, ID_TOP_BANNER, "&Top banner", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
                 new wxRadioButton(this, ID_SIDE_BANNER, "&Side banner"),
                 new wxRadioButton(this, ID_NO_BANNER, "&No banner")};
    auto* pBanners = new wxBoxSizer(wxHORIZONTAL);
    pBanners->Add(m_pBannerLabel, wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    for (wxRadioButton* pRadio : m_Banners)
        pBanners->Add(pRadio, wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(new wxStaticText(this, ID_PREVIEW_LABEL, "Preview:"), wxSizerFlags().Border(wxBOTTOM, 2));
    pRight->Add(m_pPreview, wxSizerFlags(1).Expand());
    pRight->Add(pBanners, wxSizerFlags().Border(wxTOP, 6));
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(m_pGrid, wxSizerFlags(0).Expand().Border(wxRIGHT));
    pRow->Add(pRight, wxSizerFlags(1).Expand());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    // Both the caption and the check box always exist, but only the one that suits the mode is
    // visible and takes part in the layout.
    pTop->Add(m_bThemeMode ? static_cast<wxWindow*>(pCaption) : m_pOverride, wxSizerFlags().Border());
    pTop->Add(pRow, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

// Creates the property for one table row, showing the style's value at this moment. Colour and
// spin rows are also given a pointer to their field in m_Style, and OnGridChanged copies nothing
// for them; flags and typed image names are copied there. A new row kind needs a case here, since
// BuildGrid uses the result directly.
wxPGProperty* CScreenPropsStyle::MakeRow(const CStyleGridRows::SRow& row)
{
    const wxString strCaption = row.pszCaption;
    switch (row.kind) {
    case R::ROW_CATEGORY:
        return new wxPropertyCategory(strCaption);
    case R::ROW_BOOL: {
        auto* pRow = new wxBoolProperty(strCaption, wxPG_LABEL, *R::FlagOf(m_Style, row.nId) != 0);
        pRow->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
        return pRow;
    }
    case R::ROW_COLOR: {
        COLORREF* pColor = R::ColorOf(m_Style, row.nId);
        return new CVLPropertyGridItemColor(strCaption, *pColor, pColor);
    }
    case R::ROW_FONT:
        return new CVLPropertyGridItemFont(strCaption, R::FontOf(m_Style, row.nId));
    case R::ROW_IMAGE: {
        const int nId = row.nId;
        // The button captures the id and not the property, so BrowseImageRow looks the row up when
        // it is clicked.
        return new CImageRowProperty(strCaption, ToWx(*R::ImageOf(m_Style, nId)), [this, nId] { BrowseImageRow(nId); });
    }
    case R::ROW_SUMMARY:
        return new wxStringProperty(strCaption, wxPG_LABEL, wxEmptyString);
    case R::ROW_SPIN: {
        std::int32_t* pNumber = R::NumberOf(m_Style, row.nId);
        return new CTSYXTPPropertyGridItemNumberSpin(strCaption, *pNumber, pNumber);
    }
    }
    return nullptr;
}

void CScreenPropsStyle::BuildGrid()
{
    // Clearing the grid destroys its properties, so the stored row pointers are dropped with it.
    m_pGrid->Clear();
    m_Rows.fill(nullptr);
    for (const CStyleGridRows::SRow& row : R::GetRows()) {
        wxPGProperty* pRow = MakeRow(row);
        // Every row carries its id as its name: captions repeat ("Left", "Body Text").
        pRow->SetName(wxString::Format("row%d", row.nId));
        // OnGridChanged casts this back to find the style field: id 7 travels as the pointer value
        // 7 and is never dereferenced.
        pRow->SetClientData(reinterpret_cast<void*>(static_cast<intptr_t>(row.nId)));
        // A negative parent means a top-level row. Otherwise the parent is read from m_Rows, so
        // the table must list a parent before its children.
        if (row.nParent < 0)
            m_pGrid->Append(pRow);
        else
            m_pGrid->AppendIn(m_Rows[static_cast<size_t>(row.nParent)], pRow);
        m_Rows[static_cast<size_t>(row.nId)] = pRow;
        // The summary can be filled only after the row is stored, because SetOffsetSummary finds
        // it through GetRow.
        if (row.kind == R::ROW_SUMMARY)
            SetOffsetSummary(row.nId);
    }
    m_pGrid->ExpandAll();
    m_pGrid->SetSplitterLeft();
    for (int nSummary : {R::ROW_TOP_BANNER_OFFSETS, R::ROW_SIDE_BANNER_OFFSETS, R::ROW_NO_BANNER_OFFSETS})
        m_pGrid->Collapse(m_Rows[static_cast<size_t>(nSummary)]);
}

wxPGProperty* CScreenPropsStyle::GetRow(int nId) const
{
    // Gives null for an id outside the table, and for a row that has not been built yet.
    return nId >= 0 && nId < R::ROW_COUNT ? m_Rows[static_cast<size_t>(nId)] : nullptr;
}

void CScreenPropsStyle::SetOffsetSummary(int nSummaryRow)
{
    wxPGProperty* pRow = GetRow(nSummaryRow);
    const CStyleControlAreaOffsets* pOffsets = R::OffsetSetOf(m_Style, nSummaryRow);
    if (!pRow || !pOffsets)
        return;
    pRow->SetValueFromString(ToWx(R::FormatOffsets(*pOffsets)));
    m_pGrid->RefreshProperty(pRow);
}

void CScreenPropsStyle::UpdateRowStates()
{
    // Each row gets its own answer from IsReadOnly. Without wxPG_DONT_RECURSE a parent's state
    // would be pushed onto its children as well.
    for (const CStyleGridRows::SRow& row : R::GetRows())
        if (wxPGProperty* pRow = GetRow(row.nId); pRow && row.kind != R::ROW_CATEGORY)
            m_pGrid->SetPropertyReadOnly(pRow, R::IsReadOnly(row.nId, m_bOverride, m_Style), wxPG_DONT_RECURSE);
}

// Moves the override and banner choices between the members and the screen; without a screen
// nothing moves. Screen mode saves only the override flag, so the banner buttons never alter the
// user's screen. Theme mode saves the banner layout to the sample screen.
void CScreenPropsStyle::ExchangeScreenData(bool bSave)
{
    if (!m_pScreen)
        return;
    if (!bSave) {
        // An unknown banner style leaves the choice as it was, at first -1, which selects no
        // button and is not saved.
        if (m_pScreen->m_BannerStyle >= BANNER_NONE && m_pScreen->m_BannerStyle <= BANNER_TOP)
            m_nBannerChoice = BannerIndexOf(m_pScreen->m_BannerStyle);
        // Theme mode counts as overridden whatever the sample screen says, which keeps the grid
        // editable even though saving clears the sample's flag.
        m_bOverride = m_bThemeMode || m_pScreen->m_OverrideProjTheme;
        return;
    }
    if (!m_bThemeMode) {
        m_pScreen->m_OverrideProjTheme = m_bOverride ? TRUE : FALSE;
        return;
    }
    if (m_nBannerChoice >= 0)
        m_pScreen->m_BannerStyle = BannerIndexOf(m_nBannerChoice);
    m_pScreen->m_OverrideProjTheme = FALSE;
}

void CScreenPropsStyle::ReadControls()
{
    // The check box is hidden in theme mode and its value means nothing there, so the loaded flag
    // stands.
    if (!m_bThemeMode)
        m_bOverride = m_pOverride->GetValue();
    for (size_t i = 0; i < m_Banners.size(); ++i)
        if (m_Banners[i]->GetValue())
            m_nBannerChoice = static_cast<int>(i);
}

bool CScreenPropsStyle::TransferDataToWindow()
{
    ExchangeScreenData(false);
    // SetValue sends no command event, so neither click handler runs, and the grid and the style
    // stay as they are.
    m_pOverride->SetValue(m_bOverride);
    if (m_nBannerChoice >= 0 && m_nBannerChoice < kBannerStyles)
        m_Banners[static_cast<size_t>(m_nBannerChoice)]->SetValue(true);
    return true;
}

bool CScreenPropsStyle::TransferDataFromWindow()
{
    // Only the override and banner choices need saving here; grid edits are already in the style.
    ReadControls();
    ExchangeScreenData(true);
    return true;
}

void CScreenPropsStyle::OnSetActive()
{
    m_bShown = true;
    RefreshPreview();
}

void CScreenPropsStyle::RestoreProjectThemeStyle()
{
    const CTSYThemeData* pTheme = m_Doc.m_ThemeManager.FindTheme(m_Doc.m_Parts.m_ProjectData.m_ProjectTheme);
    if (!pTheme)
        return;
    // The copy replaces the screen's own settings, so turning the override on again starts from
    // the project theme's values. The grid is rebuilt because its rows show the values they were
    // created with. If the theme is not found, style and grid stay unchanged.
    m_Style = pTheme->m_Style;
    BuildGrid();
}

// Paths are resolved against the program folder as given: the process's current folder stays as it is.
void CScreenPropsStyle::ResolveImagesInProjectTheme()
{
    const CTSYThemeData* pTheme = m_Doc.m_ThemeManager.FindTheme(m_Doc.m_Parts.m_ProjectData.m_ProjectTheme);
    if (!pTheme)
        return;
    for (int nId : {R::ROW_TOP_BANNER_IMAGE, R::ROW_SIDE_BANNER_IMAGE, R::ROW_BODY_IMAGE}) {
        CString& strImage = *R::ImageOf(m_Style, nId);
        strImage = R::ResolveInThemeFolder(strImage, m_Doc.m_strProgramFolder, pTheme->m_strThemeFolder);
        // Setting a row from code raises no wxEVT_PG_CHANGED, so the style's string is assigned
        // separately above.
        if (wxPGProperty* pRow = GetRow(nId))
            pRow->SetValueFromString(ToWx(strImage));
    }
}

void CScreenPropsStyle::OnOverrideThemeClicked()
{
    // The check box is read first, since everything below depends on m_bOverride. Row states come
    // after the style is settled, because restoring the theme creates new rows and IsReadOnly
    // looks at the style too. The preview comes last.
    TransferDataFromWindow();
    m_pGrid->Enable(m_bOverride);
    m_pBannerLabel->Enable(m_bOverride);
    if (!m_bThemeMode) {
        // In screen mode the banner buttons stay disabled even with the override on; they choose a
        // layout only for the theme's sample screen.
        for (wxRadioButton* pRadio : m_Banners)
            pRadio->Disable();
        if (m_bOverride)
            ResolveImagesInProjectTheme();
        else
            RestoreProjectThemeStyle();
    }
    UpdateRowStates();
    RefreshPreview();
}

void CScreenPropsStyle::RefreshPreview()
{
    // The constructor and early transfers pass through here before the page is shown, and m_bShown
    // keeps them from drawing.
    if (!m_bShown || !m_pScreen)
        return;
    if (m_bThemeMode)
        m_pScreen->m_StyleData = m_Style;
    // An edit changes the screen's contents but not its pointer, so the screen is detached and the
    // cache emptied before the same screen is shown again.
    m_pPreview->ShowScreen(nullptr);
    m_pPreview->ClearCache();
    m_pPreview->ShowScreen(m_pScreen);
}

void CScreenPropsStyle::OnGridChanged(wxPropertyGridEvent& event)
{
    const wxPGProperty* pRow = event.GetProperty();
    if (!pRow)
        return;
    const int nId = static_cast<int>(reinterpret_cast<intptr_t>(pRow->GetClientData()));
    // FlagOf and ImageOf give null when the row is of another kind, so at most the matching field
    // is written.
    if (BOOL* pFlag = R::FlagOf(m_Style, nId))
        *pFlag = pRow->GetValue().GetBool() ? TRUE : FALSE;
    if (CString* pImage = R::ImageOf(m_Style, nId))
        *pImage = FromWx(pRow->GetValueAsString());
    // These two flags are part of what decides whether other rows are read-only.
    if (nId == R::ROW_CUSTOM_COLORS || nId == R::ROW_CUSTOM_FONTS)
        UpdateRowStates();
    // An edited offset also changes the combined text of its parent row; a negative result means
    // the row belongs to no summary.
    if (const int nSummary = R::GetSummaryRowOf(nId); nSummary >= 0)
        SetOffsetSummary(nSummary);
    RefreshPreview();
}

void CScreenPropsStyle::OnBanner(wxCommandEvent&)
{
    // Saving comes first because the preview draws from the screen: a click on Top gives choice 0,
    // which is stored as banner style 2 before the redraw.
    TransferDataFromWindow();
    RefreshPreview();
}

void CScreenPropsStyle::OnOverride(wxCommandEvent&)
{
    OnOverrideThemeClicked();
}

CString CScreenPropsStyle::PickImageFile()
{
    CImagePreviewFileDlg dialog(true, CString(), kPickFileName, kPickFilter);
    dialog.SetTitle(kPickTitle);
    if (m_bThemeMode)
        dialog.SetInitialFolder(m_Theme.strFolder);
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString strPicked = dialog.GetPathName();
    if (!m_bThemeMode)
        return strPicked;
    bool bOutside = false;
    // In theme mode a file inside the theme's folder yields the value ThemeImageValue makes of it.
    // For a file outside, No keeps the full path, and Yes copies the file and yields its bare
    // name.
    const CString strValue = R::ThemeImageValue(strPicked, m_Theme.strFolder, bOutside);
    if (!bOutside)
        return strValue;
    if (GetUserInterface().MessageBox(kCopyQuestion, kCopyCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return strPicked;
    return CopyIntoThemeFolder(strPicked);
}

// A failed copy is said, and the row keeps the path that exists.
CString CScreenPropsStyle::CopyIntoThemeFolder(const CString& strPicked)
{
    const CString strName = GetNamePart(strPicked);
    const CString strTarget = JoinPath(TrimTrailingSeparators(m_Theme.strFolder), strName);
    std::error_code error;
    // A file of the same name in the theme's folder is replaced without a further question. The
    // error_code overload reports a failed copy through the variable instead of throwing. With
    // theme folder Themes/Blue/ and pick Pictures/logo.png, the target is Themes/Blue/logo.png and
    // the row gets logo.png.
    std::filesystem::copy_file(strPicked.GetString(), strTarget.GetString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (!error)
        return strName;
    CString strMessage;
    strMessage.Format(kCopyFailed, strTarget.GetString());
    GetUserInterface().MessageBox(strMessage, "Error", MB_OK | MB_ICONERROR);
    return strPicked;
}

void CScreenPropsStyle::BrowseImageRow(int nId)
{
    CString* pImage = R::ImageOf(m_Style, nId);
    wxPGProperty* pRow = GetRow(nId);
    if (!pImage || !pRow)
        return;
    const CString strValue = PickImageFile();
    // Empty means the dialog was cancelled, so the old image stays; a row is emptied by deleting
    // its text in the grid.
    if (strValue.IsEmpty())
        return;
    *pImage = strValue;
    pRow->SetValueFromString(ToWx(strValue));
    m_pGrid->RefreshProperty(pRow);
    RefreshPreview();
}

bool CScreenPropsStyle::HasContextMenu()
{
    if (m_bThemeMode)
        return false;
    // Reads the check box again so the answer fits what is on display, without writing to the
    // screen.
    ReadControls();
    return m_bOverride;
}

void CScreenPropsStyle::OnContextMenu(wxContextMenuEvent&)
{
    if (!HasContextMenu())
        return;
    wxMenu menu;
    menu.Append(ID_SAVE_AS_THEME, kSaveAsThemeCaption);
    // PopupMenu returns only once the menu has closed, so a local menu is enough. The chosen
    // command arrives through the wxEVT_MENU binding made in the constructor.
    PopupMenu(&menu);
}

void CScreenPropsStyle::OnSaveAsTheme()
{
    CNewThemeName dialog(this, m_Doc.GetDirectories());
    if (dialog.ShowModal() != wxID_OK)
        return;
    CTSYThemeManager& themes = m_Doc.m_ThemeManager;
    // The style goes in as edited so far, together with the current project theme's name. This
    // method does not switch the project to the new theme.
    if (themes.CreateThemeFromScreen(&m_Style, dialog.m_strName, m_Doc.m_Parts.m_ProjectData.m_ProjectTheme)) {
        GetUserInterface().MessageBox(kThemeAdded, "Status", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    GetUserInterface().MessageBox(CString(kThemeFailed) + themes.GetLastErrorText(), "Error", MB_OK | MB_ICONERROR);
}

const char* CScreenPropsStyle::GetHelpTopic() const
{
    if (m_bThemeMode)
        return kThemeHelpTopic;
    if (!m_pScreen)
        return nullptr;
    const SScreenKindTopics* pTopics = FindScreenKindTopics(m_pScreen->m_ScreenKind);
    // A screen kind without an entry has no topic, and OnHelp then does nothing.
    return pTopics ? pTopics->pszStyle : nullptr;
}

void CScreenPropsStyle::OnHelp()
{
    if (const char* pszTopic = GetHelpTopic())
        (void)m_Doc.m_HelpTopics.DisplayTopic(pszTopic);
}

void CScreenPropsStyle::OnHelpKey(wxHelpEvent& event)
{
    OnHelp();
    event.Skip();
}
