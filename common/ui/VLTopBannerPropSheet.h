#pragma once
// A plain (not resizable) property sheet with a white band across the top of its client area; the pages are
// laid out under the band.

#include <wx/propdlg.h>

class wxSizerItem;

class CVLTopBannerPropSheet : public wxPropertySheetDialog {
public:
    static constexpr int kDefaultBannerHeight = 60;

    CVLTopBannerPropSheet() = default;
    bool Create(wxWindow* pParent, const wxString& strCaption, int nFirstPage = 0);

    /// Call after CreateButtons and the pages, in place of the base's.
    void LayoutDialog(int nCentreFlags = wxBOTH);
    /// Moves the pages to the new height and repaints the whole window.
    void SetBannerHeight(int nHeight);
    int GetBannerHeight() const { return m_nBannerHeight; }

private:
    void OnPaint(wxPaintEvent& event);

    int m_nBannerHeight = kDefaultBannerHeight;
    int m_nFirstPage = 0;
    wxSizerItem* m_pBannerSpace = nullptr;
};
