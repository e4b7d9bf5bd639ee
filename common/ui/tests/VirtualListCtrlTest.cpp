#include "common/ui/VirtualListCtrl.h"

#include "platform/mfc/Object.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <gtk/gtk.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

class CRowObject : public CObject {};

class CNumberList : public CVirtualListCtrl {
public:
    explicit CNumberList(wxWindow* pParent) : CVirtualListCtrl(pParent, wxID_ANY) {}
    wxString GetCellText(int nRow, int nColumn) const override { return wxString::Format("%d.%d", nRow, nColumn); }
};

// What is left for the list's next paint; the question takes it away.
bool HasPendingPaint(CVirtualListCtrl& list)
{
    GdkWindow* pRows = gtk_tree_view_get_bin_window(GTK_TREE_VIEW(list.GtkGetTreeView()));
    cairo_region_t* pArea = gdk_window_get_update_area(pRows);
    if (!pArea)
        return false;
    cairo_region_destroy(pArea);
    return true;
}

}  // namespace

// A row removed is drawn with the frame's paint, once: the toolkit's view asked for a whole redraw of
// itself at the next idle time, after that paint, and each change of a 20,000-file list was drawn twice.
TEST(VirtualListCtrlTest, RowsThatGoAreDrawnInOnePaint)
{
    auto* pFrame = new wxFrame(nullptr, wxID_ANY, "Rows", wxPoint(20, 20), wxSize(320, 400));
    auto* pList = new CNumberList(pFrame);
    pList->AddTextColumn("Number", 120);
    auto* pSizer = new wxBoxSizer(wxVERTICAL);
    pSizer->Add(pList, wxSizerFlags(1).Expand());
    pFrame->SetSizer(pSizer);
    pFrame->Show();
    std::vector<CRowObject> objects(60);
    std::vector<CObject*> rows;
    for (CRowObject& object : objects)
        rows.push_back(&object);
    pList->SetRows(rows);
    for (int n = 0; n < 20; ++n)
        wxYield();
    pFrame->Update();
    (void)HasPendingPaint(*pList);

    rows.erase(rows.begin());
    pList->SetRows(rows);
    EXPECT_TRUE(HasPendingPaint(*pList));
    pFrame->Update();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(HasPendingPaint(*pList));
    pFrame->Destroy();
}
