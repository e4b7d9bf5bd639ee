#include "builder/ui/BuildSettingsPropertySheet.h"

#include "builder/ui/BldSettingsSetupFile.h"
#include "builder/ui/BuildSettingsCodeSigning.h"
#include "builder/ui/BuildSettingsDTConstants.h"
#include "builder/ui/BuildSettingsPrePostBuild.h"
#include "builder/ui/BuildSettingsResources.h"
#include "document/DesignDoc.h"
#include "platform/ui/UserInterface.h"

#include <wx/bookctrl.h>

CBuildSettingsPropertySheet::CBuildSettingsPropertySheet(wxWindow* pParent, CDesignDoc& doc, CBuildConfig* pCurrent)
    : m_Doc(doc),
      m_pCurrentConfig(pCurrent)
{
    Create(pParent, "Build Settings", 0, kInitialWidth, kInitialHeight);
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    AddPage(new CBldSettingsSetupFile(*this));
    AddPage(new CBuildSettingsDTConstants(*this));
    AddPage(new CBuildSettingsCodeSigning(*this));
    AddPage(new CBuildSettingsResources(*this));
    AddPage(new CBuildSettingsPrePostBuild(*this));
    LayoutDialog();
    ApplyInitialSize();
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CBuildSettingsPropertySheet::OnPageChanging, this);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CBuildSettingsPropertySheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &CBuildSettingsPropertySheet::OnHelp, this, wxID_HELP);
}

int CBuildSettingsPropertySheet::DoModal()
{
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

CBuildSettingsPage* CBuildSettingsPropertySheet::GetSettingsPage(size_t nIndex) const
{
    return nIndex < GetBookCtrl()->GetPageCount() ? static_cast<CBuildSettingsPage*>(GetBookCtrl()->GetPage(nIndex))
                                                  : nullptr;
}

CBuildSettingsPage* CBuildSettingsPropertySheet::GetShownPage() const
{
    return static_cast<CBuildSettingsPage*>(GetBookCtrl()->GetCurrentPage());
}

// The page being left stores and checks itself; a failed check keeps it.
void CBuildSettingsPropertySheet::OnPageChanging(wxBookCtrlEvent& event)
{
    CBuildSettingsPage* pPage = GetSettingsPage(static_cast<size_t>(event.GetOldSelection()));
    if (pPage && !pPage->Leave())
        event.Veto();
}

void CBuildSettingsPropertySheet::ActivatePage(CBuildSettingsPage& page)
{
    if (&page == m_pActivePage)
        return;
    m_pActivePage = &page;
    page.Activate();
}

void CBuildSettingsPropertySheet::OnPageChanged(wxBookCtrlEvent& event)
{
    if (CBuildSettingsPage* pPage = GetSettingsPage(static_cast<size_t>(event.GetSelection())))
        ActivatePage(*pPage);
}

void CBuildSettingsPropertySheet::OnHelp(wxCommandEvent&)
{
    if (CBuildSettingsPage* pPage = GetShownPage())
        (void)m_Doc.m_HelpTopics.DisplayTopic(pPage->GetHelpTopic());
}
