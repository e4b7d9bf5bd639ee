#include "builder/ui/PublishWizardBuildingStatus.h"

#include "builder/DesignDocBuild.h"
#include "builder/PubWizardData.h"
#include "builder/ui/PublishWizard.h"
#include "common/ui/HistoryEdit.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/wx/WxText.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CPublishWizardBuildingStatus::CPublishWizardBuildingStatus(CPublishWizard& wizard)
    : CPublishWizardPage(wizard),
      m_BuildDocument(wizard.GetDocument()),
      m_Builder(m_BuildDocument)
{
    CreateControls();
    Bind(wxEVT_WIZARD_CANCEL, &CPublishWizardBuildingStatus::OnCancel, this);
}

void CPublishWizardBuildingStatus::CreateControls()
{
    auto* pTop = new wxBoxSizer(wxVERTICAL);
    pTop->Add(CreateHeader(), wxSizerFlags().Expand().Border(wxBOTTOM));
    m_pProgress = new wxGauge(this, ID_PROGRESS, 100);
    m_pLog = new CHistoryEdit(this, ID_LOG);
    m_pLog->SetMinSize(wxSize(520, 260));
    pTop->Add(new wxStaticText(this, wxID_ANY, "Building the setup:"), wxSizerFlags().Border(wxBOTTOM, 4));
    pTop->Add(m_pProgress, wxSizerFlags().Expand().Border(wxBOTTOM));
    pTop->Add(m_pLog, wxSizerFlags(1).Expand());
    SetSizer(pTop);
}

// The build starts once the page is up, so that it shows from the first line.
void CPublishWizardBuildingStatus::OnShown()
{
    GetWizard().EnableButtons(false, false);
    // The configuration keeps what is written here however the wizard ends, Cancel included.
    if (GetData().WriteIntoConfig()) {
        CDesignDoc& doc = GetDocument();
        doc.CheckPoint();
        doc.SetModifiedFlag(TRUE);
    }
    CallAfter(&CPublishWizardBuildingStatus::RunBuild);
}

void CPublishWizardBuildingStatus::RunBuild()
{
    CPubWizardData& data = GetData();
    if (!data.m_pConfig || m_bBuilding)
        return;
    m_bAbort = 0;
    m_bBuilding = true;
    m_Builder.SetPageControls(m_pLog, m_pProgress, &m_bAbort);
    // The build works on a copy: the configuration keeps only what the pages wrote into it.
    data.m_nResult = BuildDocumentConfiguration(GetDocument(), *data.m_pConfig, m_Builder);
    m_bBuilding = false;
    data.m_bAborted = m_bAbort ? TRUE : FALSE;
    data.m_nErrors = m_Builder.GetErrorCount();
    data.m_nWarnings = m_Builder.GetWarningCount();
    data.m_strWarnings = m_Builder.GetWarningsText();
    data.m_strErrors = m_Builder.GetErrorsText();
    data.m_strSummary = m_Builder.GetSummaryText();
    data.m_strLog = FromWx(m_pLog->GetValue());
    GetWizard().PressNext();
}

// The wizard never closes from here: a Yes only asks the build to stop.
void CPublishWizardBuildingStatus::OnCancel(wxWizardEvent& event)
{
    event.Veto();
    if (GetUserInterface().MessageBox(kAbortQuestion, "Confirm", MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_bAbort = 1;
}
