/*
 * Shows a license text with an accept and a decline radio button and keeps the choice in
 * m_Checked. Layout pushes m_Checked into the buttons and fills the text from the messages or a
 * file; DestroyControlWindows pulls the user's choice back before the windows go. Between these
 * two calls m_Checked can lag behind what is on screen. It is also the one value the class adds to
 * the archive and the XML.
 */
#include "screens/TSYScreenLicenseAgreement.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYCtrlScrollingText.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYScreenLicenseAgreement, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kTextID = 400;
constexpr int kAgreeID = 602;
constexpr int kDisagreeID = 603;
constexpr const char* kBodyMessage = "IDS_CTRL_SCROLLTEXT_BODY";
constexpr const char* kFileMessage = "IDS_CTRL_SCROLLTEXT_FILE";
constexpr const char* kAgreeMessage = "IDS_CTRL_RADIOBTN_AGREE";
constexpr const char* kDisagreeMessage = "IDS_CTRL_RADIOBTN_DISAGREE";
constexpr int kGap = 5;
constexpr int kMinLine = 10;
constexpr int kRadioPadding = 2;

// Both buttons carry the same ID range, 602 to 603, whichever of them is made; ResetToDefaults
// passes TRUE for bGroup with the first one only.
CTSYCtrlRadioButton* AppendChoice(CTSYScreenBase& screen, int nID, int nTabOrder, BOOL bGroup, const char* pszID)
{
    auto* pRadio = AppendKindControl<CTSYCtrlRadioButton>(screen, nID, nTabOrder);
    pRadio->m_Group = bGroup;
    pRadio->m_StartID = kAgreeID;
    pRadio->m_EndID = kDisagreeID;
    SetKindControlText(screen, pRadio, pszID);
    return pRadio;
}

}  // namespace

CTSYScreenLicenseAgreement::CTSYScreenLicenseAgreement()
{
    CTSYScreenLicenseAgreement::ResetToDefaults();
}

void CTSYScreenLicenseAgreement::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    if (ar.IsStoring())
        ar << m_Checked;
    else
        ar >> m_Checked;
}

void CTSYScreenLicenseAgreement::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_LICENSE_AGREEMENT;
    AppendKindScrollingText(*this, kTextID, 1, kBodyMessage);
    // No selection is set on the new buttons; Layout derives it from m_Checked.
    AppendChoice(*this, kAgreeID, 2, TRUE, kAgreeMessage);
    AppendChoice(*this, kDisagreeID, 3, FALSE, kDisagreeMessage);
}

void CTSYScreenLicenseAgreement::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kBodyMessage, "Insert your license agreement text here...");
    SetTableMessage(table, kFileMessage, "");
    SetTableMessage(table, kAgreeMessage, "I agree to the terms of this license agreement");
    SetTableMessage(table, kDisagreeMessage, "I do not agree to the terms of this license agreement");
}

BOOL CTSYScreenLicenseAgreement::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    // The number is not narrowed to 0 or 1: a 5 selects the decline button, and becomes 1 if that
    // is still selected when DestroyControlWindows reads the window.
    XmlReadInt32Elem(doc, "Checked", m_Checked);
    return TRUE;
}

BOOL CTSYScreenLicenseAgreement::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    XmlAddIntElem(doc, "Checked", m_Checked);
    return TRUE;
}

void CTSYScreenLicenseAgreement::DestroyControlWindows()
{
    // Only a window holds a choice of the user; without one the stored state merely mirrors Checked
    // (or the defaults of a control just made or read), and taking it over would lose the value.
    if (auto* pAgree = FindKindControl<CTSYCtrlRadioButton>(*this, kAgreeID); pAgree && pAgree->GetWnd())
        m_Checked = pAgree->GetChecked() ? 0 : 1;
    CTSYScreenNavigateBtnsBase::DestroyControlWindows();
}

void CTSYScreenLicenseAgreement::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    auto* pText = FindKindControl<CTSYCtrlScrollingText>(*this, kTextID);
    if (!pText)
        return;
    const CRect& rcArea = m_rcControlArea;
    SetKindControlText(*this, pText, kBodyMessage);
    // The text takes the whole area at first; if a radio button is missing, the early return below
    // leaves it so.
    pText->m_Rect = rcArea;
    pText->m_FilePath = GetExpandedMessageText(kFileMessage);
    // With type 0 the file's contents replace the body text set above, so this has to come second.
    // The file is read at each layout with a canvas, and a failed load shows its error text in the
    // same place.
    if (pText->m_SpecifyType == 0) {
        CString strContents;
        const int nResult = LoadTextFile(pText->m_FilePath, strContents);
        pText->SetText(nResult == LOADTEXT_OK ? strContents : FormatTextFileError(nResult, pText->m_FilePath));
    }
    auto* pAgree = FindKindControl<CTSYCtrlRadioButton>(*this, kAgreeID);
    auto* pDisagree = FindKindControl<CTSYCtrlRadioButton>(*this, kDisagreeID);
    if (!pAgree || !pDisagree)
        return;
    SetKindControlText(*this, pAgree, kAgreeMessage);
    SetKindControlText(*this, pDisagree, kDisagreeMessage);
    pAgree->m_Checked = m_Checked == 0 ? 1 : 0;
    pDisagree->m_Checked = m_Checked == 0 ? 0 : 1;
    // The floor of 10 keeps a very small measured line from flattening the buttons; both take
    // their height from the decline button's font.
    const int nLine = std::max(kMinLine, MeasureKindText(pCanvas, pDisagree->GetFont(this), "||", rcArea));
    // The rest is placed from the bottom up, each part from the one below. With a line of 16 and
    // the area ending at 300, decline spans 287 to 305, accept 264 to 282, and the text ends at
    // 259.
    const int nRadioHeight = nLine + kRadioPadding;
    // The decline button reaches 5 pixels below the control area.
    pDisagree->m_Rect.SetRect(rcArea.left, rcArea.bottom + kGap - nRadioHeight, rcArea.right, rcArea.bottom + kGap);
    pAgree->m_Rect.SetRect(rcArea.left, pDisagree->m_Rect.top - kGap - nRadioHeight, rcArea.right,
                           pDisagree->m_Rect.top - kGap);
    pText->m_Rect.bottom = pAgree->m_Rect.top - kGap;
}
