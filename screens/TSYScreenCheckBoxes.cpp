#include "screens/TSYScreenCheckBoxes.h"

#include "screens/KindControls.h"
#include "screens/KindLayout.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlCheckBox.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "project/XmlValueFunctions.h"

#include <algorithm>

IMPLEMENT_SERIAL(CTSYScreenCheckBoxes, CTSYScreenNavigateBtnsBase, VERSIONABLE_SCHEMA | 1)

namespace {


CString DefaultCaption(int nNumber)
{
    return FormatKindID("Option %.2d", nNumber + 1);
}

}  // namespace

CTSYScreenCheckBoxes::CTSYScreenCheckBoxes()
{
    CTSYScreenCheckBoxes::ResetToDefaults();
}

CString CTSYScreenCheckBoxes::GetCheckBoxMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_CHECK_BOX_%.2d", nNumber + 1);
}

void CTSYScreenCheckBoxes::Serialize(CArchive& ar)
{
    CTSYScreenNavigateBtnsBase::Serialize(ar);
    SerializeKindVersion(ar);
    m_Items.Serialize(ar);
    if (ar.IsStoring())
        ar << m_Cols << m_Distribute;
    else
        ar >> m_Cols >> m_Distribute;
}

void CTSYScreenCheckBoxes::ResetToDefaults()
{
    CTSYScreenNavigateBtnsBase::ResetToDefaults();
    m_Items.Reset();
    m_ScreenKind = SCREEN_KIND_CHECK_BOXES;
    int nTabOrder = 0;
    AppendKindStaticText(*this, kKindTopTextID, nTabOrder++, kKindTopTextMessage, FALSE);
    for (int n = 0; n < kMaxItems; ++n) {
        auto* pCheck = AppendKindControl<CTSYCtrlCheckBox>(*this, kFirstCheckBoxID + n, nTabOrder++, FALSE, FALSE);
        pCheck->m_Checked = 0;
        pCheck->m_Variable = FormatKindID("check%.2d", n + 1);
        SetKindControlText(*this, pCheck, GetCheckBoxMessageID(n));
    }
    AppendKindStaticText(*this, kKindBottomTextID, nTabOrder, kKindBottomTextMessage, FALSE);
}

void CTSYScreenCheckBoxes::SetDefaultMessages(CTSYLanguageFile& table)
{
    CTSYScreenNavigateBtnsBase::SetDefaultMessages(table);
    SetTableMessage(table, kKindTopTextMessage, "Please select from the following options:");
    SetTableMessage(table, kKindBottomTextMessage, "");
    for (int n = 0; n < kMaxItems; ++n)
        SetTableMessage(table, GetCheckBoxMessageID(n), DefaultCaption(n));
}

void CTSYScreenCheckBoxes::RemoveUnusedMessageIDs()
{
    CTSYScreenNavigateBtnsBase::RemoveUnusedMessageIDs();
    for (int n = 0; n < kMaxItems; ++n)
        if (!m_Items.IsUsed(n))
            RemoveMessageID(GetCheckBoxMessageID(n));
}

void CTSYScreenCheckBoxes::AddItemMessageIDs()
{
    CTSYScreenNavigateBtnsBase::AddItemMessageIDs();
    for (int n = 0; n < kMaxItems; ++n)
        AddMessageID(GetCheckBoxMessageID(n), DefaultCaption(n));
}

void CTSYScreenCheckBoxes::RemoveItemIndex(int nNumber)
{
    if (!m_Items.IsUsed(nNumber))
        return;
    if (auto* pCheck = FindKindControl<CTSYCtrlCheckBox>(*this, kFirstCheckBoxID + nNumber)) {
        SetKindControlText(*this, pCheck, GetCheckBoxMessageID(nNumber));
        pCheck->m_Visible = TRUE;
        pCheck->m_Enabled = TRUE;
    }
    m_Items.Remove(nNumber);
}

BOOL CTSYScreenCheckBoxes::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenNavigateBtnsBase::ReadKindXML(doc))
        return FALSE;
    m_Items.ReadXML(doc, "NumCheckBoxes", "CheckBox%d");
    XmlReadInt32Elem(doc, "Cols", m_Cols);
    XmlReadInt32Elem(doc, "Distribute", m_Distribute);
    return TRUE;
}

BOOL CTSYScreenCheckBoxes::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenNavigateBtnsBase::WriteKindXML(doc);
    m_Items.WriteXML(doc, "NumCheckBoxes", "CheckBox%d");
    XmlAddIntElem(doc, "Cols", m_Cols);
    XmlAddIntElem(doc, "Distribute", m_Distribute);
    return TRUE;
}

void CTSYScreenCheckBoxes::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenNavigateBtnsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    SKindColumns columns;
    if (!FindKindTextPair(*this, kKindTopTextID, kKindBottomTextID, columns.pTop, columns.pBottom))
        return;
    int nTabOrder = 1;
    for (int nNumber : m_Items.GetUsed()) {
        auto* pCheck = FindKindControl<CTSYCtrlCheckBox>(*this, kFirstCheckBoxID + nNumber);
        columns.items.push_back(pCheck);
        if (!pCheck)
            continue;
        SetKindControlText(*this, pCheck, GetCheckBoxMessageID(nNumber));
        pCheck->m_TabOrder = nTabOrder++;
    }
    SetKindControlText(*this, columns.pTop, kKindTopTextMessage);
    SetKindControlText(*this, columns.pBottom, kKindBottomTextMessage);
    m_Cols = std::clamp<std::int32_t>(m_Cols, 1, 4);
    columns.nCols = m_Cols;
    columns.bRowByRow = m_Distribute == 1;
    const std::vector<bool> placed = LayoutKindColumns(*this, pCanvas, columns);
    LimitPlacedChoiceWidths<CTSYCtrlCheckBox>(columns, placed);
}
