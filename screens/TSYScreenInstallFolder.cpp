/*
 * Builds the screen on which the user picks the install folder and lays out its six controls.
 * ResetToDefaults creates them under fixed IDs; Layout finds them again by those IDs, refreshes
 * their texts and the bound variable, and places them. Placement works on a plain SFolderLayout:
 * StackFolderLayout fills it at natural size, SqueezeFolderLayout reworks it when the control area
 * is too low, and ApplyFolderLayout copies it into the controls at the end. Texts must be set
 * before measuring, because heights come from what the controls hold.
 */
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

// Creation and lookup share these IDs. If one no longer matches a control of the screen,
// FindFolderControls fails and Layout places none of the six.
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
// Serves three times: as the floor for each gap, as the strip Layout keeps free at the bottom, and
// as the reserve SqueezeFolderLayout subtracts.
constexpr int kMinGap = 5;
constexpr int kEditPadding = 8;
constexpr int kButtonPadding = 20;
constexpr int kButtonGap = 5;
// Percentages of nAvailable in SqueezeFolderLayout. 60 + 3 * 13 is 99, so once no text exceeds its
// share, the four heights together fit into it.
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
    // nAvailable must be above 0 here, which SqueezeFolderLayout ensures by collapsing first. With
    // 200 available and a share of 60, a top text of 150 stops at 120, or sooner if the sum fits.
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
        // Gaps at the minimum are passed over. From 30, 5, 45 and 10 one round gives 29, 5, 44 and
        // 9; after 40 rounds all four are 5.
        for (int& nGap : gaps)
            if (nGap > kMinGap) {
                --nGap;
                bShrunk = true;
            }
        if (gaps[0] + gaps[1] + gaps[2] + gaps[3] + nHeights <= nAvailable)
            return true;
        // A round without any change means that every gap is at the minimum, so further rounds
        // could not help and the loop has to end.
        if (!bShrunk)
            return false;
    }
}

struct SFolderControls {
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pLabel = nullptr;
    CTSYCtrlStaticText* pRequired = nullptr;
    CTSYCtrlStaticText* pAvailable = nullptr;
    CTSYCtrlEditField* pEdit = nullptr;
    CTSYCtrlButton* pBrowse = nullptr;
};

// False when any of the six is missing.
bool FindFolderControls(const CTSYScreenBase& screen, SFolderControls& controls)
{
    // All six are looked up before the test, so after a false return some pointers may be set and
    // others null; Layout then uses none of them.
    controls.pTop = FindKindControl<CTSYCtrlStaticText>(screen, kKindTopTextID);
    controls.pLabel = FindKindControl<CTSYCtrlStaticText>(screen, kLabelID);
    controls.pRequired = FindKindControl<CTSYCtrlStaticText>(screen, kRequiredID);
    controls.pAvailable = FindKindControl<CTSYCtrlStaticText>(screen, kAvailableID);
    controls.pEdit = FindKindControl<CTSYCtrlEditField>(screen, kEditID);
    controls.pBrowse = FindKindControl<CTSYCtrlButton>(screen, kBrowseID);
    return controls.pTop && controls.pLabel && controls.pRequired && controls.pAvailable && controls.pEdit &&
        controls.pBrowse;
}

void SetFolderTexts(CTSYScreenBase& screen, const SFolderControls& controls)
{
    SetKindControlText(screen, controls.pBrowse, kBrowseMessage);
    SetKindControlText(screen, controls.pEdit, kEditMessage);
    SetKindControlText(screen, controls.pTop, kKindTopTextMessage);
    SetKindControlText(screen, controls.pLabel, kLabelMessage);
    SetKindControlText(screen, controls.pRequired, kRequiredMessage);
    SetKindControlText(screen, controls.pAvailable, kAvailableMessage);
}

// Measures the text the control holds now, so SetFolderTexts has to run first, or the height would
// belong to the previous text.
int FolderTextHeight(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlStaticText& text)
{
    return MeasureKindText(pCanvas, text.GetFont(&screen), text.GetText(), screen.GetControlArea());
}

