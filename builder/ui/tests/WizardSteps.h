#pragma once
// Drives the running Publish Wizard step by step: each step runs once its page has been shown, after
// whatever set the page going (the building page's build runs first), as a user's clicks would.

#include "builder/ui/PublishWizard.h"
#include "builder/ui/PublishWizardBuildingStatus.h"
#include "builder/ui/PublishWizardFinishedPage.h"
#include "builder/ui/PublishWizardMediaType.h"
#include "builder/ui/PublishWizardOutputLocation.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

class CWizardSteps {
public:
    enum EPage { MEDIA_TYPE, OUTPUT_LOCATION, BUILDING, FINISHED };
    using CStep = std::function<void(CPublishWizard&)>;

    /// The steps wait for the next wizard to run; the first runs once it shows its first page.
    explicit CWizardSteps(std::vector<std::pair<EPage, CStep>> steps) : m_Steps(std::move(steps))
    {
        wxTheApp->CallAfter([this] { Attach(); });
    }
    /// Whether every step ran.
    bool AllRan() const { return m_nNext == m_Steps.size() && m_bLastDone; }

    static wxWizardPage* Page(CPublishWizard& wizard, EPage nPage)
    {
        switch (nPage) {
        case MEDIA_TYPE:
            return wizard.GetMediaTypePage();
        case OUTPUT_LOCATION:
            return wizard.GetOutputLocationPage();
        case BUILDING:
            return wizard.GetBuildingPage();
        default:
            return wizard.GetFinishedPage();
        }
    }

private:
    void Attach()
    {
        for (wxWindow* pWindow : wxTopLevelWindows)
            if (auto* pWizard = dynamic_cast<CPublishWizard*>(pWindow); pWizard && pWizard->IsModal()) {
                m_pWizard = pWizard;
                pWizard->Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& event) {
                    event.Skip();
                    if (m_nNext < m_Steps.size() && event.GetPage() == Page(*m_pWizard, m_Steps[m_nNext].first))
                        RunNextLater();
                });
                if (!m_Steps.empty() && pWizard->GetCurrentPage() == Page(*pWizard, m_Steps.front().first))
                    RunNextLater();
                return;
            }
        ADD_FAILURE() << "no Publish Wizard runs";
    }
    void RunNextLater()
    {
        const size_t nStep = m_nNext++;
        m_pWizard->CallAfter([this, nStep] {
            EXPECT_EQ(m_pWizard->GetCurrentPage(), Page(*m_pWizard, m_Steps[nStep].first)) << "step " << nStep;
            m_Steps[nStep].second(*m_pWizard);
            m_bLastDone = nStep + 1 == m_Steps.size();
        });
    }

    std::vector<std::pair<EPage, CStep>> m_Steps;
    CPublishWizard* m_pWizard = nullptr;
    size_t m_nNext = 0;
    bool m_bLastDone = false;
};
