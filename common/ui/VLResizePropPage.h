#pragma once
// A page of a resizable property sheet. Its controls sit in sizers; an anchor of the control (which edges it
// follows as the sheet resizes) becomes the sizer flags of AnchorFlags.

#include <wx/panel.h>
#include <wx/sizer.h>

class CVLResizePropPage : public wxPanel {
public:
    /// Follows-the-right/bottom-edge flags of an anchor: 0 follows the left or top edge, 1 the right or bottom.
    enum EAnchorEdge { ANCHOR_NEAR = 0, ANCHOR_FAR = 1 };

    CVLResizePropPage() = default;
    /// The page is a child of the sheet's book (CVLResizePropSheet::GetBookCtrl()).
    CVLResizePropPage(wxWindow* pBook, const wxString& strTitle);
    bool Create(wxWindow* pBook, const wxString& strTitle);

    /// The tab's text.
    const wxString& GetTitle() const { return m_strTitle; }

    // What the sheet tells its pages (nothing by default).
    /// The page became the shown one.
    virtual void OnSetActive() {}
    /// The page is about to be left for another page, or the sheet for OK; false keeps it shown.
    virtual bool OnKillActive() { return true; }
    /// Cancel was chosen while the page is shown; false refuses it and the sheet stays open.
    virtual bool OnQueryCancel() { return true; }
    /// The sheet ends (OK or Cancel), before its caller goes on.
    virtual void OnSheetEnding() {}
    /// The sheet's Help button while the page is shown.
    virtual void OnHelp() {}

    // What a sheet in wizard mode asks the shown page before each step (true goes on).
    virtual bool OnWizardBack() { return true; }
    virtual bool OnWizardNext() { return true; }
    virtual bool OnWizardFinish() { return true; }

    /// Flags for a control in a vertical box sizer: it grows in height when its top follows the top and its
    /// bottom the bottom edge (a proportion of 1); it widens when its left follows the left and its right the
    /// right edge; it keeps to the right when both follow the right edge.
    static wxSizerFlags AnchorFlags(int nLeft, int nTop, int nRight, int nBottom);

private:
    wxString m_strTitle;
};
