#include "screens/TSYScreenButtons.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlButton.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYScreenButtons, CTSYScreenItemsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kMinSize = 10;
constexpr int kLabelGap = 10;

CString DefaultCaption(int nNumber)
{
    return FormatKindID("Button %.2d", nNumber + 1);
}

CString DefaultDescription(int nNumber)
{
    return FormatKindID("Description %.2d", nNumber + 1);
}

struct SButtonSize {
    int nWidth;
    int nHeight;
};

struct SButtonItem {
    CTSYCtrlStaticText* pLabel;
    CTSYCtrlButton* pButton;
    int nLabelHeight;
};

// Each button at the left of its row, its description from nLabelLeft; a row that ends below the area is
// hidden.
void PlaceButtonItems(const std::vector<SButtonItem>& items, const std::vector<int>& heights,
                      const std::vector<int>& tops, const CRect& rcArea, const SButtonSize& size, int nLabelLeft)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const SButtonItem& item = items[i];
        item.pButton->m_Rect.SetRect(rcArea.left, tops[i], rcArea.left + size.nWidth, tops[i] + size.nHeight);
        item.pLabel->m_Rect.SetRect(nLabelLeft, tops[i], rcArea.right, tops[i] + item.nLabelHeight);
        if (tops[i] + heights[i] > rcArea.bottom) {
            item.pLabel->m_Visible = FALSE;
            item.pButton->m_Visible = FALSE;
        }
    }
}

}  // namespace

CTSYScreenButtons::CTSYScreenButtons()
    : CTSYScreenItemsBase({kMaxItems, "NumButtons", "Button%d", "Please click one of the buttons below:"})
{
    CTSYScreenButtons::ResetToDefaults();
}

CString CTSYScreenButtons::GetButtonMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_BUTTON_%.2d", nNumber + 1);
}

CString CTSYScreenButtons::GetLabelMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_STATICTEXT_LABEL_%.2d", nNumber + 1);
}

std::vector<SKindItemMessage> CTSYScreenButtons::GetItemMessages(int nNumber) const
{
    return {{GetButtonMessageID(nNumber), DefaultCaption(nNumber)},
            {GetLabelMessageID(nNumber), DefaultDescription(nNumber)}};
}

void CTSYScreenButtons::Serialize(CArchive& ar)
{
    CTSYScreenItemsBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_Height << m_Width;
    else
        ar >> m_Height >> m_Width;
}

void CTSYScreenButtons::ResetToDefaults()
{
    CTSYScreenItemsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_BUTTONS;
    int nTabOrder = 0;
    AppendKindStaticText(*this, kKindTopTextID, nTabOrder++, kKindTopTextMessage, FALSE);
    for (int n = 0; n < kMaxItems; ++n) {
        // The description's "&" letter moves the focus to its push button, which follows it.
        AppendKindStaticText(*this, kFirstLabelID + n, nTabOrder++, GetLabelMessageID(n), TRUE, FALSE, FALSE);
        auto* pButton = AppendKindControl<CTSYCtrlButton>(*this, kFirstButtonID + n, nTabOrder++, FALSE, FALSE);
        pButton->m_FTButton = FALSE;
        SetKindControlText(*this, pButton, GetButtonMessageID(n));
    }
    AppendKindStaticText(*this, kKindBottomTextID, nTabOrder, kKindBottomTextMessage, FALSE);
}

void CTSYScreenButtons::RestoreItemControls(int nNumber)
{
    if (auto* pButton = FindKindControl<CTSYCtrlButton>(*this, kFirstButtonID + nNumber)) {
        SetKindControlText(*this, pButton, GetButtonMessageID(nNumber));
        pButton->m_Visible = TRUE;
        pButton->m_Enabled = TRUE;
    }
}

BOOL CTSYScreenButtons::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenItemsBase::ReadKindXML(doc))
        return FALSE;
    XmlReadInt32Elem(doc, "Height", m_Height);
    XmlReadInt32Elem(doc, "Width", m_Width);
    return TRUE;
}

BOOL CTSYScreenButtons::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenItemsBase::WriteKindXML(doc);
    XmlAddIntElem(doc, "Height", m_Height);
    XmlAddIntElem(doc, "Width", m_Width);
    return TRUE;
}

void CTSYScreenButtons::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    SKindRows rows;
    if (!FindKindRowTexts(*this, rows))
        return;

    const CRect& rcArea = m_rcControlArea;
    // Sizes are stored as typed; the layout keeps them usable.
    const SButtonSize size{std::clamp<int>(m_Width, kMinSize, std::max(kMinSize, rcArea.Width())),
                           std::max<int>(m_Height, kMinSize)};
    const int nLabelLeft = std::min<int>(rcArea.left + size.nWidth + kLabelGap, rcArea.right);
    const CRect rcLabelArea(nLabelLeft, rcArea.top, rcArea.right, rcArea.bottom);
    std::vector<SButtonItem> items;
    int nTabOrder = 1;
    for (int n : m_Items.GetUsed()) {
        auto* pLabel = FindKindControl<CTSYCtrlStaticText>(*this, kFirstLabelID + n);
        auto* pButton = FindKindControl<CTSYCtrlButton>(*this, kFirstButtonID + n);
        if (!pLabel || !pButton)
            continue;
        SetKindControlText(*this, pLabel, GetLabelMessageID(n));
        SetKindControlText(*this, pButton, GetButtonMessageID(n));
        pLabel->m_TabOrder = nTabOrder++;
        pButton->m_TabOrder = nTabOrder++;
        const SButtonItem item{pLabel, pButton,
                               MeasureKindText(pCanvas, pLabel->GetFont(this), pLabel->GetText(), rcLabelArea)};
        items.push_back(item);
        rows.heights.push_back(std::max(size.nHeight, item.nLabelHeight));
    }
    PlaceButtonItems(items, rows.heights, LayoutKindRows(*this, pCanvas, rows), rcArea, size, nLabelLeft);
}
