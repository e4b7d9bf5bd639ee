/*
 * Adds a Cancel button and a mode-dependent event set to the base screen. The mode decides which
 * default events SetDefaultEvents keeps, so it has to be set before anything that rebuilds them.
 * Layout measures the caption and places the button in the footer the base has computed; a click
 * then comes back through OnCtrlMessage, runs the cancel event and closes the canvas that Layout
 * stored.
 */
#include "screens/TSYProgressScreenBase.h"

#include "screens/Canvas.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/TSYCtrlButton.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYProgressScreenBase, CTSYScreenBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr std::int32_t kVersion = 1;
constexpr const char* kCancelMessageID = "IDS_CTRL_BUTTON_CANCEL";
constexpr int kButtonHeight = 25;
constexpr int kButtonMinWidth = 90;
constexpr int kButtonMargin = 15;
constexpr int kButtonPadding = 20;

constexpr const char* kCancelScript = "if g_ConfirmSetupAbort() then\r\n\tApplication.Exit();\r\nend";
constexpr const char* kCtrlMessageArgs = "number e_CtrlID, number e_MsgID, table e_Details";

constexpr SScreenDefaultEvent kBeforeAfterEvents[] = {
    {"On Preload", "", ""},
    {"On Start", "", "Screen.Next();"},
    {"On Cancel", "", kCancelScript},
    {"On Ctrl Message", kCtrlMessageArgs, ""},
};

constexpr SScreenDefaultEvent kWhileInstallingEvents[] = {
    {"On Preload", "", ""},
    {"On Progress", "number e_Stage, string e_CurrentItem, number e_CurrentItemPct, number e_StagePct", ""},
    {"On Finish", "", "Screen.Next();"},
    {"On Cancel", "", kCancelScript},
    {"On Ctrl Message", kCtrlMessageArgs, ""},
};

}  // namespace

CTSYProgressScreenBase::CTSYProgressScreenBase()
{
    CTSYProgressScreenBase::ResetToDefaults();
}

void CTSYProgressScreenBase::Serialize(CArchive& ar)
{
    std::int32_t nVersion = kVersion;
    if (ar.IsStoring())
        ar << nVersion << m_IsWhileInstallingMode;
    else
        ar >> nVersion >> m_IsWhileInstallingMode;
    CTSYScreenBase::Serialize(ar);
}

void CTSYProgressScreenBase::ResetToDefaults()
{
    // Set before the base call, because the base ends its reset with SetDefaultEvents, which reads
    // this field.
    m_IsWhileInstallingMode = FALSE;
    CTSYScreenBase::ResetToDefaults();
    auto* pCancel = new CTSYCtrlButton;
    pCancel->SetID(CTRL_ID_CANCEL);
    pCancel->m_FTButton = TRUE;
    pCancel->SetText(GetExpandedMessageText(kCancelMessageID));
    m_Controls.AddTail(pCancel);
}

void CTSYProgressScreenBase::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    CTSYCtrlBase* pCancel = FindControlByID(CTRL_ID_CANCEL);
    if (!pCancel)
        return;
    const CString strCaption = GetExpandedMessageText(kCancelMessageID);
    CRect rcText(m_rcFooter);
    const int nMeasured = CalcTextRect(pCanvas, pCancel->GetFont(this), strCaption, rcText) >= 0 ? rcText.Width() : 0;
    // A caption that cannot be measured counts as 0 wide; short captions get kButtonMinWidth.
    const int nWidth = std::max(kButtonMinWidth, nMeasured + 2 * kSystemBorderWidth + kButtonPadding);
    // Centres the button: in a footer 45 high it starts (45 - 25) / 2 = 10 below the footer's top.
    const int nTop = m_rcFooter.top + (m_rcFooter.Height() - kButtonHeight) / 2;
    pCancel->SetRect(
        CRect(m_rcFooter.right - kButtonMargin - nWidth, nTop, m_rcFooter.right - kButtonMargin, nTop + kButtonHeight));
    pCancel->SetText(strCaption);
}

void CTSYProgressScreenBase::OnCtrlMessage(CScreenCtrlMsg* pMsg)
{
    if (!pMsg)
        return;
    if (pMsg->m_nCtrlID == CTRL_ID_CANCEL && pMsg->m_nMsgID == CTRLMSG_CLICK) {
        // Marked before the base call below, which returns at once for a handled message, so a
        // Cancel click does not also run "On Ctrl Message".
        pMsg->m_bHandled = TRUE;
        // The result tells that the event exists, not how its script ended.
        if (RunNamedEvent("On Cancel", CString()) && m_pCanvas)
            m_pCanvas->Close();
    }
    CTSYScreenBase::OnCtrlMessage(pMsg);
}

void CTSYProgressScreenBase::SetDefaultEvents()
{
    if (m_IsWhileInstallingMode)
        KeepDefaultEvents(kWhileInstallingEvents);
    else
        KeepDefaultEvents(kBeforeAfterEvents);
}

void CTSYProgressScreenBase::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenBase::SetDefaultMessages(table);
    SetTableMessage(table, kCancelMessageID, "Cancel");
}

BOOL CTSYProgressScreenBase::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenBase::ReadKindXML(doc))
        return FALSE;
    // Stored without rebuilding the events, since ReadXML reads the event list right after this.
    XmlReadIntElem(doc, "IsWhileInstallingMode", m_IsWhileInstallingMode);
    return TRUE;
}

BOOL CTSYProgressScreenBase::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenBase::WriteKindXML(doc);
    XmlAddIntElem(doc, "IsWhileInstallingMode", m_IsWhileInstallingMode);
    return TRUE;
}

void CTSYProgressScreenBase::SetWhileInstallingMode(BOOL bWhileInstalling)
{
    // Brings other nonzero values to TRUE, so 5 counts as no change when the mode is already TRUE.
    const BOOL bNew = bWhileInstalling ? TRUE : FALSE;
    if (bNew == m_IsWhileInstallingMode)
        return;
    m_IsWhileInstallingMode = bNew;
    // Going from before/after to while installing deletes "On Start" with its script and adds "On
    // Progress" and "On Finish"; the scripts of the three shared events stay.
    SetDefaultEvents();
}
