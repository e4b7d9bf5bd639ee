#include "screens/TSYScreenInstallFolder.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYCtrlEditField.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>
#include <array>

IMPLEMENT_SERIAL(CTSYScreenInstallFolder, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kDefaultVariable = "%AppFolder%";

constexpr int kLabelID = 211;
constexpr int kEditID = 801;
constexpr int kBrowseID = 110;
constexpr int kRequiredID = 208;
constexpr int kAvailableID = 207;

constexpr const char* kLabelMessage = "IDS_CTRL_STATICTEXT_LABEL_01";
constexpr const char* kEditMessage = "IDS_CTRL_EDIT_FOLDER";
constexpr const char* kBrowseMessage = "IDS_CTRL_BUTTON_BROWSE";
constexpr const char* kRequiredMessage = "IDS_CTRL_STATICTEXT_SPACEREQUIRED";
constexpr const char* kAvailableMessage = "IDS_CTRL_STATICTEXT_SPACEAVAILABLE";

constexpr int kTopToLabel = 30;
constexpr int kLabelToEdit = 5;
constexpr int kEditToRequired = 45;
constexpr int kRequiredToAvailable = 10;
constexpr int kMinGap = 5;
constexpr int kEditPadding = 8;
constexpr int kButtonPadding = 20;
constexpr int kButtonGap = 5;
constexpr double kTopShare = 60.0;
constexpr double kTextShare = 13.0;

// The four texts, in the order the squeeze shortens them.
enum ETextPart { TEXT_TOP, TEXT_LABEL, TEXT_REQUIRED, TEXT_AVAILABLE, TEXT_PARTS };

struct SFolderLayout {
    std::array<CRect, TEXT_PARTS> texts;
    CRect rcEdit;
    CRect rcButton;
};

int Sum(const std::array<int, TEXT_PARTS>& values)
{
    int nSum = 0;
    for (int n : values)
        nSum += n;
    return nSum;
}

// Lowers the text's bottom a pixel at a time while it takes more than the share of the available height;
// true as soon as the four texts fit.
bool ShrinkTextRect(std::array<int, TEXT_PARTS>& heights, int nPart, double dShare, int nAvailable)
{
    int& nHeight = heights[static_cast<size_t>(nPart)];
    while (static_cast<double>(nHeight) / nAvailable * 100.0 > dShare) {
        --nHeight;
        if (Sum(heights) <= nAvailable)
            return true;
    }
    return false;
}

// Narrows the gaps a pixel a round toward the minimum; true when everything fits the available height.
bool ShrinkGaps(std::array<int, 4>& gaps, int nHeights, int nAvailable)
{
    for (;;) {
        bool bShrunk = false;
        for (int& nGap : gaps)
            if (nGap > kMinGap) {
                --nGap;
                bShrunk = true;
            }
        if (gaps[0] + gaps[1] + gaps[2] + gaps[3] + nHeights <= nAvailable)
            return true;
        if (!bShrunk)
            return false;
    }
}

}  // namespace

CTSYScreenInstallFolder::CTSYScreenInstallFolder()
{
    CTSYScreenInstallFolder::ResetToDefaults();
}

void CTSYScreenInstallFolder::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_Variable;
    else
        ar >> m_Variable;
}

