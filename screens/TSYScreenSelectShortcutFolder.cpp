/*
 * Arranges a top text, a label, a combo box and two radio buttons in one column and keeps the name
 * of the variable that the combo box uses. ResetToDefaults creates the controls; Layout hands the
 * variable to the combo box, sets the texts, measures five heights, fits them into the control
 * area and places them from the top down. Heights and gaps travel as two arrays: the heights are
 * indexed by EPart, and each gap lies above the part one index further.
 */
#include "screens/TSYScreenSelectShortcutFolder.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKindSettings.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYCtrlRadioButton.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/win32/WindowStyles.h"

#include <algorithm>
#include <array>
#include <numeric>

IMPLEMENT_SERIAL(CTSYScreenSelectShortcutFolder, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr const char* kDefaultVariable = "%AppShortcutFolderName%";

constexpr int kLabelID = 211;
constexpr int kComboID = 501;
constexpr int kPerUserID = 600;
constexpr int kAllUsersID = 601;

constexpr const char* kLabelMessage = "IDS_CTRL_STATICTEXT_LABEL_01";
constexpr const char* kComboMessage = "IDS_CTRL_COMBOBOX_SHORTCUTFOLDERS";
constexpr const char* kPerUserMessage = "IDS_CTRL_RADIOBTN_PERUSER";
constexpr const char* kAllUsersMessage = "IDS_CTRL_RADIOBTN_ALLUSERS";

constexpr int kMinGap = 5;
constexpr int kComboPadding = 8;
constexpr int kMinLine = 10;
constexpr int kRadioPadding = 2;
// Percentages of the nAvailable passed to Squeeze, at which a part stops being shortened. With 200
// available the top text stops at 80, the label at 30 and the per-user button at 20.
constexpr double kTopShare = 40.0;
constexpr double kLabelShare = 15.0;
constexpr double kRadioShare = 10.0;

// The column, top down.
enum EPart { PART_TOP, PART_LABEL, PART_COMBO, PART_PER_USER, PART_ALL_USERS, PARTS };

BOOL IsPerUser()
{
    // With no settings at hand the answer is per user, the same as for user profile 0.
    const IScreenKindSettings* pSettings = GetScreenKindSettings();
    return !pSettings || pSettings->GetUserProfile() == 0;
}

CTSYCtrlRadioButton* AppendScope(CTSYScreenBase& screen, int nID, int nTabOrder, BOOL bGroup, const char* pszID)
{
    auto* pRadio = AppendKindControl<CTSYCtrlRadioButton>(screen, nID, nTabOrder);
    pRadio->m_Group = bGroup;
    // Both buttons carry the same ID range, 600 to 601, while only the first is appended with the
    // group flag.
    pRadio->m_StartID = kPerUserID;
    pRadio->m_EndID = kAllUsersID;
    SetKindControlText(screen, pRadio, pszID);
    return pRadio;
}

double Share(int nHeight, int nAvailable)
{
    // The cast keeps the fraction: 45 of 200 gives 22.5. FitShortcutColumn calls Squeeze only with
    // nAvailable above 0, so the divisor is never 0.
    return static_cast<double>(nHeight) / nAvailable * 100.0;
}

// Shortens the column when it does not fit: first the gaps, then the texts and the radio buttons.
void Squeeze(std::array<int, PARTS>& h, std::array<int, 4>& gaps, int nAvailable)
{
    const int nTotal = std::accumulate(h.begin(), h.end(), 0);
    for (;;) {
        // Each pass takes one pixel from every gap still above 5 and then tests the fit. Starting
        // from 30, 5, 45 and 5, twenty-five passes give 5, 5, 20 and 5, and forty bring all of
        // them to 5, where the loop ends whether the column fits or not.
        for (int& nGap : gaps)
            if (nGap > kMinGap)
                --nGap;
        if (nAvailable >= std::accumulate(gaps.begin(), gaps.end(), 0) + nTotal)
            return;
        if (std::all_of(gaps.begin(), gaps.end(), [](int nGap) { return nGap <= kMinGap; }))
            break;
    }
    // The references write straight into the caller's array; the combo box height is a constant
    // copy, as it is not shortened here.
    int& nTop = h[PART_TOP];
    int& nLabel = h[PART_LABEL];
    const int nCombo = h[PART_COMBO];
    int& nPerUser = h[PART_PER_USER];
    int& nAllUsers = h[PART_ALL_USERS];
    // The top text gives way first, pixel by pixel, until the test passes or its share is down to
    // the limit; the label follows by the same rule.
    while (Share(nTop, nAvailable) > kTopShare)
        if (nAvailable >= --nTop + nLabel + nCombo + nPerUser + nAllUsers)
            return;
    while (Share(nLabel, nAvailable) > kLabelShare)
        if (nAvailable >= --nLabel + nTop + nCombo + nPerUser + nAllUsers)
            return;
    // Both buttons lose a pixel per pass, so any difference between their heights stays, while the
    // per-user button's share alone controls the loop.
    while (Share(nPerUser, nAvailable) > kRadioShare) {
        --nPerUser;
        --nAllUsers;
        if (nPerUser + nAllUsers + nCombo + nLabel + nTop < nAvailable - 1)
            return;
    }
    while (Share(nAllUsers, nAvailable) > kRadioShare)
        if (nAvailable >= --nAllUsers + nPerUser + nLabel + nTop)
            return;
}

struct SShortcutControls {
    CTSYCtrlStaticText* pTop = nullptr;
    CTSYCtrlStaticText* pLabel = nullptr;
    CTSYCtrlComboBox* pCombo = nullptr;
    CTSYCtrlRadioButton* pPerUser = nullptr;
    CTSYCtrlRadioButton* pAllUsers = nullptr;
};

// Above the label, the combo box, the first and the second radio button.
constexpr std::array<int, 4> kNaturalGaps = {30, 5, 45, 5};

// False when any of the five is missing.
bool FindShortcutControls(const CTSYScreenBase& screen, SShortcutControls& controls)
{
    controls.pTop = FindKindControl<CTSYCtrlStaticText>(screen, kKindTopTextID);
    controls.pLabel = FindKindControl<CTSYCtrlStaticText>(screen, kLabelID);
    controls.pCombo = FindKindControl<CTSYCtrlComboBox>(screen, kComboID);
    controls.pPerUser = FindKindControl<CTSYCtrlRadioButton>(screen, kPerUserID);
    controls.pAllUsers = FindKindControl<CTSYCtrlRadioButton>(screen, kAllUsersID);
    return controls.pTop && controls.pLabel && controls.pCombo && controls.pPerUser && controls.pAllUsers;
}

void SetShortcutTexts(CTSYScreenBase& screen, const SShortcutControls& controls)
{
    SetKindControlText(screen, controls.pCombo, kComboMessage);
    SetKindControlText(screen, controls.pTop, kKindTopTextMessage);
    SetKindControlText(screen, controls.pLabel, kLabelMessage);
    SetKindControlText(screen, controls.pPerUser, kPerUserMessage);
    SetKindControlText(screen, controls.pAllUsers, kAllUsersMessage);
}

int RadioLineHeight(CTSYScreenBase& screen, ICanvas* pCanvas, CTSYCtrlRadioButton& radio)
{
    // The sample's line height is raised to at least 10 and then padded by 2: a line of 13 makes
    // 15, a line of 7 makes 12.
    return std::max(kMinLine, MeasureKindText(pCanvas, radio.GetFont(&screen), "|", screen.GetControlArea())) +
        kRadioPadding;
}

std::array<int, PARTS> MeasureShortcutColumn(CTSYScreenBase& screen, ICanvas* pCanvas,
                                             const SShortcutControls& controls)
{
    const CRect& rcArea = screen.GetControlArea();
    // The order must follow EPart. The two texts are measured in full, while the combo box gets
    // the height of a sample, its borders and the padding, so its contents do not affect it.
    return {
        MeasureKindText(pCanvas, controls.pTop->GetFont(&screen), controls.pTop->GetText(), rcArea),
        MeasureKindText(pCanvas, controls.pLabel->GetFont(&screen), controls.pLabel->GetText(), rcArea),
        MeasureKindText(pCanvas, controls.pCombo->GetFont(&screen), "||", rcArea) + 2 * kSystemBorderHeight +
            kComboPadding,
        RadioLineHeight(screen, pCanvas, *controls.pPerUser),
        RadioLineHeight(screen, pCanvas, *controls.pAllUsers),
    };
}

// A column taller than the area is squeezed; without room for the combo box, the combo box takes it all.
void FitShortcutColumn(std::array<int, PARTS>& heights, std::array<int, 4>& gaps, int nAreaHeight)
{
    // With heights of 40, 13, 38, 15 and 15 and the natural gaps the column needs 121 + 85 = 206,
    // so an area of 206 or more leaves both arrays unchanged.
    const int nNatural =
        std::accumulate(heights.begin(), heights.end(), 0) + std::accumulate(gaps.begin(), gaps.end(), 0);
    if (nNatural <= nAreaHeight)
        return;
    const int nAvailable = nAreaHeight - heights[PART_COMBO];
    // An area of 30 with a combo box of 38 leaves nothing to share out, so the combo box gets the
    // 30 and the others have no height.
    if (nAvailable <= 0) {
        heights = {0, 0, nAreaHeight, 0, 0};
        gaps = {0, 0, 0, 0};
        return;
    }
    Squeeze(heights, gaps, nAvailable);
}

// The radio buttons as wide as their captions need, within the area; the others across it.
void PlaceShortcutColumn(CTSYScreenBase& screen, ICanvas* pCanvas, const SShortcutControls& controls,
                         const std::array<int, PARTS>& heights, const std::array<int, 4>& gaps)
{
    const CRect& rcArea = screen.GetControlArea();
    const int L = rcArea.left, R = rcArea.right;
    auto radioRight = [&](CTSYCtrlRadioButton* pRadio) {
        const int nIdeal = pRadio->GetIdealSize(pCanvas, &screen).cx;
        // The lower limit is itself capped by the area's width, because std::clamp requires a
        // lower bound no greater than the upper one. In an area 300 wide an ideal width of 180 is
        // kept, 400 becomes 300 and 4 becomes 10.
        return L + std::clamp(nIdeal, std::min(kMinLine, R - L), R - L);
    };
    // The controls must stand in EPart order, as the same index selects the height.
    const std::array<CTSYCtrlBase*, PARTS> ctrls = {controls.pTop, controls.pLabel, controls.pCombo, controls.pPerUser,
                                                    controls.pAllUsers};
    int y = rcArea.top;
    for (int i = 0; i < PARTS; ++i) {
        // Nothing lies above the top text, so it starts at the area's top. Heights of 40, 13, 38,
        // 15 and 15 with the natural gaps put the label at 70, the combo box at 88 and the buttons
        // at 171 and 191, ending at 206.
        if (i > 0)
            y += gaps[static_cast<size_t>(i - 1)];
        const int nRight = i == PART_PER_USER ? radioRight(controls.pPerUser)
            : i == PART_ALL_USERS             ? radioRight(controls.pAllUsers)
                                              : R;
        ctrls[static_cast<size_t>(i)]->m_Rect.SetRect(L, y, nRight, y + heights[static_cast<size_t>(i)]);
        y += heights[static_cast<size_t>(i)];
    }
}

}  // namespace

