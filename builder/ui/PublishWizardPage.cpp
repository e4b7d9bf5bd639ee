#include "builder/ui/PublishWizardPage.h"

#include "builder/ui/PublishWizard.h"
#include "common/ISImageEx.h"
#include "common/PathHelpers.h"
#include "common/ui/WxImageConversion.h"
#include "document/DesignDoc.h"
#include "shell/DirectoryManager.h"

#include <wx/dcclient.h>

CPublishWizardPage::CPublishWizardPage(CPublishWizard& wizard) : wxWizardPageSimple(&wizard), m_Wizard(wizard) {}

wxWindow* CPublishWizardPage::CreateHeader()
{
    m_pHeader = new wxWindow(this, ID_HEADER_PICTURE, wxDefaultPosition, wxSize(-1, kHeaderHeight));
    m_pHeader->Bind(wxEVT_PAINT, &CPublishWizardPage::OnPaintHeader, this);
    const CString strProgram = TrimTrailingSeparators(GetDocument().GetDirectories().GetProgramFolder());
    (void)LoadHeaderPicture(FindPathNoCase(strProgram, CPublishWizard::kHeaderPicture));
    return m_pHeader;
}

// A program without the picture shows its pages without the band.
bool CPublishWizardPage::LoadHeaderPicture(const CString& strPath)
{
    CISImageEx picture;
    m_Header = wxImage();
    m_Scaled = wxBitmap();
    const bool bLoaded = !strPath.IsEmpty() && picture.LoadFile(strPath) == 0 && picture.HasImage();
    if (bLoaded)
        m_Header = ToWxImage(picture);
    m_pHeader->Show(bLoaded);
    Layout();
    return bLoaded;
}

CPubWizardData& CPublishWizardPage::GetData() const
{
    return m_Wizard.GetData();
}

CDesignDoc& CPublishWizardPage::GetDocument() const
{
    return m_Wizard.GetDocument();
}

void CPublishWizardPage::OnPaintHeader(wxPaintEvent&)
{
    wxPaintDC dc(m_pHeader);
    if (!m_Header.IsOk())
        return;
    const wxSize size = m_pHeader->GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    if (!m_Scaled.IsOk() || m_Scaled.GetSize() != size)
        m_Scaled = wxBitmap(m_Header.Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    dc.DrawBitmap(m_Scaled, 0, 0);
}
