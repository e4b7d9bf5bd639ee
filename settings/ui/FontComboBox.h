#pragma once
// A drop-down list of the installed outline fonts (symbol fonts left out), each face drawn in itself at
// 10 points. An entry's data is its font description.

#include "platform/win32/LogFont.h"

#include <wx/odcombo.h>

#include <vector>

class CFontComboBox : public wxOwnerDrawnComboBox {
public:
    static constexpr int kPointSize = 10;

    CFontComboBox(wxWindow* pParent, wxWindowID nId = wxID_ANY);

    /// Lists the fonts again.
    void Fill();
    /// The selected entry's font and its index; -1 without a selection.
    int GetSelectedFont(LOGFONT& logFont) const;

    void OnDrawItem(wxDC& dc, const wxRect& rect, int nItem, int nFlags) const override;

private:
    std::vector<LOGFONT> m_Fonts;  // one per entry
};
