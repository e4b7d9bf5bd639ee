/*
 * Runs a preview of the screen that SetScreen last supplied, from a button added beside OK. The
 * sheet keeps a plain pointer to the screen and a reference to the document, so both must outlive
 * their use here. SetScreen and CreatePreviewButton may come in either order, as each sets the
 * button's state from the current screen.
 */
#include "screendesign/ui/ScreenPropsPropertySheet.h"

#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLResizePropPage.h"
#include "document/DesignDoc.h"
#include "screens/TSYScreenBase.h"
#include "shell/ProgramPictures.h"

#include <wx/button.h>

CScreenPropsPropertySheet::CScreenPropsPropertySheet(wxWindow* pParent, const wxString& strCaption, int nFirstPage,
                                                     CDesignDoc& doc)
    : m_Doc(doc)
{
    Create(pParent, strCaption, nFirstPage, kDesignedWidth, kDesignedHeight);
    Bind(wxEVT_BUTTON, &CScreenPropsPropertySheet::OnPreview, this, ID_PREVIEW);
}

void CScreenPropsPropertySheet::SetScreen(CTSYScreenBase* pScreen)
{
    m_pScreen = pScreen;
    if (m_pPreview)
        m_pPreview->Enable(pScreen != nullptr);
}

void CScreenPropsPropertySheet::CreatePreviewButton()
{
    wxWindow* pOK = FindWindow(wxID_OK);
    // Without an OK button there is no row to join, and a second call must not add a second
    // button.
    if (!pOK || m_pPreview)
        return;
    m_pPreview = new wxButton(pOK->GetParent(), ID_PREVIEW, kPreviewCaption);
    m_pPreview->SetBitmap(CProgramPictureLoader::LoadMaskedBitmap(BITMAP_PREVIEW));
    m_pPreview->SetToolTip(kPreviewToolTip);
    m_pPreview->SetFont(pOK->GetFont());
    m_pPreview->MoveBeforeInTabOrder(pOK);
    m_pPreview->Enable(m_pScreen != nullptr);
    // In the buttons' own row it stays at the left margin, beside the others, however the sheet is sized.
    if (wxSizer* pRow = pOK->GetContainingSizer()) {
        pRow->Insert(0, m_pPreview, wxSizerFlags().Centre().Border(wxRIGHT, kPreviewLeft));
        Layout();
    }
}

void CScreenPropsPropertySheet::OnPreview(wxCommandEvent&)
{
    if (!m_pScreen)
        return;
    // The result is ignored on purpose: if the page refuses its input, the preview still opens
    // with what the screen holds.
    if (CVLResizePropPage* pPage = GetActivePage())
        (void)pPage->TransferDataFromWindow();
    m_Doc.PreviewScreen(m_pScreen, this);
}
