/*
 * Runs a modal sheet whose pages are told when they are shown and asked when they are left. A
 * click on a tab, SelectPage and OK all go through the OnKillActive of the page in front, and a
 * refusal keeps the user there. Once a page has come to the front, its OnSetActive runs. Pages
 * that are not settings pages are passed over without these calls.
 */
#include "settings/ui/SettingsSheet.h"

#include "platform/ui/UserInterface.h"
#include "settings/ui/SettingsPage.h"

#include <wx/bookctrl.h>

#include <algorithm>

CSettingsSheet::CSettingsSheet(wxWindow* pParent, const wxString& strTitle, const CString& strPlacementKey)
{
    // Create makes the book control, so the bindings to it have to come later.
    Create(pParent, strTitle);
    SetPlacementKey(strPlacementKey);
    CreateButtons(wxOK | wxCANCEL | wxHELP);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CSettingsSheet::OnPageChanging, this);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CSettingsSheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &CSettingsSheet::OnHelp, this, wxID_HELP);
}

void CSettingsSheet::AddSettingsPage(CSettingsPage* pPage)
{
    AddPage(pPage);
}

void CSettingsSheet::Prepare()
{
    // Run calls this each time, and RunOverCopies may call Run repeatedly. The flag keeps a
    // reopened sheet from being laid out and centred again.
    if (m_bPrepared)
        return;
    m_bPrepared = true;
    LayoutDialog();
    // Wide enough for the tabs of every page in one row.
    if (GetSize().x < kMinWidth) {
        SetSize(wxSize(kMinWidth, GetSize().y));
        CentreOnScreen();
    }
    TransferDataToWindow();
    // The first page is in front without a tab click, so it is activated by hand. On a book
    // without pages the selection is -1, which becomes 0, and GetSettingsPage(0) then returns
    // null.
    if (CSettingsPage* pPage = GetSettingsPage(static_cast<size_t>(std::max(GetBookCtrl()->GetSelection(), 0))))
        pPage->OnSetActive();
}

int CSettingsSheet::Run()
{
    Prepare();
    return ShowModal() == wxID_OK ? IDOK : IDCANCEL;
}

int CSettingsSheet::RunOverCopies(bool bCopiedIn, const CString& strWhat, const std::function<bool()>& fnCopyBack)
{
    CString strText;
    if (!bCopiedIn) {
        strText.Format("The %s could not be copied.", strWhat.GetString());
        GetUserInterface().MessageBox(strText, "Error", MB_OK | MB_ICONERROR);
        return IDCANCEL;
    }
    // If the user presses OK and the copy back fails, the message appears and the sheet opens
    // again. The loop ends with a successful copy or with Cancel.
    while (Run() == IDOK) {
        if (fnCopyBack())
            return IDOK;
        strText.Format("The %s could not be copied back.", strWhat.GetString());
        GetUserInterface().MessageBox(strText, "Error", MB_OK | MB_ICONERROR);
    }
    return IDCANCEL;
}

// Null stands both for an index past the last page and for a page of another class, so callers
// test the result.
CSettingsPage* CSettingsSheet::GetSettingsPage(size_t nIndex) const
{
    return nIndex < GetBookCtrl()->GetPageCount() ? dynamic_cast<CSettingsPage*>(GetBookCtrl()->GetPage(nIndex))
                                                  : nullptr;
}

size_t CSettingsSheet::GetSettingsPageCount() const
{
    return GetBookCtrl()->GetPageCount();
}

bool CSettingsSheet::SelectPage(size_t nIndex)
{
    const int nBefore = GetBookCtrl()->GetSelection();
    CSettingsPage* pOld = nBefore == wxNOT_FOUND ? nullptr : GetSettingsPage(static_cast<size_t>(nBefore));
    if (pOld && !pOld->OnKillActive())
        return false;
    // ChangeSelection sends no page events, unlike SetSelection. The leaving and showing calls are
    // therefore made here, and each happens once.
    GetBookCtrl()->ChangeSelection(nIndex);
    if (CSettingsPage* pNew = GetSettingsPage(nIndex))
        pNew->OnSetActive();
    return true;
}

// OK leaves the page in front like a tab would; the others were read when they were left.
bool CSettingsSheet::Validate()
{
    // The dialog's OK handling calls this before it transfers data and closes; false keeps the
    // sheet open.
    const int nSelection = GetBookCtrl()->GetSelection();
    CSettingsPage* pPage = nSelection == wxNOT_FOUND ? nullptr : GetSettingsPage(static_cast<size_t>(nSelection));
    return !pPage || pPage->OnKillActive();
}

void CSettingsSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    const int nOld = event.GetOldSelection();
    CSettingsPage* pPage = nOld == wxNOT_FOUND ? nullptr : GetSettingsPage(static_cast<size_t>(nOld));
    if (pPage && !pPage->OnKillActive())
        event.Veto();
}

void CSettingsSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    if (CSettingsPage* pPage = GetSettingsPage(static_cast<size_t>(event.GetSelection())))
        pPage->OnSetActive();
    // Lets further handlers of the page change receive the event as well.
    event.Skip();
}

void CSettingsSheet::OnHelp(wxCommandEvent&)
{
    const int nSelection = GetBookCtrl()->GetSelection();
    if (CSettingsPage* pPage = nSelection == wxNOT_FOUND ? nullptr : GetSettingsPage(static_cast<size_t>(nSelection)))
        pPage->ShowHelp();
}
