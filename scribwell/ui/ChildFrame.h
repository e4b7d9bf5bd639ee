#pragma once
// The frame of one script: a tab of the main frame's notebook, titled by the document.

// First: it brings the settings that the AUI headers test.
#include <wx/docview.h>

#include <wx/aui/tabmdi.h>

using CChildFrameBase = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

class CChildFrame : public CChildFrameBase {
public:
    CChildFrame(wxDocument* pDoc, wxView* pView, wxAuiMDIParentFrame* pParent);
};
