/*
 * Passes the document's title on as the new tab's first caption.
 */
#include "scribwell/ui/ChildFrame.h"

CChildFrame::CChildFrame(wxDocument* pDoc, wxView* pView, wxAuiMDIParentFrame* pParent)
    : CChildFrameBase(pDoc, pView, pParent, wxID_ANY, pDoc->GetTitle())
{}
