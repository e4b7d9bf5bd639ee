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

}  // namespace

CTSYScreenSelectPackages::CTSYScreenSelectPackages()
{
    CTSYScreenSelectPackages::ResetToDefaults();
}

CString CTSYScreenSelectPackages::GetCategoryNameID(int nNumber)
{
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
    XmlReadBoolElem(doc, "Descriptions", m_Descriptions);
    XmlReadBoolElem(doc, "TotalSize", m_TotalSize);
    XmlReadInt32Elem(doc, "PackageShowType", m_PackageShowType);
    m_Categories.ReadXML(doc, "NumCategories", "Category%d");
    (void)m_PackageTree.ReadXML(doc);
    return TRUE;
}

BOOL CTSYScreenSelectPackages::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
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
    if (!pCanvas)
        return;
    auto* pTop = FindKindControl<CTSYCtrlStaticText>(*this, kKindTopTextID);
    auto* pTree = FindKindControl<CTSYCtrlSelectPackageTree>(*this, kTreeID);
    auto* pDescription = FindKindControl<CTSYCtrlStaticText>(*this, kDescriptionID);
    auto* pSpace = FindKindControl<CTSYCtrlStaticText>(*this, kSpaceID);
    if (!pTop || !pTree || !pDescription || !pSpace)
        return;
    pTop->SetMnemonicProcessing(FALSE);
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pSpace, kSpaceMessage);
    pDescription->SetText(CString());

    const CRect& rcArea = m_rcControlArea;
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    const int nHalf = (B - T) / 2;
    const int nTopHeight = MeasureKindText(pCanvas, pTop->GetFont(this), pTop->GetText(), rcArea);
    CRect rcTop(L, T, R, T + nTopHeight);
    pSpace->m_Visible = m_TotalSize;
    CRect rcSpace(L, T, R, T);
    int nSpace = 0;
    if (m_TotalSize) {
        const int nLine = MeasureKindText(pCanvas, pSpace->GetFont(this), "|", rcArea);
        rcSpace.SetRect(L, B - 2 * nLine, R, B);
        nSpace = 2 * nLine;
    }
    // A long top text is cut so that the tree keeps half of the area.
    if (nTopHeight + nSpace + nHalf + 2 * kGap > B - T)
        rcTop.bottom = std::max(T, B - nSpace - nHalf - 2 * kGap);
    CRect rcTree(L, rcTop.bottom + kGap, R, B);
    CRect rcDescription(L, rcTop.bottom + kGap, R, B);
    pDescription->m_Visible = m_Descriptions;
    if (m_Descriptions) {
        const int nMid = (R - L) / 2;
        rcTree.right = L + nMid - kTreeGap;
        m_rcDescriptionFrame.SetRect(L + nMid + kFrameGap, rcTop.bottom + kGap, R, B);
        rcDescription.SetRect(m_rcDescriptionFrame.left + kGap, m_rcDescriptionFrame.top + kGap, R - kGap, B - kGap);
    }
    if (m_TotalSize) {
        rcTree.bottom = rcSpace.top - kGap;
        if (m_Descriptions) {
            m_rcDescriptionFrame.bottom = rcSpace.top - kGap;
            rcDescription.bottom = rcSpace.top - 2 * kGap;
        }
    }
    pTop->m_Rect = rcTop;
    pTree->m_Rect = rcTree;
    pDescription->m_Rect = rcDescription;
    pSpace->m_Rect = rcSpace;
}

void CTSYScreenSelectPackages::Paint(ICanvas* pCanvas, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Paint(pCanvas, ptOrigin);
    if (!pCanvas || !m_Descriptions)
        return;
    CRect rcFrame(m_rcDescriptionFrame);
    rcFrame.OffsetRect(ptOrigin);
    pCanvas->FrameRect(rcFrame, m_StyleData.m_CstClrs ? m_StyleData.m_CTEXT : RGB(0, 0, 0));
}
