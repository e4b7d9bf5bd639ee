#pragma once
// The new-project wizard's sheet, titled "Project Wizard", with its seven pages in order: general
// information, source folder, window settings, theme, languages, dependencies, optional features. It
// edits the answers only; what Finish does to the project is the driver's.

#include "settings/ui/ScreenPreviewPane.h"

#include <wx/wizard.h>

#include <array>

class CDesignDoc;
class CProjectWizardAnswers;
class CProjectWizardPage;

class CProjectWizard : public wxWizard {
public:
    static constexpr size_t kPageCount = 7;

    /// The answers are seeded; the preview maker (none: an empty frame) serves the theme page.
    CProjectWizard(wxWindow* pParent, CDesignDoc& doc, CProjectWizardAnswers& answers,
                   const CScreenPreviewPaneMaker& makePreview = {});

    /// Runs the sheet modally; true when it ended with Finish.
    bool Run();

    CProjectWizardPage* GetWizardPage(size_t nIndex) const { return m_Pages[nIndex]; }

private:
    void OnHelpKey(wxHelpEvent& event);

    std::array<CProjectWizardPage*, kPageCount> m_Pages = {};
};
