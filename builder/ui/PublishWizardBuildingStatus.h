#pragma once
// The Publish Wizard's building page: once shown it writes the answers into the configuration (a change
// is one undo step and marks the project, whether the wizard ends with Finish or Cancel) and, as soon as
// the page is up, builds it with the wizard's front-end into its log box and progress bar. The
// build's outcome goes into the record and the finished page follows by itself. Cancel meanwhile asks,
// and a Yes stops the build at its next cancel test; the wizard stays.

#include "builder/DesignDocBuildDocument.h"
#include "builder/ui/PublishWizardPage.h"
#include "builder/ui/SetupBuilderWizard.h"

class CHistoryEdit;
class wxGauge;
class wxWizardEvent;

class CPublishWizardBuildingStatus : public CPublishWizardPage {
public:
    enum { IDD = 1413, ID_PROGRESS = 1902, ID_LOG = 1004 };
    static constexpr const char* kAbortQuestion = "Are you are you want to abort the build?";

    explicit CPublishWizardBuildingStatus(CPublishWizard& wizard);

    void OnShown() override;
    /// The build of the record's configuration, as the page runs it once it is shown.
    void RunBuild();

    CHistoryEdit* GetLog() const { return m_pLog; }
    wxGauge* GetProgress() const { return m_pProgress; }
    bool IsBuilding() const { return m_bBuilding; }

private:
    void CreateControls();
    void OnCancel(wxWizardEvent& event);

    wxGauge* m_pProgress = nullptr;
    CHistoryEdit* m_pLog = nullptr;
    int m_bAbort = 0;
    bool m_bBuilding = false;
    CDesignDocBuildDocument m_BuildDocument;
    CSetupBuilderWizard m_Builder;
};
