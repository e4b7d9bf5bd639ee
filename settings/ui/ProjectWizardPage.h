#pragma once
// What every page of the new-project wizard shares: the wizard picture in a frame at its left edge (the
// program's "Data/projw.jpi", scaled to the frame; nothing when it is missing), its controls to the right,
// its help topic for the Help button and F1, the answers it edits, and the data exchange when it is left:
// forward after its own check, backward without one.

#include "platform/mfc/String.h"

#include <wx/wizard.h>

class CDesignDoc;
class CProjectWizardAnswers;
class wxSizer;

class CProjectWizardPage : public wxWizardPageSimple {
public:
    static constexpr int kPictureFrameId = 1594;
    static constexpr const char* kPictureFile = "Data/projw.jpi";

    const CString& GetHelpTopic() const { return m_strHelpTopic; }
    /// Shows the page's help topic.
    void ShowHelp();
    /// The page's own check when Next (or Finish) leaves it, after its controls were read; false keeps the
    /// user on the page.
    virtual bool OnWizardNext() { return true; }

protected:
    CProjectWizardPage(wxWizard* pWizard, CDesignDoc& doc, CProjectWizardAnswers& answers, const char* pszHelpTopic);

    /// Puts the page's controls to the right of the picture and fills them from the answers.
    void SetContent(wxSizer* pContent);

    CDesignDoc& m_Doc;
    CProjectWizardAnswers& m_Answers;

private:
    void OnChanging(wxWizardEvent& event);
    void OnHelp(wxWizardEvent& event);
    void OnHelpKey(wxHelpEvent& event);

    CString m_strHelpTopic;
    wxWindow* m_pPicture = nullptr;
};
