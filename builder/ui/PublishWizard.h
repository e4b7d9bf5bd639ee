#pragma once
// The Publish Wizard: the guided form of the Build command, in four pages over one record: the media
// type, the output location, the build with its log and progress, and the result. Only the output
// location page goes back (to the media type); once the building page is shown the build runs to its
// end and the finished page follows by itself.

#include <wx/wizard.h>

class CDesignDoc;
class CPubWizardData;
class CPublishWizardBuildingStatus;
class CPublishWizardFinishedPage;
class CPublishWizardMediaType;
class CPublishWizardOutputLocation;

class CPublishWizard : public wxWizard {
public:
    static constexpr const char* kHeaderPicture = "Data/pw.jpi";  // inside the program folder

    /// The wizard over the record, which the caller filled from the configuration to build.
    CPublishWizard(wxWindow* pParent, CDesignDoc& doc, CPubWizardData& data);

    /// Runs the wizard from its first page; true when it ended with Finish.
    bool Run();

    /// After a page is shown, it sets the buttons it allows.
    bool ShowPage(wxWizardPage* pPage, bool bGoingForward = true) override;
    /// Which of Back and Next (or Finish) can be clicked.
    void EnableButtons(bool bBack, bool bNext);
    void SetNextLabel(const wxString& strLabel);
    /// A click on Next (or Finish), as the user would make it.
    void PressNext();

    CDesignDoc& GetDocument() const { return m_Doc; }
    CPubWizardData& GetData() const { return m_Data; }
    CPublishWizardMediaType* GetMediaTypePage() const { return m_pMediaType; }
    CPublishWizardOutputLocation* GetOutputLocationPage() const { return m_pOutputLocation; }
    CPublishWizardBuildingStatus* GetBuildingPage() const { return m_pBuilding; }
    CPublishWizardFinishedPage* GetFinishedPage() const { return m_pFinished; }

private:
    CDesignDoc& m_Doc;
    CPubWizardData& m_Data;
    CPublishWizardMediaType* m_pMediaType = nullptr;
    CPublishWizardOutputLocation* m_pOutputLocation = nullptr;
    CPublishWizardBuildingStatus* m_pBuilding = nullptr;
    CPublishWizardFinishedPage* m_pFinished = nullptr;
};
