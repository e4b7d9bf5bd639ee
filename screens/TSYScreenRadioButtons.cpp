#include "screens/TSYScreenRadioButtons.h"

#include "screens/KindControls.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenDocument.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlRadioButton.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTSYScreenRadioButtons, CTSYScreenItemsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kLastRadioID = CTSYScreenRadioButtons::kFirstRadioID + CTSYScreenRadioButtons::kMaxItems - 1;
constexpr int kSessionVarType = 10;  // the type a radio button's variable is made with

CString DefaultRadioText(int nNumber)
{
    return FormatKindID("Option %.2d", nNumber + 1);
}

}  // namespace

CTSYScreenRadioButtons::CTSYScreenRadioButtons()
    : CTSYScreenItemsBase({kMaxItems, "NumRadioButtons", "Radio%d", "Please select one of the following options:"})
{
    CTSYScreenRadioButtons::ResetToDefaults();
}

CString CTSYScreenRadioButtons::GetRadioMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_RADIO_BUTTON_%.2d", nNumber + 1);
}

std::vector<SKindItemMessage> CTSYScreenRadioButtons::GetItemMessages(int nNumber) const
{
    return {{GetRadioMessageID(nNumber), DefaultRadioText(nNumber)}};
}

void CTSYScreenRadioButtons::Serialize(CArchive& ar)
{
    CTSYScreenItemsBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_Cols << m_Distribute << m_DefaultSelection << m_Variable;
    else
        ar >> m_Cols >> m_Distribute >> m_DefaultSelection >> m_Variable;
}

void CTSYScreenRadioButtons::ResetToDefaults()
{
    CTSYScreenItemsBase::ResetToDefaults();
    m_ScreenKind = SCREEN_KIND_RADIO_BUTTONS;
    int nTabOrder = 0;
    AppendKindStaticText(*this, kKindTopTextID, nTabOrder++, kKindTopTextMessage, FALSE);
    for (int n = 0; n < kMaxItems; ++n) {
        auto* pRadio = AppendKindControl<CTSYCtrlRadioButton>(*this, kFirstRadioID + n, nTabOrder++, FALSE, FALSE);
        pRadio->m_Checked = 0;
        pRadio->m_Group = TRUE;
        pRadio->m_StartID = kFirstRadioID;
        pRadio->m_EndID = kLastRadioID;
        SetKindControlText(*this, pRadio, GetRadioMessageID(n));
    }
    AppendKindStaticText(*this, kKindBottomTextID, nTabOrder, kKindBottomTextMessage, FALSE);
}

void CTSYScreenRadioButtons::RestoreItemControls(int nNumber)
{
    if (auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(*this, kFirstRadioID + nNumber)) {
        SetKindControlText(*this, pRadio, GetRadioMessageID(nNumber));
        pRadio->m_Visible = TRUE;
        pRadio->m_Enabled = TRUE;
    }
}

BOOL CTSYScreenRadioButtons::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenItemsBase::ReadKindXML(doc))
        return FALSE;
    XmlReadInt32Elem(doc, "Cols", m_Cols);
    XmlReadInt32Elem(doc, "Distribute", m_Distribute);
    XmlReadInt32Elem(doc, "DefaultSelection", m_DefaultSelection);
    XmlReadStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

BOOL CTSYScreenRadioButtons::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenItemsBase::WriteKindXML(doc);
    XmlAddIntElem(doc, "Cols", m_Cols);
    XmlAddIntElem(doc, "Distribute", m_Distribute);
    XmlAddIntElem(doc, "DefaultSelection", m_DefaultSelection);
    XmlAddStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

void CTSYScreenRadioButtons::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    LayoutChoiceColumns<CTSYCtrlRadioButton>(
        pCanvas, kFirstRadioID, m_Cols, m_Distribute,
        [this](CTSYCtrlRadioButton& radio) { radio.m_Checked = radio.GetID() == m_DefaultSelection ? 1 : 0; });
}

void CTSYScreenRadioButtons::OnCtrlMessage(CScreenCtrlMsg* pMsg)
{
    if (!pMsg)
        return;
    if (pMsg->m_nMsgID == CTRLMSG_CLICK && pMsg->m_nCtrlID >= kFirstRadioID && pMsg->m_nCtrlID <= kLastRadioID) {
        auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(*this, pMsg->m_nCtrlID);
        IScreenDocument* pDocument = GetScreenDocument();
        if (pRadio && pRadio->m_Enabled && pRadio->GetChecked() && pDocument) {
            CString strID;
            strID.Format("%d", pMsg->m_nCtrlID);
            pDocument->SetSessionVariable(m_Variable, strID, kSessionVarType);
        }
        m_DefaultSelection = pMsg->m_nCtrlID;
    }
    CTSYScreenItemsBase::OnCtrlMessage(pMsg);
}