CTSYScreenSelectShortcutFolder::CTSYScreenSelectShortcutFolder()
{
    CTSYScreenSelectShortcutFolder::ResetToDefaults();
}

void CTSYScreenSelectShortcutFolder::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_NameVariable;
    else
        ar >> m_NameVariable;
}

void CTSYScreenSelectShortcutFolder::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_NameVariable = kDefaultVariable;
    m_ScreenKind = SCREEN_KIND_SELECT_SHORTCUT_FOLDER;
    AppendKindStaticText(*this, kKindTopTextID, 1, kKindTopTextMessage, FALSE);
    // Its "&" letter moves the focus to the combo box.
    AppendKindStaticText(*this, kLabelID, 2, kLabelMessage, TRUE);
    auto* pCombo = AppendKindControl<CTSYCtrlComboBox>(*this, kComboID, 3);
    pCombo->m_ShowShortcutFolders = TRUE;
    pCombo->m_PerUser = IsPerUser();
    AppendScope(*this, kPerUserID, 35, TRUE, kPerUserMessage);
    AppendScope(*this, kAllUsersID, 40, FALSE, kAllUsersMessage);
}

void CTSYScreenSelectShortcutFolder::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage,
                    "The shortcut icons will be created in the folder indicated below. If you don't want to use "
                    "the default folder, you can either type a new name, or select an existing folder from the "
                    "list.");
    SetTableMessage(table, kLabelMessage, "Shortcut Folder:");
    SetTableMessage(table, kPerUserMessage, "Install shortcuts for current user only");
    SetTableMessage(table, kAllUsersMessage, "Make shortcuts available to all users");
    // The same text as kDefaultVariable but written out on its own, so a change to one does not
    // reach the other.
    SetTableMessage(table, kComboMessage, "%AppShortcutFolderName%");
}

