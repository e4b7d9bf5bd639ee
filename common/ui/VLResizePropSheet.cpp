/*
 * Runs a tabbed dialog that passes page changes, Cancel, Help and its ending on to the pages, and
 * that can pick a colour from the screen. Create must succeed first; pages are then added, and
 * LayoutDialog applies what was set up before it: first page, icon, placement, tab pictures and
 * colour polling. A timer and the mouse events share the picking: the timer notices the cursor
 * leaving the sheet and starts a pick with the mouse captured, and motion events end it when the
 * cursor returns. EndModal or the destructor saves the state and stops the picking.
 */
#include "common/ui/VLResizePropSheet.h"

#include "common/WindowPlacement.h"
#include "common/ui/ProgramPictureLoader.h"
#include "common/ui/VLResizePropPage.h"
#include "common/ui/WindowPlacementProfile.h"
#include "platform/ui/wx/ScreenGrab.h"
#include "shell/ProgramPictures.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/imaglist.h>

wxDEFINE_EVENT(EVT_RESIZESHEET_COLORPICKED, wxCommandEvent);

namespace {

wxColour ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Asks every page in turn; the first that refuses ends it.
bool EveryPage(const wxBookCtrlBase& book, bool (wxWindow::*pfnStep)())
{
    // With no pages the answer is true. Pages before the refusing one have already run the step
    // and are not rolled back.
    for (size_t i = 0; i < book.GetPageCount(); ++i)
        if (!(book.GetPage(i)->*pfnStep)())
            return false;
    return true;
}

}  // namespace

CVLResizePropSheet::CVLResizePropSheet() : m_PollTimer(this, ID_COLOR_POLL_TIMER) {}

CVLResizePropSheet::~CVLResizePropSheet()
{
    // For a sheet destroyed without EndModal. The book is still alive here, as child windows go in
    // the base class destructors.
    if (!m_bStateSaved)
        SaveState();
}

bool CVLResizePropSheet::Create(wxWindow* pParent, const wxString& strCaption, int nFirstPage, int nInitialWidth,
                                int nInitialHeight)
{
    // Kept for LayoutDialog, because no pages exist yet to select or measure.
    m_nFirstPage = nFirstPage;
    m_nInitialWidth = nInitialWidth;
    m_nInitialHeight = nInitialHeight;
    constexpr long kStyle = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX | wxCLIP_CHILDREN;
    if (!wxPropertySheetDialog::Create(pParent, wxID_ANY, strCaption, wxDefaultPosition, wxDefaultSize, kStyle))
        return false;
    // Made only after the window exists; a null pointer tells SaveState that there is no book to
    // ask.
    m_pPlacement = std::make_unique<CWindowPlacementProfile>(*this);
    Bind(wxEVT_TIMER, &CVLResizePropSheet::OnPollTimer, this, ID_COLOR_POLL_TIMER);
    Bind(wxEVT_MOTION, &CVLResizePropSheet::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CVLResizePropSheet::OnLeftDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CVLResizePropSheet::OnCaptureLost, this);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CVLResizePropSheet::OnPageChanging, this);
    Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &CVLResizePropSheet::OnPageChanged, this);
    Bind(wxEVT_BUTTON, &CVLResizePropSheet::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &CVLResizePropSheet::OnHelpButton, this, wxID_HELP);
    return true;
}

CVLResizePropPage* CVLResizePropSheet::GetPage(int nIndex) const
{
    const wxBookCtrlBase* pBook = GetBookCtrl();
    // An index of wxNOT_FOUND (-1), which a book reports when nothing is selected, also gives
    // null.
    if (!pBook || nIndex < 0 || static_cast<size_t>(nIndex) >= pBook->GetPageCount())
        return nullptr;
    return dynamic_cast<CVLResizePropPage*>(pBook->GetPage(static_cast<size_t>(nIndex)));
}

// Only the sheet's own book speaks for its pages: a tab control on a page changes its own tabs.
void CVLResizePropSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != GetBookCtrl())
        return;
    if (CVLResizePropPage* pPage = GetPage(event.GetOldSelection()); pPage && !pPage->OnKillActive())
        event.Veto();
}

void CVLResizePropSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    if (event.GetEventObject() != GetBookCtrl())
        return;
    if (CVLResizePropPage* pPage = GetPage(event.GetSelection()))
        pPage->OnSetActive();
}

// The shown page is asked, as Windows asks it.
void CVLResizePropSheet::OnCancel(wxCommandEvent& event)
{
    // Returning without Skip keeps the event from the dialog's own Cancel handling, so the sheet
    // stays open.
    if (CVLResizePropPage* pPage = GetActivePage(); pPage && !pPage->OnQueryCancel())
        return;
    event.Skip();
}

void CVLResizePropSheet::OnHelpButton(wxCommandEvent&)
{
    if (CVLResizePropPage* pPage = GetActivePage())
        pPage->OnHelp();
}

