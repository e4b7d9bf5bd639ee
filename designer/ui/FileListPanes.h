#pragma once
// The two file lists of the main window (archive files, external files) come from here, so the frame
// does not depend on how a list is made: it creates each pane once and has it refilled after the
// document was emptied and filled again (new, open).

#include "document/IDesignFileView.h"

class CDesignDoc;
class wxWindow;

/// The list window of the kind, a child of the parent, registered with the document as its view.
wxWindow* CreateFileListPane(wxWindow* pParent, CDesignDoc& document, EDesignViewKind nKind);
/// Shows the document's list again.
void UpdateFileListPane(wxWindow* pPane);
/// Keeps the list's column widths for the next start.
void SaveFileListPaneLayout(wxWindow* pPane);
/// The pane's caption.
const char* GetFileListPaneTitle(EDesignViewKind nKind);
