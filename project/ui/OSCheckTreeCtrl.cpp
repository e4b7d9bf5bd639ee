/*
 * Shows an operating system condition as a check tree and turns the checks back into a condition.
 * One constant table drives everything: the tree items are created in its order, so a row number
 * serves as index into both kRows and m_Items. ConditionToChecks and ChecksToCondition go through
 * the groups and their masks, while GetCheckStates and SetCheckStates carry only the leaves.
 * PropagateCheckChange keeps groups and root in line with the leaves after a click, which the
 * conversion back relies on.
 */
#include "project/ui/OSCheckTreeCtrl.h"

#include <algorithm>
#include <iterator>

namespace {

enum ELevel { LEVEL_ROOT, LEVEL_GROUP, LEVEL_CHILD };

// One item: a child belongs to the group above it. The mask is what a child stands for in its group.
struct SOSTreeRow {
    ELevel nLevel;
    const char* pszText;
    int nOSId;
    WORD nMask;
};

constexpr WORD kWhole = 0xFFFF;

// The order is part of the data: the root comes first, each child directly follows its group, and
// the future row is last. Masks are bits within the word of one system. For Windows 2000 the first
// five children make 0x1F and the last one 0xFFE0, together 0xFFFF; the three Windows 95 children
// make only 0x7, so a fully checked group is written as kWhole and not as the sum of its children.
constexpr SOSTreeRow kRows[] = {
    {LEVEL_ROOT, "Any OS", OSID_ANY, kWhole},
    {LEVEL_GROUP, "Windows 95", OSID_WIN95, kWhole},
    {LEVEL_CHILD, "Windows 95a", OSID_WIN95, 0x1},
    {LEVEL_CHILD, "Windows 95b", OSID_WIN95, 0x2},
    {LEVEL_CHILD, "Windows 95c", OSID_WIN95, 0x4},
    {LEVEL_GROUP, "Windows 98", OSID_WIN98, kWhole},
    {LEVEL_CHILD, "Windows 98", OSID_WIN98, 0x10},
    {LEVEL_CHILD, "Windows 98 SE", OSID_WIN98, 0x20},
    {LEVEL_GROUP, "Windows ME", OSID_WINME, kWhole},
    {LEVEL_GROUP, "Windows NT 3.51", OSID_WINNT3, kWhole},
    {LEVEL_GROUP, "Windows NT 4.0", OSID_WINNT4, kWhole},
    {LEVEL_CHILD, "Windows NT 4.0 (No SP)", OSID_WINNT4, 0x1},
    {LEVEL_CHILD, "Windows NT 4.0 SP 1", OSID_WINNT4, 0x2},
    {LEVEL_CHILD, "Windows NT 4.0 SP 2", OSID_WINNT4, 0x4},
    {LEVEL_CHILD, "Windows NT 4.0 SP 3", OSID_WINNT4, 0x8},
    {LEVEL_CHILD, "Windows NT 4.0 SP 4", OSID_WINNT4, 0x10},
    {LEVEL_CHILD, "Windows NT 4.0 SP 5", OSID_WINNT4, 0x20},
    {LEVEL_CHILD, "Windows NT 4.0 SP 6", OSID_WINNT4, 0x40},
    {LEVEL_GROUP, "Windows 2000", OSID_WIN2000, kWhole},
    {LEVEL_CHILD, "Windows 2000 (No SP)", OSID_WIN2000, 0x1},
    {LEVEL_CHILD, "Windows 2000 SP 1", OSID_WIN2000, 0x2},
    {LEVEL_CHILD, "Windows 2000 SP 2", OSID_WIN2000, 0x4},
    {LEVEL_CHILD, "Windows 2000 SP 3", OSID_WIN2000, 0x8},
    {LEVEL_CHILD, "Windows 2000 SP 4", OSID_WIN2000, 0x10},
    {LEVEL_CHILD, "Windows 2000 (All Future SP)", OSID_WIN2000, 0xFFE0},
    {LEVEL_GROUP, "Windows XP", OSID_WINXP, kWhole},
    {LEVEL_CHILD, "Windows XP (No SP)", OSID_WINXP, 0x1},
    {LEVEL_CHILD, "Windows XP SP 1", OSID_WINXP, 0x2},
    {LEVEL_CHILD, "Windows XP SP 2", OSID_WINXP, 0x4},
    {LEVEL_CHILD, "Windows XP SP 3", OSID_WINXP, 0x8},
    {LEVEL_CHILD, "Windows XP (All Future SP)", OSID_WINXP, 0xFF10},
    {LEVEL_GROUP, "Windows Server 2003", OSID_WIN2003, kWhole},
    {LEVEL_CHILD, "Windows Server 2003 (No SP)", OSID_WIN2003, 0x1},
    {LEVEL_CHILD, "Windows Server 2003 SP 1", OSID_WIN2003, 0x2},
    {LEVEL_CHILD, "Windows Server 2003 SP 2", OSID_WIN2003, 0x4},
    {LEVEL_CHILD, "Windows Server 2003 (All Future SP)", OSID_WIN2003, 0xFFF8},
    {LEVEL_GROUP, "Windows Vista", OSID_VISTA, kWhole},
    {LEVEL_CHILD, "Windows Vista (No SP)", OSID_VISTA, 0x1},
    {LEVEL_CHILD, "Windows Vista SP 1", OSID_VISTA, 0x2},
    {LEVEL_CHILD, "Windows Vista (All Future SP)", OSID_VISTA, 0xFFFC},
    {LEVEL_GROUP, "Windows Server 2008", OSID_WIN2008, kWhole},
    {LEVEL_CHILD, "Windows Server 2008 (No SP)", OSID_WIN2008, 0x1},
    {LEVEL_CHILD, "Windows Server 2008 (All Future SP)", OSID_WIN2008, 0xFFF2},
    {LEVEL_GROUP, "Windows 7", OSID_WIN7, kWhole},
    {LEVEL_CHILD, "Windows 7 (No SP)", OSID_WIN7, 0x1},
    {LEVEL_CHILD, "Windows 7 (All Future SP)", OSID_WIN7, 0xFFF2},
    {LEVEL_GROUP, "Windows Server 2008 R2", OSID_WIN2008R2, kWhole},
    {LEVEL_CHILD, "Windows Server 2008 R2 (No SP)", OSID_WIN2008R2, 0x1},
    {LEVEL_CHILD, "Windows Server 2008 R2 (All Future SP)", OSID_WIN2008R2, 0xFFF2},
    {LEVEL_GROUP, "All Future OSs", OSID_FUTURE, kWhole},
};

constexpr size_t kRowCount = std::size(kRows);
constexpr size_t kRootRow = 0;
// Holds only while the future row stays at the end of the table.
constexpr size_t kFutureRow = kRowCount - 1;

// A row has children if the next row is a child. The bound is tested first, so the last row does
// not read past the table. For the root this gives false, as a group follows it.
constexpr bool RowHasChildren(size_t nRow)
{
    return kRows[nRow].nLevel != LEVEL_CHILD && nRow + 1 < kRowCount && kRows[nRow + 1].nLevel == LEVEL_CHILD;
}

// The root needs its own test because RowHasChildren does not count groups as children. Groups
// without children, such as Windows ME, are leaves.
constexpr bool RowIsLeaf(size_t nRow)
{
    return nRow != kRootRow && !RowHasChildren(nRow);
}

constexpr size_t CountLeaves()
{
    size_t nCount = 0;
    for (size_t nRow = 0; nRow < kRowCount; ++nRow)
        nCount += RowIsLeaf(nRow);
    return nCount;
}
// GetCheckStates and SetCheckStates advance a slot per leaf without a bounds test, so table and
// constant must change together. The rows give 36 children and 3 childless groups, 39 leaves.
static_assert(CountLeaves() == kOSTreeLeafCount);

// The groups whose bits the condition holds in its words; "All Future OSs" is the future flag instead.
template <typename Fn>
void ForEachSystemGroup(Fn fn)
{
    for (size_t nRow = 1; nRow < kFutureRow; ++nRow)
        if (kRows[nRow].nLevel == LEVEL_GROUP)
            fn(nRow);
}

}  // namespace