void CVLResizePropSheet::SetTabBitmap(const wxBitmap& bitmap, COLORREF maskColor)
{
    m_TabBitmap = bitmap;
    m_MaskColor = maskColor;
}

void CVLResizePropSheet::SetTabBitmap(int nBitmapId)
{
    SetTabBitmap(CProgramPictureLoader::LoadBitmap(nBitmapId), CProgramPictureLoader::GetMaskColor(nBitmapId));
}

void CVLResizePropSheet::AddPage(CVLResizePropPage* pPage)
{
    GetBookCtrl()->AddPage(pPage, pPage->GetTitle());
}

void CVLResizePropSheet::LayoutDialog(int nCentreFlags)
{
    // The base class sizes the sheet to its contents first; a placement or initial size set before
    // this would be overwritten.
    wxPropertySheetDialog::LayoutDialog(nCentreFlags);
    wxBookCtrlBase* pBook = GetBookCtrl();
    if (m_nFirstPage > 0 && static_cast<size_t>(m_nFirstPage) < pBook->GetPageCount())
        pBook->SetSelection(static_cast<size_t>(m_nFirstPage));
    if (m_bSmallIcon)
        ApplySmallIcon();
    // Without a key the size from the base layout stands; the initial size is a fallback for a key
    // with nothing saved.
    if (!m_strPlacementKey.IsEmpty() && !m_pPlacement->Restore(m_strPlacementKey))
        ApplyInitialSize();
    if (m_TabBitmap.IsOk())
        ApplyTabPictures();
    RemoveApplyMnemonic();
    if (m_bColorPickerOn && !m_PollTimer.IsRunning())
        m_PollTimer.Start(kColorPollMilliseconds);
}

void CVLResizePropSheet::ApplyInitialSize()
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    const wxSize current = GetSize();
    const CRect rect =
        CWindowPlacement::InitialRect(m_nInitialWidth, m_nInitialHeight, CSize(current.GetWidth(), current.GetHeight()),
                                      CSize(work.GetWidth(), work.GetHeight()));
    SetSize(rect.left, rect.top, rect.Width(), rect.Height());
    Refresh();
}

void CVLResizePropSheet::ApplySmallIcon()
{
    const wxIconBundle icons = CProgramPictureLoader::LoadIcons(ICON_PROGRAM);
    if (!icons.IsEmpty())
        SetIcons(icons);
}

void CVLResizePropSheet::ApplyTabPictures()
{
    auto* pPictures = new wxImageList(kTabPictureSize, kTabPictureSize, true, 4);
    pPictures->Add(m_TabBitmap, ToWxColour(m_MaskColor));
    wxBookCtrlBase* pBook = GetBookCtrl();
    // The book takes ownership of the list, so it must not be deleted here.
    pBook->AssignImageList(pPictures);
    // Pages beyond the pictures get none: with 3 pictures and 5 pages, pages 0 to 2 receive one.
    const int nPictures = pPictures->GetImageCount();
    for (size_t i = 0; i < pBook->GetPageCount() && static_cast<int>(i) < nPictures; ++i)
        pBook->SetPageImage(i, static_cast<int>(i));
}

void CVLResizePropSheet::RemoveApplyMnemonic()
{
    auto* pApply = dynamic_cast<wxButton*>(FindWindow(wxID_APPLY));
    if (!pApply)
        return;
    wxString strLabel = pApply->GetLabel();
    // Replace returns the number of ampersands removed: "&Apply" becomes "Apply" with 1, while a
    // label without one is not set again.
    if (strLabel.Replace("&", "") > 0)
        pApply->SetLabel(strLabel);
}

CVLResizePropPage* CVLResizePropSheet::GetActivePage() const
{
    return dynamic_cast<CVLResizePropPage*>(GetBookCtrl() ? GetBookCtrl()->GetCurrentPage() : nullptr);
}

bool CVLResizePropSheet::TransferDataToWindow()
{
    return wxPropertySheetDialog::TransferDataToWindow() && EveryPage(*GetBookCtrl(), &wxWindow::TransferDataToWindow);
}

bool CVLResizePropSheet::TransferDataFromWindow()
{
    return wxPropertySheetDialog::TransferDataFromWindow() &&
        EveryPage(*GetBookCtrl(), &wxWindow::TransferDataFromWindow);
}

// OK leaves the shown page first, as a change of page does.
bool CVLResizePropSheet::Validate()
{
    CVLResizePropPage* pActive = GetActivePage();
    // The order matters: a shown page that refuses to be left stops OK before the sheet or its
    // pages are validated.
    return (!pActive || pActive->OnKillActive()) && wxPropertySheetDialog::Validate() &&
        EveryPage(*GetBookCtrl(), &wxWindow::Validate);
}