// A visible button at the edit field's right end, which ends 5 pixels before it; a hidden one empty there.
void PlaceBrowseButton(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlButton& browse, int nEditHeight,
                       SFolderLayout& layout)
{
    constexpr int b = kSystemBorderWidth;
    const CRect& rcArea = screen.GetControlArea();
    CRect& rcEdit = layout.rcEdit;
    if (!browse.m_Visible) {
        layout.rcButton.SetRect(rcEdit.right, rcEdit.top, rcEdit.right, rcEdit.top);
        return;
    }
    // A failed measurement counts as a caption of width 0, which leaves the padding and the edit
    // height to set the width.
    CRect rcCaption(rcArea);
    const int nCaption =
        CalcTextRect(pCanvas, browse.GetFont(&screen), browse.GetText(), rcCaption) >= 0 ? rcCaption.Width() : 0;
    // At least the edit height plus borders, but at most half the area, so a long caption cannot
    // crowd out the edit field. In an area 300 wide the button gets at most 150, and the edit
    // field then ends 145 pixels from the left edge.
    const int nWidth = std::min(std::max(nCaption + 2 * b + kButtonPadding, nEditHeight + 2 * b), rcArea.Width() / 2);
    layout.rcButton.SetRect(rcArea.right - nWidth, rcEdit.top - b, rcArea.right, rcEdit.bottom + b);
    rcEdit.right = layout.rcButton.left - kButtonGap;
}

// The two space texts under the edit field; a hidden one is empty and takes no gap.
void PlaceSpaceTexts(CTSYScreenBase& screen, ICanvas* pCanvas, const SFolderControls& controls, SFolderLayout& layout)
{
    const CRect& rcArea = screen.GetControlArea();
    const int L = rcArea.left, R = rcArea.right;
    const CRect& rcEdit = layout.rcEdit;
    CRect& rcRequired = layout.texts[TEXT_REQUIRED];
    CRect& rcAvailable = layout.texts[TEXT_AVAILABLE];
    if (controls.pRequired->m_Visible)
        rcRequired.SetRect(L, rcEdit.bottom + kEditToRequired, R,
                           rcEdit.bottom + kEditToRequired + FolderTextHeight(screen, pCanvas, *controls.pRequired));
    else
        rcRequired.SetRect(L, rcEdit.bottom, R, rcEdit.bottom);
    // Whichever space text comes first gets the large gap. With the edit field ending at 100 and a
    // required text 13 high, the available text starts at 168; with the required text hidden it
    // starts at 145.
    const int nAvailableTop =
        rcRequired.bottom + (controls.pRequired->m_Visible ? kRequiredToAvailable : kEditToRequired);
    // A hidden text still gets an empty rectangle at the lowest used edge, because Layout reads
    // this bottom as the end of the whole stack.
    if (controls.pAvailable->m_Visible)
        rcAvailable.SetRect(L, nAvailableTop, R,
                            nAvailableTop + FolderTextHeight(screen, pCanvas, *controls.pAvailable));
    else
        rcAvailable.SetRect(L, rcRequired.bottom, R, rcRequired.bottom);
}

// The natural layout, top down, each part as high as it is measured.
SFolderLayout StackFolderLayout(CTSYScreenBase& screen, ICanvas* pCanvas, const SFolderControls& controls,
                                int nEditHeight)
{
    const CRect& rcArea = screen.GetControlArea();
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right;
    SFolderLayout layout;
    CRect& rcTop = layout.texts[TEXT_TOP];
    CRect& rcLabel = layout.texts[TEXT_LABEL];
    rcTop.SetRect(L, T, R, T + FolderTextHeight(screen, pCanvas, *controls.pTop));
    rcLabel.SetRect(L, rcTop.bottom + kTopToLabel, R,
                    rcTop.bottom + kTopToLabel + FolderTextHeight(screen, pCanvas, *controls.pLabel));
    layout.rcEdit.SetRect(L, rcLabel.bottom + kLabelToEdit, R, rcLabel.bottom + kLabelToEdit + nEditHeight);
    PlaceBrowseButton(screen, pCanvas, *controls.pBrowse, nEditHeight, layout);
    PlaceSpaceTexts(screen, pCanvas, controls, layout);
    return layout;
}

// Without room for the edit field and a gap, the edit field takes the area and the texts none of it.
void CollapseFolderLayout(SFolderLayout& layout, const CRect& rcArea)
{
    const int L = rcArea.left, T = rcArea.top, R = rcArea.right, B = rcArea.bottom;
    layout.rcEdit = rcArea;
    layout.texts[TEXT_TOP].SetRect(L, T, R, T);
    layout.texts[TEXT_LABEL].SetRect(L, T, R, T);
    layout.texts[TEXT_REQUIRED].SetRect(L, B, R, B);
    layout.texts[TEXT_AVAILABLE].SetRect(L, B, R, B);
    layout.rcButton.MoveToXY(layout.rcButton.left, layout.rcEdit.top);
}

