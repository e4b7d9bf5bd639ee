/*
 * Edits colours, font styles and the font directly in the CCodePreferences it was given. The
 * selected row of kElements maps the controls to indexes in the settings: SelectElement reads
 * through it, and OnColour and OnStyle write through it. Changes land there at once, so
 * TransferDataFromWindow has nothing left to do, and a caller that wants to drop them has to pass
 * in a copy.
 */
#include "scripting/ui/CodeEditorColorsPage.h"

#include "common/ui/VLFontDialog.h"
#include "platform/ui/wx/WxText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <cstring>

namespace {

// The order is the bit order of a style byte: caption i belongs to bit 1 << i.
constexpr std::array<const char*, 3> kStyleCaptions = {"&Bold", "&Italic", "&Underline"};
constexpr DWORD kFontDialogFlags = 0;

wxColour ToWxColour(COLORREF color)
{
    // A COLORREF keeps red in its lowest byte, so 0x0000FF becomes wxColour(255, 0, 0).
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF FromWxColour(const wxColour& color)
{
    return RGB(color.Red(), color.Green(), color.Blue());
}

}  // namespace

CCodeEditorColorsPage::CCodeEditorColorsPage(wxWindow* pBook, CCodePreferences& settings)
    : CVLResizePropPage(pBook, "Colours"),
      m_Settings(settings)
{
    CreateControls();
    Bind(wxEVT_LISTBOX, &CCodeEditorColorsPage::OnElement, this, ID_ELEMENTS);
    // Bound without an id, so one handler serves both pickers and tells them apart by the event's
    // id.
    Bind(wxEVT_COLOURPICKER_CHANGED, &CCodeEditorColorsPage::OnColour, this);
    static_assert(static_cast<size_t>(ID_LAST_STYLE - ID_FIRST_STYLE + 1) == kStyleCaptions.size(),
                  "one id per style box");
    Bind(wxEVT_CHECKBOX, &CCodeEditorColorsPage::OnStyle, this, ID_FIRST_STYLE, ID_LAST_STYLE);
    Bind(wxEVT_BUTTON, &CCodeEditorColorsPage::OnFont, this, ID_FONT);
}

void CCodeEditorColorsPage::CreateControls()
{
    m_pElements = new wxListBox(this, ID_ELEMENTS);
    for (const SElement& element : kElements)
        m_pElements->Append(element.pszName);
    m_pForeground = new wxColourPickerCtrl(this, ID_FOREGROUND);
    m_pBackground = new wxColourPickerCtrl(this, ID_BACKGROUND);
    auto* pColours = new wxFlexGridSizer(2, wxSize(8, 6));
    pColours->Add(new wxStaticText(this, wxID_ANY, "&Text:"), wxSizerFlags().CentreVertical());
    pColours->Add(m_pForeground);
    pColours->Add(new wxStaticText(this, wxID_ANY, "Bac&kground:"), wxSizerFlags().CentreVertical());
    pColours->Add(m_pBackground);
    auto* pRight = new wxBoxSizer(wxVERTICAL);
    pRight->Add(pColours, wxSizerFlags().Border(wxBOTTOM));
    for (size_t i = 0; i < m_StyleBoxes.size(); ++i) {
        // The ids run on from ID_FIRST_STYLE, and OnStyle works out the bit from the id.
        m_StyleBoxes[i] = new wxCheckBox(this, ID_FIRST_STYLE + static_cast<int>(i), kStyleCaptions[i]);
        pRight->Add(m_StyleBoxes[i], wxSizerFlags().Border(wxTOP));
    }
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    pRow->Add(m_pElements, wxSizerFlags(1).Expand().Border(wxRIGHT));
    pRow->Add(pRight, wxSizerFlags());
    auto* pFontRow = new wxBoxSizer(wxHORIZONTAL);
    m_pFontName = new wxStaticText(this, wxID_ANY, wxEmptyString);
    pFontRow->Add(new wxButton(this, ID_FONT, "&Font..."), wxSizerFlags().Border(wxRIGHT));
    pFontRow->Add(m_pFontName, wxSizerFlags(1).CentreVertical());
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(pRow, wxSizerFlags(1).Expand().Border());
    pTop->Add(pFontRow, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(pTop);
}

bool CCodeEditorColorsPage::TransferDataToWindow()
{
    // Keeps the element that is selected when the page is filled again; the first time it takes
    // the first one.
    SelectElement(m_pElements->GetSelection() == wxNOT_FOUND ? 0 : m_pElements->GetSelection());
    ShowFont();
    return true;
}

const CCodeEditorColorsPage::SElement& CCodeEditorColorsPage::Current() const
{
    const int nSelection = m_pElements->GetSelection();
    // The list was filled in the order of kElements, so its position is the index; with nothing
    // selected the first element stands in.
    return kElements[static_cast<size_t>(nSelection == wxNOT_FOUND ? 0 : nSelection)];
}

void CCodeEditorColorsPage::SelectElement(int nElement)
{
    // Comes first, because Current reads the list's selection.
    m_pElements->SetSelection(nElement);
    const SElement& element = Current();
    // An element without a text colour shows the plain text's, greyed.
    m_pForeground->Enable(element.nForeground >= 0);
    const int nForeground = element.nForeground >= 0 ? element.nForeground : CODE_COLOR_PLAIN_TEXT;
    m_pForeground->SetColour(ToWxColour(m_Settings.m_Colors[static_cast<size_t>(nForeground)]));
    m_pBackground->SetColour(ToWxColour(m_Settings.m_Colors[static_cast<size_t>(element.nBackground)]));
    // An element without a font style counts as 0, which leaves its greyed boxes unticked.
    const BYTE nStyle = element.nFontStyle >= 0 ? m_Settings.m_FontStyles[static_cast<size_t>(element.nFontStyle)] : 0;
    for (size_t i = 0; i < m_StyleBoxes.size(); ++i) {
        m_StyleBoxes[i]->Enable(element.nFontStyle >= 0);
        // A style byte of 5 ticks bold (1) and underline (4) and leaves italic (2) clear. SetValue
        // sends no checkbox event, so filling the boxes doesn't write to the settings.
        m_StyleBoxes[i]->SetValue((nStyle & (1 << i)) != 0);
    }
}

void CCodeEditorColorsPage::ShowFont()
{
    const LOGFONT& font = m_Settings.m_Font;
    // The length is bounded by LF_FACESIZE, so a face name that fills the array without a
    // terminating null isn't read past its end.
    const CString strFace(std::string(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE)));
    // lfHeight is negative when it gives the character height: -13 is shown as 13 pixels.
    m_pFontName->SetLabel(wxString::Format("%s, %d pixels", ToWx(strFace), std::abs(static_cast<int>(font.lfHeight))));
}

void CCodeEditorColorsPage::OnElement(wxCommandEvent& event)
{
    SelectElement(event.GetSelection());
}

void CCodeEditorColorsPage::OnColour(wxColourPickerEvent& event)
{
    const SElement& element = Current();
    const int nIndex = event.GetId() == ID_FOREGROUND ? element.nForeground : element.nBackground;
    // -1 marks a colour the element doesn't have, such as the text colour of "Window"; it must not
    // be used as an index.
    if (nIndex >= 0)
        m_Settings.m_Colors[static_cast<size_t>(nIndex)] = FromWxColour(event.GetColour());
}

void CCodeEditorColorsPage::OnStyle(wxCommandEvent& event)
{
    const SElement& element = Current();
    if (element.nFontStyle < 0)
        return;
    // The underline box has the id ID_FIRST_STYLE + 2 and so gives 1 << 2 = 4. Ticking it turns a
    // style of 1 into 5, and unticking it turns 5 back into 1, with the other bits kept.
    const BYTE nBit = static_cast<BYTE>(1 << (event.GetId() - ID_FIRST_STYLE));
    BYTE& nStyle = m_Settings.m_FontStyles[static_cast<size_t>(element.nFontStyle)];
    nStyle = event.IsChecked() ? static_cast<BYTE>(nStyle | nBit) : static_cast<BYTE>(nStyle & ~nBit);
}

void CCodeEditorColorsPage::OnFont(wxCommandEvent&)
{
    CVLFontDialog dialog(this, m_Settings.m_Font, kFontDialogFlags);
    dialog.m_bShowAntiAlias = false;
    // Cancelling leaves both the stored font and the shown name unchanged.
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_Settings.m_Font = dialog.GetLogFont();
    ShowFont();
}