BOOL CTSYScreenSelectShortcutFolder::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    XmlReadStringElem(doc, "NameVariable", m_NameVariable);
    return TRUE;
}

BOOL CTSYScreenSelectShortcutFolder::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    XmlAddStringElem(doc, "NameVariable", m_NameVariable);
    return TRUE;
}

void CTSYScreenSelectShortcutFolder::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    SShortcutControls controls;
    if (!FindShortcutControls(*this, controls))
        return;
    controls.pTop->SetMnemonicProcessing(FALSE);
    // ResetToDefaults does not set the variable on the combo box; this line does, at each layout,
    // so a changed m_NameVariable gets there. The user profile is read again for the same reason.
    controls.pCombo->m_Variable = m_NameVariable;
    controls.pCombo->m_ShowShortcutFolders = TRUE;
    controls.pCombo->m_PerUser = IsPerUser();
    // Must come before the measuring, which reads the texts back from the controls.
    SetShortcutTexts(*this, controls);

    std::array<int, PARTS> heights = MeasureShortcutColumn(*this, pCanvas, controls);
    std::array<int, 4> gaps = kNaturalGaps;
    FitShortcutColumn(heights, gaps, m_rcControlArea.Height());
    PlaceShortcutColumn(*this, pCanvas, controls, heights, gaps);
}