COSCheckTreeCtrl::COSCheckTreeCtrl(wxWindow* pParent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long nStyle)
    : CVLCheckBoxTreeCtrl(pParent, id, pos, size, nStyle)
{
    BuildItems();
    EnableSpaceToggle();
}

void COSCheckTreeCtrl::BuildItems()
{
    wxTreeItemId group;
    for (const SOSTreeRow& row : kRows) {
        // Stays invalid for the root row, which makes that item the root of the tree.
        wxTreeItemId parent;
        if (row.nLevel == LEVEL_GROUP)
            parent = m_Items[kRootRow];
        else if (row.nLevel == LEVEL_CHILD)
            parent = group;
        m_Items.push_back(InsertCheckItem(row.pszText, TREE_CHECK_UNCHECKED, parent));
        // Remembered after the insertion, so the child rows that follow hang below this group.
        if (row.nLevel == LEVEL_GROUP)
            group = m_Items.back();
    }
}

// Runs from the row after the group to the first row that is not a child; for a childless group fn
// is not called.
template <typename Fn>
void COSCheckTreeCtrl::ForEachChild(size_t nGroup, Fn fn) const
{
    for (size_t nRow = nGroup + 1; nRow < kRowCount && kRows[nRow].nLevel == LEVEL_CHILD; ++nRow)
        fn(nRow);
}

