#include "common/ui/VLCheckBoxTreeCtrl.h"

#include "common/ui/ProgramPictureLoader.h"
#include "platform/ui/wx/WxText.h"
#include "shell/ProgramPictures.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kSide = CVLCheckBoxTreeCtrl::kStateImageSize;
const wxColour kTransparent(255, 0, 255);

enum class EMark { None, Tick, Cross };

// One 15 x 15 box: a frame, its face and the mark; the magenta around it is the mask.
wxBitmap DrawStateImage(bool bBox, const wxColour& face, EMark mark, const wxColour& markColour)
{
    wxBitmap bitmap(kSide, kSide, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(kTransparent));
    dc.Clear();
    if (bBox) {
        dc.SetPen(wxPen(wxColour(28, 81, 128)));
        dc.SetBrush(wxBrush(face));
        dc.DrawRectangle(1, 1, kSide - 2, kSide - 2);
        dc.SetPen(wxPen(markColour, 2));
        if (mark == EMark::Tick) {
            const wxPoint tick[] = {{4, 7}, {6, 10}, {11, 4}};
            dc.DrawLines(3, tick);
        } else if (mark == EMark::Cross) {
            dc.DrawLine(4, 4, 11, 11);
            dc.DrawLine(4, 11, 11, 4);
        }
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

} // namespace

CVLCheckBoxTreeCtrl::CVLCheckBoxTreeCtrl(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long nStyle)
    : wxTreeCtrl(pParent, id, pos, size, nStyle), m_StateImages(kSide, kSide, true, 3)
{
    BuildStateImages();
    Bind(wxEVT_LEFT_DOWN, &CVLCheckBoxTreeCtrl::OnLeftButton, this);
    Bind(wxEVT_LEFT_DCLICK, &CVLCheckBoxTreeCtrl::OnLeftButton, this);
}

CVLCheckBoxTreeCtrl::~CVLCheckBoxTreeCtrl()
{
    // The tree must not draw from the list while the members go.
    SetStateImageList(nullptr);
}

// The program's strip of the five states; without it the boxes are drawn here, so that a check state is
// never left without a picture.
void CVLCheckBoxTreeCtrl::BuildStateImages()
{
    const wxBitmap strip = CProgramPictureLoader::LoadBitmap(BITMAP_CHECK_BOXES);
    if (strip.IsOk() && strip.GetWidth() == (TREE_CHECK_THIRD + 1) * kSide && strip.GetHeight() == kSide) {
        m_StateImages.Add(strip, kTransparent);
        SetStateImageList(&m_StateImages);
        return;
    }
    const wxColour white(*wxWHITE);
    const wxColour grey(192, 192, 192);
    m_StateImages.Add(DrawStateImage(false, white, EMark::None, white), kTransparent);
    m_StateImages.Add(DrawStateImage(true, white, EMark::None, white), kTransparent);
    m_StateImages.Add(DrawStateImage(true, white, EMark::Tick, wxColour(0, 64, 224)), kTransparent);
    m_StateImages.Add(DrawStateImage(true, grey, EMark::Tick, *wxBLACK), kTransparent);
    m_StateImages.Add(DrawStateImage(true, grey, EMark::Cross, wxColour(128, 128, 128)), kTransparent);
    SetStateImageList(&m_StateImages);
}

int CVLCheckBoxTreeCtrl::GetCheckState(const wxTreeItemId& item) const
{
    const int nState = GetItemState(item);
    return nState == wxTREE_ITEMSTATE_NONE ? TREE_CHECK_NONE : nState;
}

void CVLCheckBoxTreeCtrl::SetCheckState(const wxTreeItemId& item, int nState)
{
    SetItemState(item, nState);
}

wxTreeItemId CVLCheckBoxTreeCtrl::InsertCheckItem(const CString& strText, int nState, const wxTreeItemId& parent,
                                                  const wxTreeItemId& insertAfter)
{
    wxTreeItemId item;
    if (!parent.IsOk()) {
        if (GetRootItem().IsOk())
            return item;
        item = AddRoot(ToWx(strText));
    } else if (insertAfter.IsOk()) {
        item = InsertItem(parent, insertAfter, ToWx(strText));
    } else {
        item = AppendItem(parent, ToWx(strText));
    }
    if (!item.IsOk())
        return item;
    if (nState == TREE_CHECK_NONE)
        nState = TREE_CHECK_UNCHECKED;
    else if (nState >= TREE_CHECK_THIRD)
        nState = m_bTriState ? TREE_CHECK_THIRD : TREE_CHECK_UNCHECKED;
    SetCheckState(item, nState);
    return item;
}

void CVLCheckBoxTreeCtrl::OnCheckChanged(const wxTreeItemId&)
{
}

int CVLCheckBoxTreeCtrl::NextClickState(int nState) const
{
    if (nState == TREE_CHECK_MIXED)
        nState = TREE_CHECK_UNCHECKED;
    if (!m_bTriState)
        return nState == TREE_CHECK_CHECKED ? TREE_CHECK_UNCHECKED : TREE_CHECK_CHECKED;
    if (nState == TREE_CHECK_THIRD)
        return TREE_CHECK_UNCHECKED;
    return nState == TREE_CHECK_UNCHECKED ? TREE_CHECK_CHECKED : TREE_CHECK_THIRD;
}

bool CVLCheckBoxTreeCtrl::CycleCheckState(const wxTreeItemId& item)
{
    int nOld = GetCheckState(item);
    if (nOld == TREE_CHECK_MIXED)
        nOld = TREE_CHECK_UNCHECKED;
    const int nNew = NextClickState(nOld);
    SetCheckState(item, nNew);
    if (nNew == nOld)
        return false;
    OnCheckChanged(item);
    return true;
}

void CVLCheckBoxTreeCtrl::OnLeftButton(wxMouseEvent& event)
{
    int nFlags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), nFlags);
    if (!item.IsOk() || !(nFlags & wxTREE_HITTEST_ONITEMSTATEICON)) {
        event.Skip();
        return;
    }
    // On the box the click neither selects nor expands the item.
    CycleCheckState(item);
}

