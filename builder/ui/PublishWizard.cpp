#include "builder/ui/PublishWizard.h"

#include "builder/ui/PublishWizardBuildingStatus.h"
#include "builder/ui/PublishWizardFinishedPage.h"
#include "builder/ui/PublishWizardMediaType.h"
#include "builder/ui/PublishWizardOutputLocation.h"

#include <wx/button.h>
#include <wx/sizer.h>

CPublishWizard::CPublishWizard(wxWindow* pParent, CDesignDoc& doc, CPubWizardData& data)
    : wxWizard(pParent, wxID_ANY, "Publish Wizard"),
      m_Doc(doc),
      m_Data(data)
{
    m_pMediaType = new CPublishWizardMediaType(*this);
    m_pOutputLocation = new CPublishWizardOutputLocation(*this);
    m_pBuilding = new CPublishWizardBuildingStatus(*this);
    m_pFinished = new CPublishWizardFinishedPage(*this);
    wxWizardPageSimple::Chain(m_pMediaType, m_pOutputLocation);
    // No way back from the build or its result.
    m_pOutputLocation->SetNext(m_pBuilding);
    m_pBuilding->SetNext(m_pFinished);
    for (wxWizardPage* pPage :
         std::initializer_list<wxWizardPage*>{m_pMediaType, m_pOutputLocation, m_pBuilding, m_pFinished})
        GetPageAreaSizer()->Add(pPage);
}

bool CPublishWizard::Run()
{
    return RunWizard(m_pMediaType);
}

bool CPublishWizard::ShowPage(wxWizardPage* pPage, bool bGoingForward)
{
    if (!wxWizard::ShowPage(pPage, bGoingForward))
        return false;
    if (auto* pShown = dynamic_cast<CPublishWizardPage*>(GetCurrentPage()); pShown && pShown == pPage)
        pShown->OnShown();
    return true;
}

void CPublishWizard::EnableButtons(bool bBack, bool bNext)
{
    m_btnPrev->Enable(bBack);
    m_btnNext->Enable(bNext);
}

void CPublishWizard::SetNextLabel(const wxString& strLabel)
{
    m_btnNext->SetLabel(strLabel);
}

void CPublishWizard::PressNext()
{
    wxCommandEvent click(wxEVT_BUTTON, m_btnNext->GetId());
    click.SetEventObject(m_btnNext);
    m_btnNext->GetEventHandler()->ProcessEvent(click);
}