void CTSYScreenInstallFolder::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_Variable = kDefaultVariable;
    m_ScreenKind = SCREEN_KIND_INSTALL_FOLDER;
    AppendKindStaticText(*this, kKindTopTextID, 1, kKindTopTextMessage, FALSE);
    AppendKindStaticText(*this, kLabelID, 2, kLabelMessage, TRUE);
    auto* pEdit = AppendKindControl<CTSYCtrlEditField>(*this, kEditID, 3);
    pEdit->m_TextAlign = 0;
    pEdit->m_VertScroll = FALSE;
    pEdit->m_HorizScroll = FALSE;
    pEdit->m_RTLReadingOrder = FALSE;
    pEdit->m_Style = 0;
    pEdit->m_Mode = 0;
    pEdit->m_ReadOnly = FALSE;
    pEdit->m_MaskReturnMode = 1;
    pEdit->m_Variable = m_Variable;
    SetKindControlText(*this, pEdit, kEditMessage);
    auto* pBrowse = AppendKindControl<CTSYCtrlButton>(*this, kBrowseID, 4);
    pBrowse->m_FTButton = FALSE;
    SetKindControlText(*this, pBrowse, kBrowseMessage);
    AppendKindStaticText(*this, kRequiredID, 5, kRequiredMessage, TRUE);
    AppendKindStaticText(*this, kAvailableID, 6, kAvailableMessage, TRUE);
}

void CTSYScreenInstallFolder::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kBrowseMessage, "Change...");
    SetTableMessage(table, kEditMessage, "%AppFolder%");
    SetTableMessage(table, kKindTopTextMessage,
                    "The software will be installed in the folder listed below. To select a different location, "
                    "either type in a new path, or click Change to browse for an existing folder.");
    SetTableMessage(table, kLabelMessage, "Install %ProductName% to:");
    SetTableMessage(table, kRequiredMessage, "Space required: %SpaceRequired%");
    SetTableMessage(table, kAvailableMessage, "Space available on selected drive: %SpaceAvailable%");
}

BOOL CTSYScreenInstallFolder::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    XmlReadStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

BOOL CTSYScreenInstallFolder::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    XmlAddStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

