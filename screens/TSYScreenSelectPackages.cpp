/*
 * Builds a screen of four controls, saves it in two formats and works out where each control goes.
 * ResetToDefaults appends the controls under fixed IDs; Layout finds them by the same IDs, sets
 * their texts, measures on the canvas and writes the rectangles. Layout also leaves the
 * description frame in a member that Paint draws later. Categories are only numbers here: their
 * texts live in the language tables under message IDs derived from the number.
 */
#include "screens/TSYScreenSelectPackages.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlSelectPackageTree.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYScreenSelectPackages, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kTreeID = 1000;
constexpr int kDescriptionID = 200;
constexpr int kSpaceID = 208;
constexpr const char* kSpaceMessage = "IDS_CTRL_STATICTEXT_SPACEREQUIRED";
constexpr const char* kBodyMessage = "IDS_CTRL_STATICTEXT_BODY";
constexpr int kGap = 5;
constexpr int kTreeGap = 3;  // between the tree and the middle
constexpr int kFrameGap = 2;  // between the middle and the frame

struct SPackageControls {
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlSelectPackageTree* pTree = nullptr;
    CTSYCtrlStaticText* pDescription = nullptr;
    CTSYCtrlStaticText* pSpace = nullptr;
};

struct SPackagesLayout {
    CRect rcTop;
    CRect rcTree;
    CRect rcDescription;
    CRect rcFrame;  // round the description, when it is shown
    CRect rcSpace;
};

// False when any of the four is missing.
bool FindPackageControls(const CTSYScreenBase& screen, SPackageControls& controls)
{
    // The pointers are filled in even when the result is false, and some are null then; Layout
    // returns without using them.
    controls.pTop = FindKindControl<CTSYCtrlStaticText>(screen, kKindTopTextID);
    controls.pTree = FindKindControl<CTSYCtrlSelectPackageTree>(screen, kTreeID);
    controls.pDescription = FindKindControl<CTSYCtrlStaticText>(screen, kDescriptionID);
    controls.pSpace = FindKindControl<CTSYCtrlStaticText>(screen, kSpaceID);
    return controls.pTop && controls.pTree && controls.pDescription && controls.pSpace;
}

// Two lines at the bottom of the area; without the total size, empty at its top.
CRect PlaceSpaceText(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& space, BOOL bTotalSize)
{
    const CRect& rcArea = screen.GetControlArea();
    // With the total size off the height is 0, which PlaceTopText then takes as nothing to
    // reserve.
    if (!bTotalSize)
        return CRect(rcArea.left, rcArea.top, rcArea.right, rcArea.top);
    // A sample character gives the line height, so the real text never changes the space kept.
    // With a line of 13 in an area from 0 to 300 the text gets 274 to 300.
    const int nLine = MeasureKindText(pCanvas, space.GetFont(&screen), "|", rcArea);
    return CRect(rcArea.left, rcArea.bottom - 2 * nLine, rcArea.right, rcArea.bottom);
}

// A long top text is cut so that the tree keeps half of the area.
CRect PlaceTopText(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& top, int nSpace)
{
    const CRect& rcArea = screen.GetControlArea();
    const int T = rcArea.top, B = rcArea.bottom;
    const int nHalf = (B - T) / 2;
    const int nTopHeight = MeasureKindText(pCanvas, top.GetFont(&screen), top.GetText(), rcArea);
    CRect rcTop(rcArea.left, T, rcArea.right, T + nTopHeight);
    // Besides the space text and half the area, two gaps are reserved. In an area of 300 with 26
    // for the space text, the top text may take 300 - 26 - 150 - 10 = 114; the tree then runs from
    // 119 to 269, which is its half of 150. The maximum with T keeps the height from going
    // negative in a very low area.
    if (nTopHeight + nSpace + nHalf + 2 * kGap > B - T)
        rcTop.bottom = std::max(T, B - nSpace - nHalf - 2 * kGap);
    return rcTop;
}

