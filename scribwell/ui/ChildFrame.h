#pragma once
// The frame of one script: a tab of the main frame's notebook, titled by the document.

#include <wx/docview.h>  // first: it brings the settings that the AUI header tests
#include <wx/aui/tabmdi.h>

using CChildFrameBase = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

class CChildFrame : public CChildFrameBase {
public:
    CChildFrame(wxDocument* pDoc, wxView* pView, wxAuiMDIParentFrame* pParent);
};