void COSCheckTreeCtrl::SetAll(int nState)
{
    for (const wxTreeItemId& item : m_Items)
        SetCheckState(item, nState);
}

void COSCheckTreeCtrl::ConditionToChecks()
{
    if (OSCondition_IsAll(m_OSCondition))
        return SetAll(TREE_CHECK_CHECKED);
    // Full and empty conditions give a uniform tree. Anything between makes the root mixed, and
    // each group is worked out on its own.
    if (!OSCondition_IsAny(m_OSCondition))
        return SetAll(TREE_CHECK_UNCHECKED);
    SetCheckState(m_Items[kRootRow], TREE_CHECK_MIXED);
    ForEachSystemGroup([&](size_t nGroup) { SetGroupFromCondition(nGroup); });
    const bool bFuture = m_OSCondition[0] & kOSConditionFuture;
    SetCheckState(m_Items[kFutureRow], bFuture ? TREE_CHECK_CHECKED : TREE_CHECK_UNCHECKED);
}

// A group is checked when the condition holds its whole word, mixed when it holds a part, and
// unchecked otherwise. If Windows 2000 has just 0x1 and 0x2, the group is mixed and only its first
// two children are checked.
void COSCheckTreeCtrl::SetGroupFromCondition(size_t nGroup)
{
    const int nOSId = kRows[nGroup].nOSId;
    auto checkedIf = [](BOOL b) { return b ? TREE_CHECK_CHECKED : TREE_CHECK_UNCHECKED; };
    if (!RowHasChildren(nGroup)) {
        // Without children there is nothing to show a partial word with, so a single bit is enough
        // for a check.
        SetCheckState(m_Items[nGroup], checkedIf(m_OSConditionManager.Intersects(m_OSCondition, nOSId, kWhole)));
        return;
    }
    if (m_OSConditionManager.Contains(m_OSCondition, nOSId, kWhole)) {
        SetCheckState(m_Items[nGroup], TREE_CHECK_CHECKED);
        ForEachChild(nGroup, [&](size_t nRow) { SetCheckState(m_Items[nRow], TREE_CHECK_CHECKED); });
    } else if (m_OSConditionManager.Intersects(m_OSCondition, nOSId, kWhole)) {
        SetCheckState(m_Items[nGroup], TREE_CHECK_MIXED);
        ForEachChild(nGroup, [&](size_t nRow) {
            // A child may stand for several bits, and all of them must be present.
            const BOOL bContains = m_OSConditionManager.Contains(m_OSCondition, nOSId, kRows[nRow].nMask);
            SetCheckState(m_Items[nRow], checkedIf(bContains));
        });
    } else {
        SetCheckState(m_Items[nGroup], TREE_CHECK_UNCHECKED);
        ForEachChild(nGroup, [&](size_t nRow) { SetCheckState(m_Items[nRow], TREE_CHECK_UNCHECKED); });
    }
}