// The tree under the top text across the area, or in its left half with the framed description beside it.
void PlaceTreeAndDescription(SPackagesLayout& layout, const CRect& rcArea, BOOL bDescriptions)
{
    const int L = rcArea.left, R = rcArea.right, B = rcArea.bottom;
    const int nTop = layout.rcTop.bottom + kGap;
    layout.rcTree.SetRect(L, nTop, R, B);
    layout.rcDescription.SetRect(L, nTop, R, B);
    if (!bDescriptions)
        return;
    // For an area from 0 to 400 the middle is 200: the tree ends at 197, the frame starts at 202
    // and the description, a gap inside the frame, runs from 207 to 395.
    const int nMid = (R - L) / 2;
    layout.rcTree.right = L + nMid - kTreeGap;
    layout.rcFrame.SetRect(L + nMid + kFrameGap, nTop, R, B);
    layout.rcDescription.SetRect(layout.rcFrame.left + kGap, layout.rcFrame.top + kGap, R - kGap, B - kGap);
}

// The tree, the frame and the description end a gap above the space text.
void KeepAboveSpaceText(SPackagesLayout& layout, BOOL bDescriptions)
{
    layout.rcTree.bottom = layout.rcSpace.top - kGap;
    if (!bDescriptions)
        return;
    layout.rcFrame.bottom = layout.rcSpace.top - kGap;
    // One gap separates the frame from the space text, the other the description from the frame:
    // with the space text at 274 the frame ends at 269 and the description at 264.
    layout.rcDescription.bottom = layout.rcSpace.top - 2 * kGap;
}

}  // namespace

CTSYScreenSelectPackages::CTSYScreenSelectPackages()
{
    CTSYScreenSelectPackages::ResetToDefaults();
}

CString CTSYScreenSelectPackages::GetCategoryNameID(int nNumber)
{
    // Categories count from 0 but the message IDs from 1: number 0 gives the ending 001 and number
    // 127 gives 128.
    return FormatKindID("IDS_CTRL_CATEGORY_NAME_%.3d", nNumber + 1);
}

CString CTSYScreenSelectPackages::GetCategoryDescriptionID(int nNumber)
{
    return FormatKindID("IDS_CTRL_CATEGORY_DESCRIPTION_%.3d", nNumber + 1);
}

void CTSYScreenSelectPackages::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    // Both directions must keep the same order, because the archive holds the values without
    // names.
    if (ar.IsStoring())
        ar << m_Descriptions << m_TotalSize;
    else
        ar >> m_Descriptions >> m_TotalSize;
    m_Categories.Serialize(ar);
    m_PackageTree.Serialize(ar);
}

void CTSYScreenSelectPackages::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_Descriptions = FALSE;
    m_TotalSize = FALSE;
    m_PackageTree.Clear();
    m_rcDescriptionFrame.SetRectEmpty();
    m_ScreenKind = SCREEN_KIND_SELECT_PACKAGES;
    m_Categories.Reset();
    AppendKindStaticText(*this, kKindTopTextID, 1, kKindTopTextMessage, FALSE);
    AppendKindControl<CTSYCtrlSelectPackageTree>(*this, kTreeID, 2);
    AppendKindStaticText(*this, kDescriptionID, 3, kBodyMessage, TRUE, FALSE, TRUE);
    AppendKindStaticText(*this, kSpaceID, 4, kSpaceMessage, TRUE, FALSE, TRUE);
}

void CTSYScreenSelectPackages::Clear()
{
    CTSYScreenNavigateBtnsBase::Clear();
    m_PackageTree.Clear();
}

void CTSYScreenSelectPackages::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, "Please select the program features that you want to install.");
    SetTableMessage(table, kSpaceMessage, "Total space required: %SpaceRequired%");
    SetTableMessage(table, kBodyMessage, "");
    // Texts are set for all 128 numbers, in use or not; RemoveUnusedMessageIDs is what drops those
    // without a category. The names start at "Category001".
    for (int n = 0; n < kMaxCategories; ++n)
        SetTableMessage(table, GetCategoryNameID(n), FormatKindID("Category%.3d", n + 1));
    for (int n = 0; n < kMaxCategories; ++n)
        SetTableMessage(table, GetCategoryDescriptionID(n), "");
}

void CTSYScreenSelectPackages::RemoveUnusedMessageIDs()
{
    CTSYScreenNavigateBtnsBase::RemoveUnusedMessageIDs();
    for (int n = 0; n < kMaxCategories; ++n) {
        if (m_Categories.IsUsed(n))
            continue;
        RemoveMessageID(GetCategoryNameID(n));
        RemoveMessageID(GetCategoryDescriptionID(n));
    }
}

