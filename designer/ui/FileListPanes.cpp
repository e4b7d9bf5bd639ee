#include "designer/ui/FileListPanes.h"

#include "platform/mfc/ObList.h"
#include "platform/ui/wx/WxText.h"
#include "project/DesignDoc.h"
#include "project/SetupFileData.h"

#include <wx/listctrl.h>

namespace {

// Stands in for the file list views until they join: the names and destinations of the list, read
// only, so the window shows what the project holds.
class CFileListPlaceholder : public wxListView, public IDesignFileView {
public:
    CFileListPlaceholder(wxWindow* pParent, CDesignDoc& document, EDesignViewKind nKind)
        : wxListView(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT), m_Document(document),
          m_nKind(nKind)
    {
        AppendColumn("Name", wxLIST_FORMAT_LEFT, 220);
        AppendColumn("Destination", wxLIST_FORMAT_LEFT, 220);
        AppendColumn("Source", wxLIST_FORMAT_LEFT, 420);
        m_Document.AddDesignView(this);
    }
    ~CFileListPlaceholder() override { m_Document.RemoveDesignView(this); }

    int GetViewKind() const override { return m_nKind; }
    void DeleteAllItems() override { wxListView::DeleteAllItems(); }

    void Refill()
    {
        DeleteAllItems();
        const CObList& list =
            m_nKind == DESIGN_VIEW_ARCHIVE_FILES ? m_Document.m_ArchiveFiles : m_Document.m_ExternalFiles;
        long nRow = 0;
        for (POSITION pos = list.GetHeadPosition(); pos; ++nRow) {
            const auto* pEntry = static_cast<const CSetupFileData*>(list.GetNext(pos));
            InsertItem(nRow, ToWx(pEntry->m_FileName));
            SetItem(nRow, 1, ToWx(pEntry->m_Dest));
            SetItem(nRow, 2, ToWx(pEntry->m_FullName));
        }
    }

private:
    CDesignDoc& m_Document;
    EDesignViewKind m_nKind;
};

}  // namespace

wxWindow* CreateFileListPane(wxWindow* pParent, CDesignDoc& document, EDesignViewKind nKind)
{
    return new CFileListPlaceholder(pParent, document, nKind);
}

void UpdateFileListPane(wxWindow* pPane)
{
    if (auto* pList = dynamic_cast<CFileListPlaceholder*>(pPane))
        pList->Refill();
}

const char* GetFileListPaneTitle(EDesignViewKind nKind)
{
    return nKind == DESIGN_VIEW_ARCHIVE_FILES ? "Archive Files" : "External Files";
}
