#pragma once
// The resizable sheet in wizard mode: its pages follow one another without tabs, with Back, Next or
// Finish, Cancel and Help below them. Before each step the shown page is asked (OnWizardBack,
// OnWizardNext, OnWizardFinish) and may refuse it; the page that becomes shown hears OnSetActive, also the
// first one as the sheet appears, and says which buttons apply. Finish ends the sheet with wxID_OK.
//
// Order of use: Create, the setters, CreateWizardButtons, AddPage for each page, LayoutDialog, ShowModal.

#include "common/ui/VLResizePropSheet.h"

class wxButton;
class wxInitDialogEvent;
class wxKeyEvent;

class CVLResizeWizardSheet : public CVLResizePropSheet {
public:
    /// The buttons a page lets apply (SetWizardButtons).
    enum EWizardButton : int { WIZARD_BACK = 0x1, WIZARD_NEXT = 0x2, WIZARD_FINISH = 0x4 };
    enum { ID_WIZARD_BACK = wxID_BACKWARD, ID_WIZARD_NEXT = wxID_FORWARD, ID_WIZARD_FINISH = wxID_HIGHEST + 1 };

    CVLResizeWizardSheet();

    /// Back, Next, Finish and Cancel, and Help when asked for; Back and Next apply until a page says else.
    void CreateWizardButtons(bool bHelp);
    /// WIZARD_* bits: Back is enabled with its bit; with WIZARD_FINISH the Finish button stands in place of
    /// Next, else Next shows, enabled with its bit.
    void SetWizardButtons(int nButtons);
    int GetWizardButtons() const { return m_nButtons; }
    /// The step of the button, as a click on it would take it, whether or not the button shows.
    void PressButton(EWizardButton nButton);
    wxButton* GetButton(EWizardButton nButton) const;

    /// The pages stand in a book without tabs.
    wxBookCtrlBase* CreateBookCtrl() override;
    void EndModal(int nReturnCode) override;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnButton(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void GoToPage(int nPage);
    void FocusActivePage();

    wxButton* m_pBack = nullptr;
    wxButton* m_pNext = nullptr;
    wxButton* m_pFinish = nullptr;
    int m_nButtons = WIZARD_BACK | WIZARD_NEXT;
    bool m_bAppeared = false;  // showing the sheet again does not enter its page again
};