void CVLCheckBoxTreeCtrl::EnableSpaceToggle()
{
    Bind(wxEVT_KEY_DOWN, &CVLCheckBoxTreeCtrl::OnKeyDown, this);
}

void CVLCheckBoxTreeCtrl::OnKeyDown(wxKeyEvent& event)
{
    const wxTreeItemId item = GetSelection();
    if (event.GetKeyCode() != WXK_SPACE || !item.IsOk()) {
        event.Skip();
        return;
    }
    CycleCheckState(item);
}

void CVLCheckBoxTreeCtrl::SetDescendantStates(const wxTreeItemId& item, int nState)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie)) {
        SetCheckState(child, nState);
        SetDescendantStates(child, nState);
    }
}

bool CVLCheckBoxTreeCtrl::ChildrenAgree(const wxTreeItemId& item) const
{
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = GetFirstChild(item, cookie);
    if (!first.IsOk())
        return true;
    const int nFirst = GetCheckState(first);
    for (wxTreeItemId child = first; child.IsOk(); child = GetNextChild(item, cookie)) {
        if (GetCheckState(child) != nFirst || !ChildrenAgree(child))
            return false;
    }
    return true;
}

void CVLCheckBoxTreeCtrl::PropagateCheckChange(const wxTreeItemId& item)
{
    const int nState = GetCheckState(item);
    if (nState == TREE_CHECK_CHECKED || nState == TREE_CHECK_UNCHECKED || nState == TREE_CHECK_THIRD)
        SetDescendantStates(item, nState);
    for (wxTreeItemId parent = GetItemParent(item); parent.IsOk(); parent = GetItemParent(parent))
        SetCheckState(parent, ChildrenAgree(parent) ? nState : TREE_CHECK_MIXED);
}
