#include "screens/TSYScreenNavigateBtnsBase.h"

#include "screens/Canvas.h"
#include "screens/KindControls.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"

#include "platform/win32/WindowStyles.h"

#include <algorithm>
#include <array>

IMPLEMENT_SERIAL(CTSYScreenNavigateBtnsBase, CTSYScreenBase, VERSIONABLE_SCHEMA | 1)

namespace {

struct SNavButton {
    int nID;
    const char* pszMessageID;
    const char* pszDefaultText;
    int nTabOrder;
};

// In creation order: the base creates windows in ascending tab order, so Next and Cancel come before
// every control of a kind and Help and Back after them.
constexpr std::array<SNavButton, 4> kNavButtons = {{
    {CTRL_ID_HELP, "IDS_CTRL_BUTTON_HELP", "Help", 75},
    {CTRL_ID_BACK, "IDS_CTRL_BUTTON_BACK", "< Back", 76},
    {CTRL_ID_NEXT, "IDS_CTRL_BUTTON_NEXT", "Next >", -10},
    {CTRL_ID_CANCEL, "IDS_CTRL_BUTTON_CANCEL", "Cancel", -9},
}};

constexpr std::array<SScreenDefaultEvent, 6> kDefaultEvents = {{
    {"On Preload", "", ""},
    {"On Back", "", "Screen.Back();"},
    {"On Next", "", "Screen.Next();"},
    {"On Cancel", "", "if g_ConfirmSetupAbort() then\r\n\tApplication.Exit();\r\nend"},
    {"On Help", "", ""},
    {"On Ctrl Message", "number e_CtrlID, number e_MsgID, table e_Details", ""},
}};

// The order the row is measured and placed in.
constexpr std::array<int, 4> kRowOrder = {CTRL_ID_CANCEL, CTRL_ID_NEXT, CTRL_ID_BACK, CTRL_ID_HELP};

constexpr int kButtonHeight = 25;
constexpr int kButtonMinWidth = 90;
constexpr int kButtonPadding = 20;
constexpr int kRowMargin = 15;
constexpr int kRowGap = 10;
constexpr int kRowReserve = 60;  // both margins and the three gaps between four buttons
constexpr int kRowButtons = 4;

const SNavButton& FindNavButton(int nID)
{
    return *std::find_if(kNavButtons.begin(), kNavButtons.end(),
                         [nID](const SNavButton& button) { return button.nID == nID; });
}

// The click on a navigation button: its event, and whether the preview closes afterwards.
struct SNavClick {
    int nID;
    const char* pszEvent;
    bool bCloses;
};

constexpr std::array<SNavClick, 4> kNavClicks = {{
    {CTRL_ID_NEXT, "On Next", true},
    {CTRL_ID_BACK, "On Back", true},
    {CTRL_ID_CANCEL, "On Cancel", true},
    {CTRL_ID_HELP, "On Help", false},
}};

}  // namespace

CTSYScreenNavigateBtnsBase::CTSYScreenNavigateBtnsBase()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
}

void CTSYScreenNavigateBtnsBase::ResetToDefaults()
{
    CTSYScreenBase::ResetToDefaults();
    for (const SNavButton& button : kNavButtons) {
        auto* pButton = AppendKindControl<CTSYCtrlButton>(*this, button.nID, button.nTabOrder);
        pButton->m_FTButton = TRUE;
        SetKindControlText(*this, pButton, button.pszMessageID);
    }
}

void CTSYScreenNavigateBtnsBase::SetDefaultEvents()
{
    KeepDefaultEvents(kDefaultEvents);
}

void CTSYScreenNavigateBtnsBase::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenBase::SetDefaultMessages(table);
    for (int nID : {CTRL_ID_NEXT, CTRL_ID_BACK, CTRL_ID_CANCEL, CTRL_ID_HELP}) {
        const SNavButton& button = FindNavButton(nID);
        SetTableMessage(table, button.pszMessageID, button.pszDefaultText);
    }
}

int CTSYScreenNavigateBtnsBase::GetNavButtonWidth(ICanvas* pCanvas)
{
    if (!pCanvas)
        return 0;
    int nWidest = 0;
    for (int nID : kRowOrder) {
        CTSYCtrlBase* pButton = FindControlByID(nID);
        if (!pButton)
            continue;
        CRect rcText(m_rcFooter);
        const CString strCaption = GetExpandedMessageText(FindNavButton(nID).pszMessageID);
        if (CalcTextRect(pCanvas, pButton->GetFont(this), strCaption, rcText) < 0)
            continue;
        nWidest = std::max(nWidest, static_cast<int>(rcText.Width()) + 2 * kSystemBorderWidth + kButtonPadding);
    }
    return nWidest;
}

void CTSYScreenNavigateBtnsBase::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    const CRect& rcFooter = m_rcFooter;
    const int nMaxWidth = (rcFooter.Width() - kRowReserve) / kRowButtons;
    int nWidth = GetNavButtonWidth(pCanvas);
    // A width below the minimum is raised to it even when the footer is narrower.
    if (nWidth < kButtonMinWidth)
        nWidth = kButtonMinWidth;
    else if (nWidth > nMaxWidth)
        nWidth = nMaxWidth;
    const int nTop = rcFooter.top + (rcFooter.Height() - kButtonHeight) / 2;
    const int nBottom = nTop + kButtonHeight;
    const int nCancelRight = rcFooter.right - kRowMargin;
    const int nNextRight = nCancelRight - nWidth - kRowGap;
    const int nBackRight = nNextRight - nWidth - kRowGap;
    const int nHelpLeft = rcFooter.left + kRowMargin;
    const std::array<std::pair<int, CRect>, 4> places = {{
        {CTRL_ID_CANCEL, CRect(nCancelRight - nWidth, nTop, nCancelRight, nBottom)},
        {CTRL_ID_NEXT, CRect(nNextRight - nWidth, nTop, nNextRight, nBottom)},
        {CTRL_ID_BACK, CRect(nBackRight - nWidth, nTop, nBackRight, nBottom)},
        {CTRL_ID_HELP, CRect(nHelpLeft, nTop, nHelpLeft + nWidth, nBottom)},
    }};
    for (const auto& [nID, rect] : places) {
        CTSYCtrlBase* pButton = FindControlByID(nID);
        if (!pButton)
            continue;
        pButton->m_Rect = rect;  // the window is not moved here
        SetKindControlText(*this, pButton, FindNavButton(nID).pszMessageID);
    }
}

void CTSYScreenNavigateBtnsBase::OnCtrlMessage(CScreenCtrlMsg* pMsg)
{
    if (!pMsg)
        return;
    if (pMsg->m_nMsgID == CTRLMSG_CLICK) {
        for (const SNavClick& click : kNavClicks) {
            if (pMsg->m_nCtrlID != click.nID)
                continue;
            pMsg->m_bHandled = TRUE;
            if (RunNamedEvent(click.pszEvent, CString()) && click.bCloses && m_pCanvas)
                m_pCanvas->Close();
        }
    }
    CTSYScreenBase::OnCtrlMessage(pMsg);
}