void CTSYScreenInstallFolder::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pTop = FindKindControl<CTSYCtrlStaticText>(*this, kKindTopTextID);
    auto* pLabel = FindKindControl<CTSYCtrlStaticText>(*this, kLabelID);
    auto* pRequired = FindKindControl<CTSYCtrlStaticText>(*this, kRequiredID);
    auto* pAvailable = FindKindControl<CTSYCtrlStaticText>(*this, kAvailableID);
    auto* pEdit = FindKindControl<CTSYCtrlEditField>(*this, kEditID);
    auto* pBrowse = FindKindControl<CTSYCtrlButton>(*this, kBrowseID);
    if (!pTop || !pLabel || !pRequired || !pAvailable || !pEdit || !pBrowse)
        return;
    pTop->SetMnemonicProcessing(FALSE);
    pEdit->m_Variable = m_Variable;
    SetKindControlText(*this, pBrowse, kBrowseMessage);
    SetKindControlText(*this, pEdit, kEditMessage);
    SetKindControlText(*this, pTop, kKindTopTextMessage);
    SetKindControlText(*this, pLabel, kLabelMessage);
    SetKindControlText(*this, pRequired, kRequiredMessage);
    SetKindControlText(*this, pAvailable, kAvailableMessage);

    const CRect& rcArea = m_rcControlArea;
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    const int H = B - T;
    constexpr int b = kSystemBorderWidth;
    auto textHeight = [&](CTSYCtrlStaticText* pText) {
        return MeasureKindText(pCanvas, pText->GetFont(this), pText->GetText(), rcArea);
    };

    // The natural layout, top down.
    SFolderLayout layout;
    CRect& rcTop = layout.texts[TEXT_TOP];
    CRect& rcLabel = layout.texts[TEXT_LABEL];
    CRect& rcRequired = layout.texts[TEXT_REQUIRED];
    CRect& rcAvailable = layout.texts[TEXT_AVAILABLE];
    rcTop.SetRect(L, T, R, T + textHeight(pTop));
    rcLabel.SetRect(L, rcTop.bottom + kTopToLabel, R, rcTop.bottom + kTopToLabel + textHeight(pLabel));
    const int E = MeasureKindText(pCanvas, pEdit->GetFont(this), "||", rcArea) + 2 * b + kEditPadding;
    CRect& rcEdit = layout.rcEdit;
    rcEdit.SetRect(L, rcLabel.bottom + kLabelToEdit, R, rcLabel.bottom + kLabelToEdit + E);
    CRect& rcButton = layout.rcButton;
    if (pBrowse->m_Visible) {
        CRect rcCaption(rcArea);
        const int nCaption =
            CalcTextRect(pCanvas, pBrowse->GetFont(this), pBrowse->GetText(), rcCaption) >= 0 ? rcCaption.Width() : 0;
        const int nWidth = std::min(std::max(nCaption + 2 * b + kButtonPadding, E + 2 * b), (R - L) / 2);
        rcButton.SetRect(R - nWidth, rcEdit.top - b, R, rcEdit.bottom + b);
        rcEdit.right = rcButton.left - kButtonGap;
    } else {
        rcButton.SetRect(rcEdit.right, rcEdit.top, rcEdit.right, rcEdit.top);
    }
    if (pRequired->m_Visible)
        rcRequired.SetRect(L, rcEdit.bottom + kEditToRequired, R,
                           rcEdit.bottom + kEditToRequired + textHeight(pRequired));
    else
        rcRequired.SetRect(L, rcEdit.bottom, R, rcEdit.bottom);
    const int nAvailableTop = rcRequired.bottom + (pRequired->m_Visible ? kRequiredToAvailable : kEditToRequired);
    if (pAvailable->m_Visible)
        rcAvailable.SetRect(L, nAvailableTop, R, nAvailableTop + textHeight(pAvailable));
    else
        rcAvailable.SetRect(L, rcRequired.bottom, R, rcRequired.bottom);

    if (rcAvailable.bottom - T > H - kMinGap) {
        const int A = H - E - kMinGap;
        if (A <= 0) {
            rcEdit = rcArea;
            rcTop.SetRect(L, T, R, T);
            rcLabel.SetRect(L, T, R, T);
            rcRequired.SetRect(L, B, R, B);
            rcAvailable.SetRect(L, B, R, B);
            rcButton.MoveToXY(rcButton.left, rcEdit.top);
        } else {
            std::array<int, TEXT_PARTS> heights{};
            for (int i = 0; i < TEXT_PARTS; ++i)
                heights[static_cast<size_t>(i)] = layout.texts[static_cast<size_t>(i)].Height();
            std::array<int, 4> gaps = {kTopToLabel, kLabelToEdit, kEditToRequired, kRequiredToAvailable};
            if (!ShrinkGaps(gaps, Sum(heights) + E, A)) {
                const std::array<std::pair<int, double>, TEXT_PARTS> shares = {{{TEXT_TOP, kTopShare},
                                                                                {TEXT_LABEL, kTextShare},
                                                                                {TEXT_REQUIRED, kTextShare},
                                                                                {TEXT_AVAILABLE, kTextShare}}};
                for (const auto& [nPart, dShare] : shares)
                    if (ShrinkTextRect(heights, nPart, dShare, A))
                        break;
            }
            // Restacked top down from T with the gaps and heights as they are now.
            int y = T;
            auto place = [&](CRect& rect, int nHeight, int nGapAfter) {
                rect.top = y;
                rect.bottom = y + nHeight;
                y = rect.bottom + nGapAfter;
            };
            place(rcTop, heights[TEXT_TOP], gaps[0]);
            place(rcLabel, heights[TEXT_LABEL], gaps[1]);
            place(rcEdit, E, gaps[2]);
            place(rcRequired, heights[TEXT_REQUIRED], gaps[3]);
            place(rcAvailable, heights[TEXT_AVAILABLE], 0);
            rcButton.MoveToY(rcEdit.top);
        }
    }
    pTop->m_Rect = rcTop;
    pLabel->m_Rect = rcLabel;
    pEdit->m_Rect = rcEdit;
    pRequired->m_Rect = rcRequired;
    pAvailable->m_Rect = rcAvailable;
    pBrowse->m_Rect = rcButton;
}
