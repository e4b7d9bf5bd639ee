#include "common/ui/VLResizeWizardSheet.h"

#include "common/ui/TabOrder.h"
#include "common/ui/VLResizePropPage.h"
#include "platform/ui/wx/UnheldTextGuard.h"

#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

CVLResizeWizardSheet::CVLResizeWizardSheet()
{
    Bind(wxEVT_INIT_DIALOG, &CVLResizeWizardSheet::OnInitDialog, this);
    Bind(wxEVT_BUTTON, &CVLResizeWizardSheet::OnButton, this, ID_WIZARD_BACK);
    Bind(wxEVT_BUTTON, &CVLResizeWizardSheet::OnButton, this, ID_WIZARD_NEXT);
    Bind(wxEVT_BUTTON, &CVLResizeWizardSheet::OnButton, this, ID_WIZARD_FINISH);
    Bind(wxEVT_CHAR_HOOK, &CVLResizeWizardSheet::OnCharHook, this);
}

wxBookCtrlBase* CVLResizeWizardSheet::CreateBookCtrl()
{
    return new wxSimplebook(this, wxID_ANY);
}

void CVLResizeWizardSheet::CreateWizardButtons(bool bHelp)
{
    auto* pRow = new wxBoxSizer(wxHORIZONTAL);
    m_pBack = new wxButton(this, ID_WIZARD_BACK, "< &Back");
    m_pNext = new wxButton(this, ID_WIZARD_NEXT, "&Next >");
    m_pFinish = new wxButton(this, ID_WIZARD_FINISH, "&Finish");
    pRow->AddStretchSpacer();
    pRow->Add(m_pBack, wxSizerFlags().Border(wxLEFT));
    pRow->Add(m_pNext, wxSizerFlags());
    pRow->Add(m_pFinish, wxSizerFlags());
    pRow->Add(new wxButton(this, wxID_CANCEL, "Cancel"), wxSizerFlags().Border(wxLEFT));
    if (bHelp)
        pRow->Add(new wxButton(this, wxID_HELP, "&Help"), wxSizerFlags().Border(wxLEFT));
    GetInnerSizer()->Add(pRow, wxSizerFlags().Expand().Border());
    SetWizardButtons(m_nButtons);
}

void CVLResizeWizardSheet::SetWizardButtons(int nButtons)
{
    m_nButtons = nButtons;
    if (!m_pNext)
        return;
    const bool bFinish = (nButtons & WIZARD_FINISH) != 0;
    m_pBack->Enable((nButtons & WIZARD_BACK) != 0);
    m_pNext->Show(!bFinish);
    m_pNext->Enable((nButtons & WIZARD_NEXT) != 0);
    m_pFinish->Show(bFinish);
    (bFinish ? m_pFinish : m_pNext)->SetDefault();
    Layout();
}

wxButton* CVLResizeWizardSheet::GetButton(EWizardButton nButton) const
{
    switch (nButton) {
    case WIZARD_BACK:
        return m_pBack;
    case WIZARD_NEXT:
        return m_pNext;
    case WIZARD_FINISH:
        return m_pFinish;
    }
    return nullptr;
}

// The first page is told it is shown as the sheet appears, as the later ones are when they are reached.
void CVLResizeWizardSheet::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    if (m_bAppeared)
        return;
    m_bAppeared = true;
    if (CVLResizePropPage* pPage = GetActivePage())
        pPage->OnSetActive();
    FocusActivePage();
}

void CVLResizeWizardSheet::EndModal(int nReturnCode)
{
    m_bAppeared = false;
    CVLResizePropSheet::EndModal(nReturnCode);
}

void CVLResizeWizardSheet::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_WIZARD_BACK:
        PressButton(WIZARD_BACK);
        break;
    case ID_WIZARD_NEXT:
        PressButton(WIZARD_NEXT);
        break;
    case ID_WIZARD_FINISH:
        PressButton(WIZARD_FINISH);
        break;
    }
}

// The toolkit's Tab order of the pages is the one they had when the sheet was laid out: the page of a
// control made when it is first shown (the argument grid) stays out of it, Shift+Tab never comes back into
// the page from the buttons.
void CVLResizeWizardSheet::OnCharHook(wxKeyEvent& event)
{
    if (!MoveFocusOnTab(event))
        event.Skip();
}

void CVLResizeWizardSheet::PressButton(EWizardButton nButton)
{
    CVLResizePropPage* pPage = GetActivePage();
    const int nPage = GetBookCtrl()->GetSelection();
    // Each step reads the page's fields first.
    if (!pPage || !CUnheldTextGuard::CheckFields(*pPage))
        return;
    switch (nButton) {
    case WIZARD_BACK:
        if (pPage->OnWizardBack())
            GoToPage(nPage - 1);
        return;
    case WIZARD_NEXT:
        if (pPage->OnWizardNext())
            GoToPage(nPage + 1);
        return;
    case WIZARD_FINISH:
        if (pPage->OnWizardFinish())
            EndModal(wxID_OK);
        return;
    }
}

void CVLResizeWizardSheet::GoToPage(int nPage)
{
    wxBookCtrlBase* pBook = GetBookCtrl();
    if (nPage < 0 || static_cast<size_t>(nPage) >= pBook->GetPageCount())
        return;
    pBook->SetSelection(static_cast<size_t>(nPage));
    FocusActivePage();
}

// A page comes up with its first control focused. Otherwise the focus stays with the button pressed, or
// with nothing once Next gives way to Finish, and the desktop's Tab order still runs through the page left
// behind, never into the new one.
void CVLResizeWizardSheet::FocusActivePage()
{
    if (CVLResizePropPage* pPage = GetActivePage())
        pPage->SetFocus();
}
