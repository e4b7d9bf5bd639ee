/*
 * Edits a LOGFONT through a face list, a size field and style boxes, with a sample text beside
 * them. The constructor creates the controls; wx calls TransferDataToWindow to fill them as the
 * dialog opens and TransferDataFromWindow to write them back on OK, so Cancel leaves m_LogFont as
 * it was. In between, changes of face, size and style reach only the sample. Height and weight are
 * written back only where the control differs from what the description gives, which preserves
 * values the controls cannot show exactly.
 */
#include "common/ui/VLFontDialog.h"

#include "common/VLFont.h"
#include "platform/ui/wx/WxText.h"
#include "platform/win32/SystemFonts.h"

#include <wx/checkbox.h>
#include <wx/fontenum.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMinPoints = 1;
constexpr int kMaxPoints = 1638;

CString FaceOf(const LOGFONT& lf)
{
    // A face name may fill the whole array without a terminating null, so the length is bounded by
    // LF_FACESIZE.
    return CString(lf.lfFaceName, static_cast<int>(strnlen(lf.lfFaceName, LF_FACESIZE)));
}

}  // namespace

CVLFontDialog::CVLFontDialog(wxWindow* pParent, const LOGFONT& initial, DWORD dwFlags)
    : wxDialog(pParent, wxID_ANY, "Font", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_LogFont(initial),
      m_dwFlags(dwFlags)
{
    CreateControls();
    // The list and the check boxes send different event types, hence the choice by id. The
    // anti-alias box is left out because the sample does not show its effect.
    for (const int nId : {ID_FACE_LIST, ID_BOLD_CHECK, ID_ITALIC_CHECK, ID_UNDERLINE_CHECK, ID_STRIKEOUT_CHECK})
        Bind(nId == ID_FACE_LIST ? wxEVT_LISTBOX : wxEVT_CHECKBOX, &CVLFontDialog::OnChoiceChanged, this, nId);
    // The spin event derives from wxCommandEvent, so the same handler can take it.
    Bind(wxEVT_SPINCTRL, &CVLFontDialog::OnChoiceChanged, this, ID_SIZE_SPIN);
}

wxArrayString CVLFontDialog::ListFaces(DWORD dwFlags, BYTE nCharSet)
{
    wxArrayString faces;
    for (const wxString& strFace : wxFontEnumerator::GetFacenames()) {
        // On Windows a leading @ marks the variant of a face meant for vertical writing.
        if (strFace.StartsWith("@"))
            continue;
        // The character set plays a part only with CF_TTONLY; without that flag, faces are not
        // filtered by it.
        if ((dwFlags & CF_TTONLY) && !CSystemFonts::IsFaceInstalled(FromWx(strFace), nCharSet))
            continue;
        if (faces.Index(strFace) == wxNOT_FOUND)
            faces.Add(strFace);
    }
    faces.Sort();
    return faces;
}

void CVLFontDialog::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);

    auto* pFaceColumn = new wxBoxSizer(wxVERTICAL);
    pFaceColumn->Add(new wxStaticText(this, wxID_ANY, "&Font:"), wxSizerFlags().Border(wxBOTTOM, 2));
    wxArrayString faces = ListFaces(m_dwFlags, m_LogFont.lfCharSet);
    const wxString strInitial = ToWx(FaceOf(m_LogFont));
    // This comes after the sort in ListFaces, so an added face stands at the top of the list, out
    // of alphabetical order.
    if (!strInitial.empty() && faces.Index(strInitial) == wxNOT_FOUND)
        faces.Insert(strInitial, 0);  // the description's own face stays choosable
    m_pFaceList = new wxListBox(this, ID_FACE_LIST, wxDefaultPosition, wxSize(220, 200), faces, wxLB_SINGLE);
    pFaceColumn->Add(m_pFaceList, wxSizerFlags(1).Expand());
    pRow->Add(pFaceColumn, wxSizerFlags(1).Expand().Border());

    auto* pStyleColumn = new wxBoxSizer(wxVERTICAL);
    pStyleColumn->Add(new wxStaticText(this, wxID_ANY, "&Size:"), wxSizerFlags().Border(wxBOTTOM, 2));
    m_pSizeSpin = new wxSpinCtrl(this, ID_SIZE_SPIN, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                 kMinPoints, kMaxPoints, kMinPoints);
    pStyleColumn->Add(m_pSizeSpin, wxSizerFlags().Expand().Border(wxBOTTOM));
    m_pBoldCheck = new wxCheckBox(this, ID_BOLD_CHECK, "&Bold");
    m_pItalicCheck = new wxCheckBox(this, ID_ITALIC_CHECK, "&Italic");
    pStyleColumn->Add(m_pBoldCheck, wxSizerFlags().Border(wxBOTTOM, 2));
    pStyleColumn->Add(m_pItalicCheck, wxSizerFlags().Border(wxBOTTOM, 2));
    m_pUnderlineCheck = new wxCheckBox(this, ID_UNDERLINE_CHECK, "&Underline");
    m_pStrikeOutCheck = new wxCheckBox(this, ID_STRIKEOUT_CHECK, "Stri&keout");
    pStyleColumn->Add(m_pUnderlineCheck, wxSizerFlags().Border(wxBOTTOM, 2));
    pStyleColumn->Add(m_pStrikeOutCheck, wxSizerFlags().Border(wxBOTTOM, 2));
    // Without CF_EFFECTS the boxes are hidden but still exist, so the transfer methods and the
    // sample can use them without null checks.
    m_pUnderlineCheck->Show((m_dwFlags & CF_EFFECTS) != 0);
    m_pStrikeOutCheck->Show((m_dwFlags & CF_EFFECTS) != 0);
    m_pAntiAliasCheck = new wxCheckBox(this, ID_ANTIALIAS_CHECK, "&Anti-alias");
    pStyleColumn->Add(m_pAntiAliasCheck, wxSizerFlags().Border(wxTOP));
    pRow->Add(pStyleColumn, wxSizerFlags().Border());
    pTop->Add(pRow, wxSizerFlags(1).Expand());

    // wxST_NO_AUTORESIZE keeps the label's size when a larger font is set, so the sample does not
    // grow with each choice.
    m_pSample = new wxStaticText(this, wxID_ANY, "AaBbYyZz", wxDefaultPosition, wxSize(-1, 60),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    pTop->Add(m_pSample, wxSizerFlags().Expand().Border());
    pTop->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizerAndFit(pTop);
}

