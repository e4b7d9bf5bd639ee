/*
 * Creates, refills and saves both file lists, which are one view class told apart by its kind,
 * while callers hold them as plain windows.
 */
#include "designer/ui/FileListPanes.h"

#include "document/DesignDoc.h"
#include "files/ui/DesignView.h"

wxWindow* CreateFileListPane(wxWindow* pParent, CDesignDoc& document, EDesignViewKind nKind)
{
    return new CDesignView(pParent, document, nKind);
}

void UpdateFileListPane(wxWindow* pPane)
{
    // A null pane or another window type fails the cast and is left alone.
    if (auto* pView = dynamic_cast<CDesignView*>(pPane))
        pView->RefreshFromDocument();
}

void SaveFileListPaneLayout(wxWindow* pPane)
{
    // A column file that cannot be written costs only the column widths.
    if (auto* pView = dynamic_cast<CDesignView*>(pPane))
        (void)pView->SaveColumnLayout();
}

const char* GetFileListPaneTitle(EDesignViewKind nKind)
{
    return nKind == DESIGN_VIEW_ARCHIVE_FILES ? "Archive Files" : "External Files";
}
