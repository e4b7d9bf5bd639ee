#include "screens/TSYScreenRadioButtons.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenCtrlMsg.h"
#include "screens/ScreenDocument.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlRadioButton.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "project/XmlValueFunctions.h"

IMPLEMENT_SERIAL(CTSYScreenRadioButtons, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kLastRadioID = CTSYScreenRadioButtons::kFirstRadioID + CTSYScreenRadioButtons::kMaxItems - 1;
constexpr int kSessionVarType = 10;  // the type a radio button's variable is made with

CString DefaultRadioText(int nNumber)
{
    return FormatKindID("Option %.2d", nNumber + 1);
}

}  // namespace

CTSYScreenRadioButtons::CTSYScreenRadioButtons()
{
    CTSYScreenRadioButtons::ResetToDefaults();
}

CString CTSYScreenRadioButtons::GetRadioMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_RADIO_BUTTON_%.2d", nNumber + 1);
}

void CTSYScreenRadioButtons::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    m_Items.Serialize(ar);
    if (ar.IsStoring())
        ar << m_Cols << m_Distribute << m_DefaultSelection << m_Variable;
    else
        ar >> m_Cols >> m_Distribute >> m_DefaultSelection >> m_Variable;
}

void CTSYScreenRadioButtons::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_Items.Reset();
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

void CTSYScreenRadioButtons::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, "Please select one of the following options:");
    SetTableMessage(table, kKindBottomTextMessage, "");
    for (int n = 0; n < kMaxItems; ++n)
        SetTableMessage(table, GetRadioMessageID(n), DefaultRadioText(n));
}

void CTSYScreenRadioButtons::RemoveUnusedMessageIDs()
{
    CTSYScreenNavigateBtnsBase::RemoveUnusedMessageIDs();
    for (int n = 0; n < kMaxItems; ++n)
        if (!m_Items.IsUsed(n))
            RemoveMessageID(GetRadioMessageID(n));
}

void CTSYScreenRadioButtons::AddItemMessageIDs()
{
    CTSYScreenNavigateBtnsBase::AddItemMessageIDs();
    for (int n = 0; n < kMaxItems; ++n)
        AddMessageID(GetRadioMessageID(n), DefaultRadioText(n));
}

void CTSYScreenRadioButtons::RemoveItemIndex(int nNumber)
{
    if (!m_Items.IsUsed(nNumber))
        return;
    if (auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(*this, kFirstRadioID + nNumber)) {
        SetKindControlText(*this, pRadio, GetRadioMessageID(nNumber));
        pRadio->m_Visible = TRUE;
        pRadio->m_Enabled = TRUE;
    }
    m_Items.Remove(nNumber);
}

BOOL CTSYScreenRadioButtons::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    m_Items.ReadXML(doc, "NumRadioButtons", "Radio%d");
    XmlReadInt32Elem(doc, "Cols", m_Cols);
    XmlReadInt32Elem(doc, "Distribute", m_Distribute);
    XmlReadInt32Elem(doc, "DefaultSelection", m_DefaultSelection);
    XmlReadStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

BOOL CTSYScreenRadioButtons::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    m_Items.WriteXML(doc, "NumRadioButtons", "Radio%d");
    XmlAddIntElem(doc, "Cols", m_Cols);
    XmlAddIntElem(doc, "Distribute", m_Distribute);
    XmlAddIntElem(doc, "DefaultSelection", m_DefaultSelection);
    XmlAddStringElem(doc, "Variable", m_Variable);
    return TRUE;
}

void CTSYScreenRadioButtons::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    SKindColumns columns;
    if (!FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, columns.pTop, columns.pBottom))
        return;
    int nTabOrder = 1;
    for (int nNumber : m_Items.GetUsed()) {
        auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(*this, kFirstRadioID + nNumber);
        columns.items.push_back(pRadio);
        if (!pRadio)
            continue;
        SetKindControlText(*this, pRadio, GetRadioMessageID(nNumber));
        pRadio->m_TabOrder = nTabOrder++;
        pRadio->m_Checked = pRadio->GetID() == m_DefaultSelection ? 1 : 0;
    }
    SetKindControlText(*this, columns.pTop, kKindTopTextMessage);
    SetKindControlText(*this, columns.pBottom, kKindBottomTextMessage);
    // Out-of-range column counts are corrected in the screen itself.
    m_Cols = std::clamp<std::int32_t>(m_Cols, 1, 4);
    columns.nCols = m_Cols;
    columns.bRowByRow = m_Distribute == 1;
    const std::vector<bool> placed = LayoutKindColumns(*this, pCanvas, columns);
    LimitPlacedChoiceWidths<CTSYCtrlRadioButton>(columns, placed);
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
    CTSYScreenNavigateBtnsBase::OnCtrlMessage(pMsg);
}
