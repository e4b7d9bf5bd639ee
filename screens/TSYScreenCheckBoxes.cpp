#include "screens/TSYScreenCheckBoxes.h"

#include "screens/KindControls.h"
#include "screens/ScreenKinds.h"
#include "screens/TSYCtrlCheckBox.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"

IMPLEMENT_SERIAL(CTSYScreenCheckBoxes, CTSYScreenItemsBase, VERSIONABLE_SCHEMA | 1)

namespace {

CString DefaultCaption(int nNumber)
{
    return FormatKindID("Option %.2d", nNumber + 1);
}

}  // namespace

CTSYScreenCheckBoxes::CTSYScreenCheckBoxes()
    : CTSYScreenItemsBase({kMaxItems, "NumCheckBoxes", "CheckBox%d", "Please select from the following options:"})
{
    CTSYScreenCheckBoxes::ResetToDefaults();
}

CString CTSYScreenCheckBoxes::GetCheckBoxMessageID(int nNumber)
{
    return FormatKindID("IDS_CTRL_CHECK_BOX_%.2d", nNumber + 1);
}

std::vector<SKindItemMessage> CTSYScreenCheckBoxes::GetItemMessages(int nNumber) const
{
    return {{GetCheckBoxMessageID(nNumber), DefaultCaption(nNumber)}};
}

void CTSYScreenCheckBoxes::Serialize(CArchive& ar)
{
    CTSYScreenItemsBase::Serialize(ar);
    if (ar.IsStoring())
        ar << m_Cols << m_Distribute;
    else
        ar >> m_Cols >> m_Distribute;
}

void CTSYScreenCheckBoxes::ResetToDefaults()
{
    CTSYScreenItemsBase::ResetToDefaults();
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

void CTSYScreenCheckBoxes::RestoreItemControls(int nNumber)
{
    if (auto* pCheck = FindKindControl<CTSYCtrlCheckBox>(*this, kFirstCheckBoxID + nNumber)) {
        SetKindControlText(*this, pCheck, GetCheckBoxMessageID(nNumber));
        pCheck->m_Visible = TRUE;
        pCheck->m_Enabled = TRUE;
    }
}

BOOL CTSYScreenCheckBoxes::ReadKindXML(CXMLDocument& doc)
{
    if (!CTSYScreenItemsBase::ReadKindXML(doc))
        return FALSE;
    XmlReadInt32Elem(doc, "Cols", m_Cols);
    XmlReadInt32Elem(doc, "Distribute", m_Distribute);
    return TRUE;
}

BOOL CTSYScreenCheckBoxes::WriteKindXML(CXMLDocument& doc)
{
    CTSYScreenItemsBase::WriteKindXML(doc);
    XmlAddIntElem(doc, "Cols", m_Cols);
    XmlAddIntElem(doc, "Distribute", m_Distribute);
    return TRUE;
}

void CTSYScreenCheckBoxes::Layout(ICanvas* pCanvas, BOOL bDesignMode, const CRect& rcScreen, CPoint ptOrigin)
{
    CTSYScreenItemsBase::Layout(pCanvas, bDesignMode, rcScreen, ptOrigin);
    if (!pCanvas)
        return;
    LayoutChoiceColumns<CTSYCtrlCheckBox>(pCanvas, kFirstCheckBoxID, m_Cols, m_Distribute, [](CTSYCtrlCheckBox&) {});
}