void CVLResizePropSheet::EndModal(int nReturnCode)
{
    SaveState();
    const wxBookCtrlBase* pBook = GetBookCtrl();
    // The pages hear of the end before the modal loop is told to stop, so they can still use the
    // sheet.
    for (size_t i = 0; pBook && i < pBook->GetPageCount(); ++i)
        if (CVLResizePropPage* pPage = GetPage(static_cast<int>(i)))
            pPage->OnSheetEnding();
    wxPropertySheetDialog::EndModal(nReturnCode);
}

void CVLResizePropSheet::SaveState()
{
    if (!m_pPlacement)
        return;  // never created
    // Set here so that the destructor does not save a second time after EndModal.
    m_bStateSaved = true;
    const int nSelection = GetBookCtrl()->GetSelection();
    m_nLastActivePage = nSelection == wxNOT_FOUND ? 0 : nSelection;
    // Written when the sheet goes: what the sheet's owner does after OK is not kept waiting on the disk.
    if (!m_strPlacementKey.IsEmpty())
        m_pPlacement->SaveWhenGone(m_strPlacementKey);
    // Gives back the mouse and the cursor; a window must not be destroyed while it holds the
    // capture.
    EndColorPick();
    m_PollTimer.Stop();
}

void CVLResizePropSheet::EnableColorPicker(bool bOn)
{
    if (bOn) {
        m_bColorPickerOn = true;
        if (!m_PollTimer.IsRunning())
            m_PollTimer.Start(kColorPollMilliseconds);
        return;
    }
    // Stopped first, so that no tick begins a new pick while the picker is being switched off.
    m_PollTimer.Stop();
    SetFocus();
    // Must precede clearing the flag: EndColorPick returns at once when the picker is off, and the
    // capture and cross cursor would stay.
    EndColorPick();
    m_bColorPickerOn = false;
}

void CVLResizePropSheet::BeginColorPick()
{
    if (!m_bColorPickerOn || m_bPicking)
        return;
    SetFocus();
    if (IsShownOnScreen() && !HasCapture())  // a hidden window cannot take the mouse
        CaptureMouse();
    // With the capture, motion outside the sheet arrives as events and polling is not needed;
    // OnMouseMove starts it again on return.
    m_PollTimer.Stop();
    SetCursor(wxCursor(wxCURSOR_CROSS));
    m_bPicking = true;
}

void CVLResizePropSheet::EndColorPick()
{
    if (!m_bColorPickerOn || !m_bPicking)
        return;
    SetCursor(wxNullCursor);
    if (HasCapture())
        ReleaseMouse();
    m_bPicking = false;
}

bool CVLResizePropSheet::IsOverSheet(const wxPoint& screenPoint) const
{
    return GetScreenRect().Contains(screenPoint);
}

void CVLResizePropSheet::OnPollTimer(wxTimerEvent&)
{
    // Without the capture a window gets no motion events from outside itself, so the cursor's
    // position is polled.
    if (!IsOverSheet(wxGetMousePosition()))
        BeginColorPick();
    else if (m_bPicking && HasCapture())
        ReleaseMouse();
}

void CVLResizePropSheet::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    if (!m_bColorPickerOn)
        return;
    if (!IsOverSheet(ClientToScreen(event.GetPosition()))) {
        BeginColorPick();
        return;
    }
    if (!m_PollTimer.IsRunning())
        m_PollTimer.Start(kColorPollMilliseconds);
    EndColorPick();
}

void CVLResizePropSheet::OnLeftDown(wxMouseEvent& event)
{
    event.Skip();
    // The pick goes on after a click, so several colours can be taken in turn.
    if (m_bColorPickerOn && m_bPicking)
        PickColorAt(ClientToScreen(event.GetPosition()));
}

void CVLResizePropSheet::PickColorAt(const wxPoint& screenPoint)
{
    // Only colours of the program's own windows are taken.
    const wxWindow* pMain = wxTheApp->GetTopWindow();
    if (pMain && pMain != this && !pMain->GetScreenRect().Contains(screenPoint))
        return;
    wxImage pixel;
    const bool bRead =
        wxRect(wxGetDisplaySize()).Contains(screenPoint) && GrabScreenArea(wxRect(screenPoint, wxSize(1, 1)), pixel);
    CVLResizePropPage* pPage = GetActivePage();
    if (bRead && pPage) {
        wxCommandEvent picked(EVT_RESIZESHEET_COLORPICKED);
        picked.SetEventObject(this);
        // COLORREF keeps red in the low byte: red 0x12, green 0x34 and blue 0x56 travel as
        // 0x563412, which the handler reads with GetExtraLong.
        picked.SetExtraLong(static_cast<long>(RGB(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0))));
        pPage->GetEventHandler()->ProcessEvent(picked);
    }
    SetFocus();
}

void CVLResizePropSheet::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so ReleaseMouse must not be called; wxWidgets demands a handler
    // for this event from a window that captures the mouse.
    SetCursor(wxNullCursor);
    m_bPicking = false;
}