// The gaps narrow first, then the texts give up height by their shares; all is restacked from the top.
void SqueezeFolderLayout(SFolderLayout& layout, const CRect& rcArea, int nEditHeight)
{
    // An area 100 high with an edit field of 25 leaves 70. At 0 or less the percentage test in
    // ShrinkTextRect would have no valid divisor, so the layout collapses instead.
    const int nAvailable = rcArea.Height() - nEditHeight - kMinGap;
    if (nAvailable <= 0) {
        CollapseFolderLayout(layout, rcArea);
        return;
    }
    std::array<int, TEXT_PARTS> heights{};
    for (int i = 0; i < TEXT_PARTS; ++i)
        heights[static_cast<size_t>(i)] = layout.texts[static_cast<size_t>(i)].Height();
    // Starts from the full gaps again, in the order top to label, label to edit, edit to required,
    // required to available, which the place calls below rely on.
    std::array<int, 4> gaps = {kTopToLabel, kLabelToEdit, kEditToRequired, kRequiredToAvailable};
    if (!ShrinkGaps(gaps, Sum(heights) + nEditHeight, nAvailable)) {
        const std::array<std::pair<int, double>, TEXT_PARTS> shares = {{{TEXT_TOP, kTopShare},
                                                                        {TEXT_LABEL, kTextShare},
                                                                        {TEXT_REQUIRED, kTextShare},
                                                                        {TEXT_AVAILABLE, kTextShare}}};
        for (const auto& [nPart, dShare] : shares)
            if (ShrinkTextRect(heights, nPart, dShare, nAvailable))
                break;
    }
    // y carries the running edge from one place call to the next, so the calls must go from top to
    // bottom. Left and right stay as stacked, which keeps the room beside the edit field for the
    // button.
    int y = rcArea.top;
    auto place = [&](CRect& rect, int nHeight, int nGapAfter) {
        rect.top = y;
        rect.bottom = y + nHeight;
        y = rect.bottom + nGapAfter;
    };
    place(layout.texts[TEXT_TOP], heights[TEXT_TOP], gaps[0]);
    place(layout.texts[TEXT_LABEL], heights[TEXT_LABEL], gaps[1]);
    place(layout.rcEdit, nEditHeight, gaps[2]);
    place(layout.texts[TEXT_REQUIRED], heights[TEXT_REQUIRED], gaps[3]);
    place(layout.texts[TEXT_AVAILABLE], heights[TEXT_AVAILABLE], 0);
    layout.rcButton.MoveToY(layout.rcEdit.top);
}

void ApplyFolderLayout(const SFolderControls& controls, const SFolderLayout& layout)
{
    controls.pTop->m_Rect = layout.texts[TEXT_TOP];
    controls.pLabel->m_Rect = layout.texts[TEXT_LABEL];
    controls.pEdit->m_Rect = layout.rcEdit;
    controls.pRequired->m_Rect = layout.texts[TEXT_REQUIRED];
    controls.pAvailable->m_Rect = layout.texts[TEXT_AVAILABLE];
    controls.pBrowse->m_Rect = layout.rcButton;
}

}  // namespace

CTSYScreenInstallFolder::CTSYScreenInstallFolder()
{
    CTSYScreenInstallFolder::ResetToDefaults();
}

// The order is the stored format: storing and loading must both go through base, version and
// Variable, or whatever follows is read from the wrong place.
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
    // Set before the controls are made, because the edit field copies it below.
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
    // Nothing can be measured without a canvas, so this part leaves the six controls alone; the
    // base's layout has already run.
    if (!pCanvas)
        return;
    SFolderControls controls;
    if (!FindFolderControls(*this, controls))
        return;
    controls.pTop->SetMnemonicProcessing(FALSE);
    // Serialize and ReadKindXML here change m_Variable but not the edit field's copy, so the
    // current value is handed over at each layout.
    controls.pEdit->m_Variable = m_Variable;
    SetFolderTexts(*this, controls);

    // "||" stands in for one line of text, so the height depends on the font and not on the folder
    // shown. A line of 16 gives 24 plus the two borders.
    const int nEditHeight = MeasureKindText(pCanvas, controls.pEdit->GetFont(this), "||", m_rcControlArea) +
        2 * kSystemBorderWidth + kEditPadding;
    SFolderLayout layout = StackFolderLayout(*this, pCanvas, controls, nEditHeight);
    // Keeps 5 pixels free at the bottom: in an area 200 high a stack ending at 195 stays, one
    // ending at 196 is squeezed.
    if (layout.texts[TEXT_AVAILABLE].bottom - m_rcControlArea.top > m_rcControlArea.Height() - kMinGap)
        SqueezeFolderLayout(layout, m_rcControlArea, nEditHeight);
    ApplyFolderLayout(controls, layout);
}
