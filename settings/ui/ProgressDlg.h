#pragma once
// A modeless progress window with a bar, its percentage, two status lines and Cancel, for long work on
// the user-interface thread. While it is open its owner takes no input. Cancel only raises the flags; the
// work asks for them and closes the window.

#include "platform/mfc/String.h"

#include <wx/dialog.h>

class wxGauge;
class wxStaticText;

class CProgressDlg : public wxDialog {
public:
    enum {
        ID_PROGRESS_BAR = 1003,
        ID_PERCENT_TEXT = 1004,
        ID_STATUS2_TEXT = 1005,
        ID_STATUS_TEXT = 1009,
    };
    static constexpr int kDefaultCaptionId = 105;

    /// The caption's string id; 0 takes the default.
    explicit CProgressDlg(int nCaptionId = 0);
    ~CProgressDlg() override;

    /// Creates the window over the parent's top-level window, which is disabled while the window is open.
    /// FALSE (the owner enabled again) when it could not be created.
    BOOL Create(wxWindow* pParent);
    /// Enables the owner again when the dialog disabled it, then destroys the window.
    bool Destroy() override;

    void SetRange(int nLower, int nUpper);
    void SetStep(int nStep);
    /// Each lets waiting events through first, then moves the bar and rewrites the percentage; the
    /// previous position.
    int SetPos(int nPosition);
    int OffsetPos(int nDelta);
    int StepIt();
    /// Lets waiting events through; whether Cancel was pressed since the last call.
    BOOL CheckCancelButton();
    void SetStatus(const CString& strText);
    void SetStatus2(const CString& strText);
    /// The flag Cancel sets to 1 as well (none by default).
    void SetCancelFlag(int* pnCancel) { m_pnCancel = pnCancel; }

    wxString GetPercentText() const;
    int GetPos() const { return m_nPosition; }

private:
    void CreateControls();
    int MoveTo(int nPosition);
    void UpdatePercent();
    void Cancel();
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    int* m_pnCancel = nullptr;
    wxGauge* m_pBar = nullptr;
    int m_nCaptionId;
    int m_nLower = 0;
    int m_nUpper = 100;
    int m_nStep = 10;
    int m_nPosition = 0;
    int m_bCancelled = 0;
    int m_bOwnerDisabled = 0;
    wxWindow* m_pOwner = nullptr;
    wxStaticText* m_pPercent = nullptr;
    wxStaticText* m_pStatus = nullptr;
    wxStaticText* m_pStatus2 = nullptr;
};