// A checked root sets the full condition at once. With a mixed root the condition is not cleared
// but edited in place, group by group, so the old content matters to the steps below.
void COSCheckTreeCtrl::ChecksToCondition()
{
    const int nRoot = GetCheckState(m_Items[kRootRow]);
    if (nRoot == TREE_CHECK_CHECKED)
        return OSCondition_SetAll(m_OSCondition);
    if (nRoot == TREE_CHECK_UNCHECKED)
        OSCondition_Clear(m_OSCondition);
    ForEachSystemGroup([&](size_t nGroup) { AddGroupToCondition(nGroup); });
    if (GetCheckState(m_Items[kFutureRow]) == TREE_CHECK_CHECKED)
        m_OSConditionManager.Add(m_OSCondition, OSID_FUTURE, kWhole);
    else
        m_OSConditionManager.Remove(m_OSCondition, OSID_FUTURE, kWhole);
}

void COSCheckTreeCtrl::AddGroupToCondition(size_t nGroup)
{
    const int nOSId = kRows[nGroup].nOSId;
    const bool bChecked = GetCheckState(m_Items[nGroup]) == TREE_CHECK_CHECKED;
    if (bChecked) {
        m_OSConditionManager.Add(m_OSCondition, nOSId, kWhole);
        return;
    }
    // The group's old bits go first; otherwise a child that is now unchecked would keep its bit
    // from before.
    m_OSConditionManager.Remove(m_OSCondition, nOSId, kWhole);
    if (!RowHasChildren(nGroup))
        return;
    // Collects the checked children: Windows XP with SP 1 and SP 2 gives 0x2 | 0x4 = 0x6. With no
    // child checked it stays 0.
    WORD nMask = 0;
    ForEachChild(nGroup, [&](size_t nRow) {
        if (GetCheckState(m_Items[nRow]) == TREE_CHECK_CHECKED)
            nMask |= kRows[nRow].nMask;
    });
    // The add rules also set the or-newer bits where they apply.
    m_OSConditionManager.Add(m_OSCondition, nOSId, nMask);
}

void COSCheckTreeCtrl::OnCheckChanged(const wxTreeItemId& item)
{
    PropagateCheckChange(item);
}

// Writes the leaf states in table order: slots 0 to 2 are the Windows 95 children, slot 3 the
// first Windows 98 child. Groups with children and the root are left out, as SetCheckStates can
// work them out.
void COSCheckTreeCtrl::GetCheckStates(OSTreeCheckStates& states) const
{
    size_t nSlot = 0;
    for (size_t nRow = 0; nRow < kRowCount; ++nRow)
        if (RowIsLeaf(nRow))
            states[nSlot++] = GetCheckState(m_Items[nRow]);
}

void COSCheckTreeCtrl::SetCheckStates(const OSTreeCheckStates& states)
{
    size_t nSlot = 0;
    for (size_t nRow = 0; nRow < kRowCount; ++nRow)
        if (RowIsLeaf(nRow))
            SetCheckState(m_Items[nRow], states[nSlot++]);
    // Takes over the first child's state if all children agree, else the item becomes mixed. It
    // needs an item with children.
    auto derive = [&](size_t nRow) {
        wxTreeItemIdValue cookie;
        const wxTreeItemId first = GetFirstChild(m_Items[nRow], cookie);
        SetCheckState(m_Items[nRow], ChildrenAgree(m_Items[nRow]) ? GetCheckState(first) : TREE_CHECK_MIXED);
    };
    ForEachSystemGroup([&](size_t nGroup) {
        if (RowHasChildren(nGroup))
            derive(nGroup);
    });
    // The root comes last, because it is derived from the group states set just above.
    derive(kRootRow);
}

// Stores one byte per item in table order, 0x20 for an expanded item and 0 for a collapsed one.
void COSCheckTreeCtrl::SaveItemStates(CByteArray& states) const
{
    states.RemoveAll();
    for (const wxTreeItemId& item : m_Items)
        states.Add(IsExpanded(item) ? BYTE(0x20) : BYTE(0));
}

void COSCheckTreeCtrl::RestoreItemStates(const CByteArray& states)
{
    // Takes the smaller count, so an array shorter or longer than the tree is accepted. Items are
    // only expanded: a 0 leaves an item as it is and does not collapse it.
    const size_t nCount = std::min(m_Items.size(), static_cast<size_t>(states.GetSize()));
    for (size_t n = 0; n < nCount; ++n)
        if (states[n] == 0x20)
            Expand(m_Items[n]);
}