// A positive height is a cell height: its size shows as it stands rather than negative.
int CVLFontDialog::ShownPointSize() const
{
    return std::abs(CVLFont::HeightToPointSize(m_LogFont.lfHeight));
}

bool CVLFontDialog::TransferDataToWindow()
{
    m_pFaceList->SetStringSelection(ToWx(FaceOf(m_LogFont)));
    m_pSizeSpin->SetValue(ShownPointSize());
    // FW_BOLD is 700: a weight of 600 shows the box clear and 800 shows it set. If the box is left
    // alone, both weights come back unchanged.
    m_pBoldCheck->SetValue(m_LogFont.lfWeight >= FW_BOLD);
    m_pItalicCheck->SetValue(m_LogFont.lfItalic != 0);
    m_pUnderlineCheck->SetValue(m_LogFont.lfUnderline != 0);
    m_pStrikeOutCheck->SetValue(m_LogFont.lfStrikeOut != 0);
    m_pAntiAliasCheck->Show(m_bShowAntiAlias);
    m_pAntiAliasCheck->SetValue(m_nAntiAliasCheck == BST_CHECKED);
    // Showing or hiding the anti-alias box changes what the sizer has to place, so the controls
    // are laid out again.
    Layout();
    // The sample reads the controls, so it is updated after all of them have their values.
    UpdateSample();
    return true;
}

bool CVLFontDialog::TransferDataFromWindow()
{
    const wxString strFace = m_pFaceList->GetStringSelection();
    // With no face selected, the description keeps its old name.
    if (!strFace.empty()) {
        const CString strBytes = FromWx(strFace);
        // Clearing the array and copying at most LF_FACESIZE - 1 bytes keeps the name terminated;
        // a longer name is cut.
        std::memset(m_LogFont.lfFaceName, 0, sizeof(m_LogFont.lfFaceName));
        std::strncpy(m_LogFont.lfFaceName, strBytes, LF_FACESIZE - 1);
    }
    // The size is shown in whole points, which a height need not match. While the field still
    // shows the opening size, the height keeps its exact value and sign instead of being converted
    // back.
    if (m_pSizeSpin->GetValue() != ShownPointSize())
        m_LogFont.lfHeight = CVLFont::PointSizeToHeight(m_pSizeSpin->GetValue());
    // A weight between normal and bold stays unless the bold box changed.
    if (m_pBoldCheck->GetValue() != (m_LogFont.lfWeight >= FW_BOLD))
        m_LogFont.lfWeight = m_pBoldCheck->GetValue() ? FW_BOLD : FW_NORMAL;
    m_LogFont.lfItalic = m_pItalicCheck->GetValue() ? 1 : 0;
    // Without the flag the author never saw these two boxes, so the description's own underline
    // and strikeout stay.
    if (m_dwFlags & CF_EFFECTS) {
        m_LogFont.lfUnderline = m_pUnderlineCheck->GetValue() ? 1 : 0;
        m_LogFont.lfStrikeOut = m_pStrikeOutCheck->GetValue() ? 1 : 0;
    }
    // A hidden box still holds what TransferDataToWindow gave it, so a checked setting comes back
    // checked.
    m_nAntiAliasCheck = m_pAntiAliasCheck->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return true;
}

void CVLFontDialog::OnChoiceChanged(wxCommandEvent&)
{
    UpdateSample();
}

void CVLFontDialog::UpdateSample()
{
    // The sample font is built from the controls and not from m_LogFont, which still holds the old
    // values until OK.
    wxFontInfo info(static_cast<double>(m_pSizeSpin->GetValue()));
    info.FaceName(m_pFaceList->GetStringSelection())
        .Bold(m_pBoldCheck->GetValue())
        .Italic(m_pItalicCheck->GetValue())
        .Underlined(m_pUnderlineCheck->GetValue())
        .Strikethrough(m_pStrikeOutCheck->GetValue());
    m_pSample->SetFont(wxFont(info));
    m_pSample->Refresh();
}
