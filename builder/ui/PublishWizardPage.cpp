/*
 * Builds the header band of a wizard page and hands the page's requests for the record and the
 * document on to the wizard, so a page keeps no copy of either. CreateHeader has to run before the
 * picture is loaded or asked about, because those methods use the header pointer without testing
 * it.
 */
#include "builder/ui/PublishWizardPage.h"

#include "builder/ui/PublishWizard.h"
#include "common/PathHelpers.h"
#include "common/ui/ScaledPictureWnd.h"
#include "document/DesignDoc.h"
#include "shell/DirectoryManager.h"

CPublishWizardPage::CPublishWizardPage(CPublishWizard& wizard) : wxWizardPageSimple(&wizard), m_Wizard(wizard) {}

wxWindow* CPublishWizardPage::CreateHeader()
{
    m_pHeader = new CScaledPictureWnd(this, ID_HEADER_PICTURE, wxSize(-1, kHeaderHeight));
    const CString strProgram = TrimTrailingSeparators(GetDocument().GetDirectories().GetProgramFolder());
    (void)LoadHeaderPicture(FindPathNoCase(strProgram, CPublishWizard::kHeaderPicture));
    return m_pHeader;
}

// A program without the picture shows its pages without the band.
bool CPublishWizardPage::LoadHeaderPicture(const CString& strPath)
{
    const bool bLoaded = m_pHeader->LoadPicture(strPath);
    // Hiding the band frees its height, which the other controls get only through the new layout
    // below.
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

bool CPublishWizardPage::HasHeaderPicture() const
{
    return m_pHeader->HasPicture();
}

wxWindow* CPublishWizardPage::GetHeaderWindow() const
{
    return m_pHeader;
}
