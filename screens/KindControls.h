#pragma once
// How the screen kinds make and find their fixed controls. A control read from a file may carry an ID of
// the kind with another type; the typed lookup treats it as missing instead of casting it.

#include "screens/TSYCtrlBase.h"
#include "screens/TSYCtrlScrollingText.h"
#include "screens/TSYCtrlStaticText.h"
#include "screens/TSYScreenBase.h"

#include "platform/mfc/Archive.h"

/// The top and bottom instructions most kinds show, and their message ids.
constexpr int kKindTopTextID = 203;
constexpr int kKindBottomTextID = 204;
constexpr const char* kKindTopTextMessage = "IDS_CTRL_STATICTEXT_TOPINSTRUCTIONS";
constexpr const char* kKindBottomTextMessage = "IDS_CTRL_STATICTEXT_BOTTOMINSTRUCTIONS";

/// The 32-bit version word 1 every kind writes before its own fields; loading reads it and does not check it.
inline void SerializeKindVersion(CArchive& ar)
{
    std::int32_t nVersion = 1;
    if (ar.IsStoring())
        ar << nVersion;
    else
        ar >> nVersion;
}

/// A new control of the class, appended to the screen's control list.
template <typename TCtrl>
TCtrl* AppendKindControl(CTSYScreenBase& screen, int nID, int nTabOrder, BOOL bVisible = TRUE, BOOL bEnabled = TRUE)
{
    auto* pCtrl = new TCtrl;
    pCtrl->SetID(nID);
    pCtrl->m_TabOrder = nTabOrder;
    pCtrl->m_Visible = bVisible;
    pCtrl->m_Enabled = bEnabled;
    screen.GetControlList().AddTail(pCtrl);
    return pCtrl;
}

/// The screen's control with that ID when it is of the class, else null.
template <typename TCtrl>
TCtrl* FindKindControl(const CTSYScreenBase& screen, int nID)
{
    return dynamic_cast<TCtrl*>(screen.FindControlByID(nID));
}

/// The control shows the current table's text of the id with session variables expanded.
inline void SetKindControlText(CTSYScreenBase& screen, CTSYCtrlBase* pCtrl, const char* pszID)
{
    if (pCtrl)
        pCtrl->SetText(screen.GetExpandedMessageText(pszID));
}

/// "pattern" formatted with one number.
inline CString FormatKindID(const char* pszPattern, int nNumber)
{
    CString strResult;
    strResult.Format(pszPattern, nNumber);
    return strResult;
}

/// A static text of a kind: no heading, the mnemonic processing given, the text of its message id.
inline CTSYCtrlStaticText* AppendKindStaticText(CTSYScreenBase& screen, int nID, int nTabOrder, const char* pszID,
                                                BOOL bMnemonics, BOOL bVisible = TRUE, BOOL bEnabled = TRUE)
{
    auto* pText = AppendKindControl<CTSYCtrlStaticText>(screen, nID, nTabOrder, bVisible, bEnabled);
    pText->SetMnemonicProcessing(bMnemonics);
    SetKindControlText(screen, pText, pszID);
    return pText;
}

/// The read-only, vertically scrolling multi-line text of the text screens, with the text of its id.
inline CTSYCtrlScrollingText* AppendKindScrollingText(CTSYScreenBase& screen, int nID, int nTabOrder, const char* pszID)
{
    auto* pText = AppendKindControl<CTSYCtrlScrollingText>(screen, nID, nTabOrder);
    pText->m_TextAlign = 0;
    pText->m_VertScroll = TRUE;
    pText->m_HorizScroll = FALSE;
    pText->m_RTLReadingOrder = FALSE;
    pText->m_Style = 1;
    pText->m_ReadOnly = TRUE;
    SetKindControlText(screen, pText, pszID);
    return pText;
}
