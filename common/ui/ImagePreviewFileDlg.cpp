/*
 * Runs a file dialog with itself as the preview provider and shows the selected picture beside the
 * file list. Selections arrive in OnFileNameChange, which loads the file, fills in the labels,
 * shrinks the image and asks for a repaint; DrawPreview then draws whatever state that left. The
 * controls exist from CreatePreviewWindow until OnPanelDestroy, so m_pPanel tells whether they may
 * be used. The check box state is read from the profile when the panel is created and written back
 * when it is destroyed.
 */
#include "common/ui/ImagePreviewFileDlg.h"

#include "common/ui/WxDcCanvas.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/wx/WxText.h"
#include "shell/AppProfile.h"

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kProfileSection = "Prefs";
constexpr const char* kProfileKey = "ShowImagePreview";

struct SDepthText {
    UINT nDepth;
    const char* pszText;
};
constexpr SDepthText kDepthTexts[] = {
    {1, "1 bit (Monochrome)"},     {4, "4 bit (16 Colors)"},    {8, "8 bit (256 Colors)"},
    {16, "16 bit (65536 Colors)"}, {24, "24 bit (16M Colors)"}, {32, "32 bit (4 Billion Colors)"},
};

}  // namespace

CImagePreviewFileDlg::CImagePreviewFileDlg(bool bOpen, const CString& strDefaultExt, const CString& strFileName,
                                           const CString& strFilter)
    : m_bOpen(bOpen),
      m_strDefaultExt(strDefaultExt),
      m_strFileName(strFileName),
      m_strFilter(strFilter)
{}

// The panel's handlers call this object: a panel still alive goes first.
CImagePreviewFileDlg::~CImagePreviewFileDlg()
{
    // This has to happen in the destructor's body: OnPanelDestroy still uses m_Image and the other
    // members.
    if (m_pPanel)
        m_pPanel->Destroy();
}

int CImagePreviewFileDlg::DoModal()
{
    SFileDialogRequest request;
    request.bOpen = m_bOpen;
    request.strDefaultExt = m_strDefaultExt;
    request.strInitialName = m_strFileName;
    request.strFilter = m_strFilter;
    request.strTitle = m_strTitle;
    request.strInitialFolder = m_strInitialFolder;
    request.pPreview = this;
    std::vector<CString> paths;
    // A cancelled dialog leaves m_strPathName as it was.
    if (!GetUserInterface().FileDialog(request, paths) || paths.empty())
        return IDCANCEL;
    m_strPathName = paths.front();
    return IDOK;
}

CString CImagePreviewFileDlg::GetBitDepthText(UINT nDepth)
{
    // Only exact depths match, so 15 yields "Unknown" rather than the 16 bit text.
    for (const SDepthText& entry : kDepthTexts)
        if (entry.nDepth == nDepth)
            return entry.pszText;
    return "Unknown";
}

int CImagePreviewFileDlg::GetScalePercent(int nImageWidth, int nImageHeight, int nPreviewWidth, int nPreviewHeight)
{
    if (nImageWidth == 0 || nImageHeight == 0 || (nPreviewWidth >= nImageWidth && nPreviewHeight >= nImageHeight))
        return 0;
    // The smaller percentage wins so that both sides fit. A 400 x 100 image in a 160 x 120 preview
    // gives 120 by height and 40 by width, so the result is 40; the fraction is cut off, which
    // rounds toward the smaller image.
    const double dByHeight = static_cast<double>(nPreviewHeight) / nImageHeight * 100.0;
    const double dByWidth = static_cast<double>(nPreviewWidth) / nImageWidth * 100.0;
    return std::min(static_cast<int>(dByHeight), static_cast<int>(dByWidth));
}

wxWindow* CImagePreviewFileDlg::CreatePreviewWindow(wxWindow* pParent)
{
    m_pPanel = new wxPanel(pParent, wxID_ANY);
    auto* pGroup = new wxStaticBoxSizer(wxVERTICAL, m_pPanel, "Preview");
    pGroup->GetStaticBox()->SetId(ID_PREVIEW_GROUP);
    wxWindow* pBox = pGroup->GetStaticBox();
    m_pShowCheck = new wxCheckBox(pBox, ID_SHOW_PREVIEW_CHECK, "&Show preview");
    m_pPreviewArea =
        new wxWindow(pBox, ID_PREVIEW_AREA, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight), wxBORDER_NONE);
    m_pWidthText = new wxStaticText(pBox, ID_WIDTH_TEXT, "Width:");
    m_pHeightText = new wxStaticText(pBox, ID_HEIGHT_TEXT, "Height:");
    m_pDepthLabel = new wxStaticText(pBox, ID_DEPTH_LABEL, "Color depth:");
    m_pDepthText = new wxStaticText(pBox, ID_DEPTH_TEXT, "");
    pGroup->Add(m_pShowCheck, wxSizerFlags().Border(wxALL, 4));
    pGroup->Add(m_pPreviewArea, wxSizerFlags().Border(wxLEFT | wxRIGHT, 4));
    pGroup->Add(m_pWidthText, wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    pGroup->Add(m_pHeightText, wxSizerFlags().Border(wxLEFT, 4));
    pGroup->Add(m_pDepthLabel, wxSizerFlags().Border(wxLEFT | wxTOP, 4));
    pGroup->Add(m_pDepthText, wxSizerFlags().Expand().Border(wxLEFT | wxBOTTOM, 4));
    m_pPanel->SetSizerAndFit(pGroup);

    m_pShowCheck->Bind(wxEVT_CHECKBOX, &CImagePreviewFileDlg::OnShowPreviewClick, this);
    m_pPreviewArea->Bind(wxEVT_PAINT, &CImagePreviewFileDlg::OnPaintPreview, this);
    m_pPanel->Bind(wxEVT_DESTROY, &CImagePreviewFileDlg::OnPanelDestroy, this);

    // Without a stored value the preview is on. The controls are then shown or hidden to match
    // before the panel is handed over.
    m_bShowPreview = GetAppProfile().GetProfileInt(kProfileSection, kProfileKey, 1) != 0;
    m_pShowCheck->SetValue(m_bShowPreview);
    ShowPreviewControls(m_bShowPreview);
    return m_pPanel;
}

