#pragma once
// The printout of a script: the edit control's text laid out over pages as the screen shows it, colours
// and all, inside a margin of a twentieth of the page.

#include <wx/print.h>

#include <vector>

class wxStyledTextCtrl;

class CCodePrintout : public wxPrintout {
public:
    CCodePrintout(wxStyledTextCtrl& control, const wxString& strTitle);

    void OnPreparePrinting() override;
    bool OnPrintPage(int nPage) override;
    bool HasPage(int nPage) override;
    void GetPageInfo(int* pnMinPage, int* pnMaxPage, int* pnPageFrom, int* pnPageTo) override;

    int GetPageCount() const { return static_cast<int>(m_PageStarts.size()); }

private:
    /// Lays out (or draws) one page from the position; returns where the next page starts.
    int FormatPage(bool bDraw, int nStart);

    wxStyledTextCtrl& m_Control;
    std::vector<int> m_PageStarts;
};
