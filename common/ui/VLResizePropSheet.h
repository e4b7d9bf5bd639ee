#pragma once
// The resizable property sheet every sheet of the programs builds on: its placement is kept in the profile
// under the owner's key (a first showing gets the initial size, centred), its tabs may show pictures cut from
// one strip, its Apply button shows no mnemonic, and a screen colour picker hands a picked colour to the
// active page (EVT_RESIZESHEET_COLORPICKED, the colour as COLORREF in GetExtraLong()).
//
// The pages hear the MFC way when they become active, are left (they may refuse), when Cancel is chosen
// (they may refuse), when the sheet ends and when Help is asked for.
//
// Order of use: Create, the setters, CreateButtons, AddPage for each page, LayoutDialog, then ShowModal.

#include "platform/base/WinTypes.h"
#include "platform/mfc/String.h"

#include <wx/bitmap.h>
#include <wx/bookctrl.h>
#include <wx/propdlg.h>
#include <wx/timer.h>

#include <memory>

class CVLResizePropPage;
class CWindowPlacementProfile;

wxDECLARE_EVENT(EVT_RESIZESHEET_COLORPICKED, wxCommandEvent);

class CVLResizePropSheet : public wxPropertySheetDialog {
public:
    static constexpr COLORREF kDefaultMaskColor = RGB(255, 0, 255);
    static constexpr int kTabPictureSize = 16;
    static constexpr int kColorPollMilliseconds = 200;

    CVLResizePropSheet();
    ~CVLResizePropSheet() override;

    /// -1 keeps the designed size in that direction at a first showing.
    bool Create(wxWindow* pParent, const wxString& strCaption, int nFirstPage = 0, int nInitialWidth = -1,
                int nInitialHeight = -1);

    /// Profile section of the placement; empty (the default) reads and writes none and keeps the designed size.
    void SetPlacementKey(const CString& strKey) { m_strPlacementKey = strKey; }
    /// A strip of 16 x 16 pictures, picture i for tab i; the mask colour is transparent.
    void SetTabBitmap(const wxBitmap& bitmap, COLORREF maskColor = kDefaultMaskColor);
    /// The strip of the program's bitmap resource, with the mask colour the resource is drawn with; one
    /// that does not load gives no tab pictures.
    void SetTabBitmap(int nBitmapId);
    /// Shows the program's icon (icon resource 128) in the caption.
    void SetSmallIcon(bool bOn) { m_bSmallIcon = bOn; }

    /// The page's parent must be GetBookCtrl().
    void AddPage(CVLResizePropPage* pPage);
    /// Lays the pages out, then restores the placement (or applies the initial size), the tab pictures, the
    /// Apply caption and the colour picker's poll.
    void LayoutDialog(int nCentreFlags = wxBOTH);
    /// Sizes the window to the initial size cut to the work area and centres it on the screen.
    void ApplyInitialSize();

    CVLResizePropPage* GetActivePage() const;
    /// The page that was active when the sheet closed.
    int GetLastActivePage() const { return m_nLastActivePage; }

    void EnableColorPicker(bool bOn);
    void BeginColorPick();
    void EndColorPick();
    bool IsPicking() const { return m_bPicking; }
    bool IsColorPollRunning() const { return m_PollTimer.IsRunning(); }

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    bool Validate() override;
    void EndModal(int nReturnCode) override;

private:
    enum { ID_COLOR_POLL_TIMER = 0xEF00 };

    void ApplySmallIcon();
    void ApplyTabPictures();
    void RemoveApplyMnemonic();
    void SaveState();
    bool IsOverSheet(const wxPoint& screenPoint) const;
    void PickColorAt(const wxPoint& screenPoint);

    CVLResizePropPage* GetPage(int nIndex) const;
    void OnPageChanging(wxBookCtrlEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelpButton(wxCommandEvent& event);
    void OnPollTimer(wxTimerEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    CString m_strPlacementKey;
    wxBitmap m_TabBitmap;
    COLORREF m_MaskColor = kDefaultMaskColor;
    bool m_bSmallIcon = false;
    int m_nFirstPage = 0;
    int m_nLastActivePage = 0;
    int m_nInitialWidth = -1;
    int m_nInitialHeight = -1;
    bool m_bColorPickerOn = false;
    bool m_bPicking = false;
    bool m_bStateSaved = false;
    wxTimer m_PollTimer;
    std::unique_ptr<CWindowPlacementProfile> m_pPlacement;
};
