#pragma once
// The main frame's notebook of script windows. A tab's new text is drawn with the frame's next paint:
// the toolkit's own notebook draws the tab at once, and on a script's first keystroke (the title takes
// its "*") that paint came before the new character's and the toolbar's, three paints for one key.

// First: it brings the settings that the AUI headers test.
#include <wx/docview.h>

#include <wx/aui/tabmdi.h>

class CScriptTabs : public wxAuiMDIClientWindow {
public:
    explicit CScriptTabs(wxAuiMDIParentFrame* pFrame);

    bool SetPageText(size_t nPage, const wxString& strText) override;
};