void CImagePreviewFileDlg::OnShowPreviewClick(wxCommandEvent&)
{
    m_bShowPreview = m_pShowCheck->GetValue();
    ShowPreviewControls(m_bShowPreview);
    // A file selected while the preview was off was only remembered, so it is loaded now.
    if (m_bShowPreview)
        OnFileNameChange(m_strSelected);
}

void CImagePreviewFileDlg::ShowPreviewControls(bool bShow)
{
    for (wxWindow* pControl :
         {static_cast<wxWindow*>(m_pWidthText), static_cast<wxWindow*>(m_pHeightText),
          static_cast<wxWindow*>(m_pDepthLabel), static_cast<wxWindow*>(m_pDepthText), m_pPreviewArea})
        pControl->Show(bShow);
    // Hidden controls give up their place in the sizer, so the panel is laid out again after each
    // switch.
    m_pPanel->Layout();
}

void CImagePreviewFileDlg::OnFileNameChange(const CString& strPath)
{
    CWaitCursor wait;
    // Recorded before the early return, because OnShowPreviewClick loads this path when the
    // preview is switched on later.
    m_strSelected = strPath;
    if (!m_pPanel || !m_bShowPreview)
        return;
    // A load result of 0 counts as success. After an empty path or a failed load m_Image may not
    // match the selection, so other code relies on m_bHasImage.
    m_bHasImage = !strPath.IsEmpty() && m_Image.LoadFile(strPath, true, ISFMT_NONE, 0) == 0 && m_Image.HasImage();
    // Must come before Resize, which changes m_Image: the labels are to give the size and depth of
    // the file, not of the shrunken copy.
    ShowImageInfo();
    m_DisplaySize = wxSize(0, 0);
    if (m_bHasImage) {
        const int nWidth = m_Image.GetWidth();
        const int nHeight = m_Image.GetHeight();
        const int nPercent = GetScalePercent(nWidth, nHeight, kPreviewWidth, kPreviewHeight);
        // The full size stands when no shrinking is needed or when Resize fails.
        m_DisplaySize = wxSize(nWidth, nHeight);
        // For the 400 x 100 image at 40 percent this gives 40 * 401 / 100 = 160 by 40 * 101 / 100
        // = 40.
        const CSize scaled(nPercent * (nWidth + 1) / 100, nPercent * (nHeight + 1) / 100);
        if (nPercent > 0 && m_Image.Resize(scaled, 0) == 0)
            m_DisplaySize = wxSize(scaled.cx, scaled.cy);
    }
    m_pPanel->Refresh();
}

void CImagePreviewFileDlg::ShowImageInfo()
{
    if (!m_bHasImage) {
        m_pWidthText->SetLabel("Width:");
        m_pHeightText->SetLabel("Height:");
        m_pDepthText->SetLabel("");
        return;
    }
    m_pWidthText->SetLabel(wxString::Format("Width: %d", m_Image.GetWidth()));
    m_pHeightText->SetLabel(wxString::Format("Height: %d", m_Image.GetHeight()));
    m_pDepthText->SetLabel(ToWx(GetBitDepthText(m_Image.GetBitDepth())));
}

wxPoint CImagePreviewFileDlg::GetDrawOrigin() const
{
    const wxSize area = m_pPreviewArea ? m_pPreviewArea->GetClientSize() : wxSize(kPreviewWidth, kPreviewHeight);
    // An image shown at 160 x 40 in a 160 x 120 area starts at (0, 40). One larger than the area
    // gets a negative origin and shows its middle.
    return wxPoint((area.x - m_DisplaySize.x) / 2, (area.y - m_DisplaySize.y) / 2);
}

void CImagePreviewFileDlg::OnPaintPreview(wxPaintEvent&)
{
    wxPaintDC dc(m_pPreviewArea);
    DrawPreview(dc);
}

void CImagePreviewFileDlg::DrawPreview(wxDC& dc) const
{
    // Switching the preview off does not free the image, so both flags are tested.
    if (!m_bShowPreview || !m_bHasImage)
        return;
    CWxDcCanvas canvas(dc);
    const wxPoint origin = GetDrawOrigin();
    (void)m_Image.Draw(&canvas, CPoint(origin.x, origin.y));  // a failed paint leaves the area empty
}

void CImagePreviewFileDlg::OnPanelDestroy(wxWindowDestroyEvent& event)
{
    event.Skip();
    m_Image.Free();
    m_bHasImage = false;
    // Cleared so that the destructor does not destroy the panel a second time and OnFileNameChange
    // stops before touching controls that are gone.
    m_pPanel = nullptr;
    m_pPreviewArea = nullptr;
    m_pShowCheck = nullptr;
    // A profile that cannot be written keeps the old state; the dialog has nothing to report it to.
    (void)GetAppProfile().WriteProfileInt(kProfileSection, kProfileKey, m_bShowPreview ? 1 : 0);
}