// Walks the same unused numbers as RemoveUnusedMessageIDs, so that a category added afterwards
// finds its texts ready. The precision in the format is a minimum: number 0 gives "Category01" and
// number 127 gives "Category128".
void CTSYScreenSelectPackages::AddItemMessageIDs()
{
    CTSYScreenNavigateBtnsBase::AddItemMessageIDs();
    for (int n = 0; n < kMaxCategories; ++n) {
        if (m_Categories.IsUsed(n))
            continue;
        // Two digits here, where a new screen's defaults have three: saved projects carry these texts.
        AddMessageID(GetCategoryNameID(n), FormatKindID("Category%.2d", n + 1));
        AddMessageID(GetCategoryDescriptionID(n), "");
    }
}

BOOL CTSYScreenSelectPackages::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    // The results of these reads are not checked, so an element that is absent does not fail the
    // whole screen.
    XmlReadIntElem(doc, "Descriptions", m_Descriptions);
    XmlReadIntElem(doc, "TotalSize", m_TotalSize);
    XmlReadInt32Elem(doc, "PackageShowType", m_PackageShowType);
    m_Categories.ReadXML(doc, "NumCategories", "Category%d");
    (void)m_PackageTree.ReadXML(doc);
    return TRUE;
}

BOOL CTSYScreenSelectPackages::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    // The element names must match the ones ReadKindXML asks for.
    XmlAddIntElem(doc, "Descriptions", m_Descriptions);
    XmlAddIntElem(doc, "TotalSize", m_TotalSize);
    XmlAddIntElem(doc, "PackageShowType", m_PackageShowType);
    m_Categories.WriteXML(doc, "NumCategories", "Category%d");
    m_PackageTree.WriteXML(doc);
    return TRUE;
}

void CTSYScreenSelectPackages::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    // Without a canvas no text can be measured, so the code below is skipped as a whole.
    if (!pCanvas)
        return;
    SPackageControls controls;
    if (!FindPackageControls(*this, controls))
        return;
    controls.pTop->SetMnemonicProcessing(FALSE);
    // The texts go in before any measuring, because PlaceTopText measures what the control holds
    // at that moment.
    SetKindControlText(*this, controls.pTop, kKindTopTextMessage);
    SetKindControlText(*this, controls.pSpace, kSpaceMessage);
    controls.pDescription->SetText(CString());

    SPackagesLayout layout;
    controls.pSpace->m_Visible = m_TotalSize;
    // The order matters: the top text is cut with regard to the height of the space text, and the
    // tree starts under the top text.
    layout.rcSpace = PlaceSpaceText(*this, pCanvas, *controls.pSpace, m_TotalSize);
    layout.rcTop = PlaceTopText(*this, pCanvas, *controls.pTop, layout.rcSpace.Height());
    controls.pDescription->m_Visible = m_Descriptions;
    PlaceTreeAndDescription(layout, m_rcControlArea, m_Descriptions);
    // Skipped without the total size: the empty space rectangle then lies at the top of the area
    // and would pull the other bottoms above it.
    if (m_TotalSize)
        KeepAboveSpaceText(layout, m_Descriptions);
    // Without descriptions the member keeps its old frame; Paint does not read it then.
    if (m_Descriptions)
        m_rcDescriptionFrame = layout.rcFrame;
    controls.pTop->m_Rect = layout.rcTop;
    controls.pTree->m_Rect = layout.rcTree;
    controls.pDescription->m_Rect = layout.rcDescription;
    controls.pSpace->m_Rect = layout.rcSpace;
}

void CTSYScreenSelectPackages::Paint(ICanvas* pCanvas, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Paint(pCanvas, ptOrigin);
    if (!pCanvas || !m_Descriptions)
        return;
    // A copy is shifted, so that repeated paints do not move the stored frame.
    CRect rcFrame(m_rcDescriptionFrame);
    rcFrame.OffsetRect(ptOrigin);
    pCanvas->FrameRect(rcFrame, m_StyleData.m_CstClrs ? m_StyleData.m_CTEXT : RGB(0, 0, 0));
}
