/*
 * Carries an entry of the Combo Boxes screen between a label and combo box pair and a
 * CComboElement record. The entry number finds both controls, as an offset from each one's first
 * id, and yields the three message ids for label, default text and items. Loading and saving both
 * need the pair complete. The variable and the list settings live in the combo box alone, while
 * the enabled and visible flags go to both controls on saving.
 */
#include "screendesign/ComboBoxEntryKind.h"

#include "screens/KindControls.h"
#include "screens/TSYCtrlComboBox.h"
#include "screens/TSYScreenComboBoxes.h"

const SEntryListParams& CComboBoxEntryKind::GetParams() const
{
    // Three message ids belong to an entry; for entry 2 they are IDS_CTRL_STATICTEXT_LABEL_02,
    // IDS_CTRL_COMBOBOX_02_DEFAULT and IDS_CTRL_COMBOBOX_02_ITEMS.
    static const SEntryListParams params{
        CTSYScreenComboBoxes::kMaxItems,
        CLIPFMT_COMBO_BOXES,
        "CTRL_COMBOBOX_%.2d",
        {"IDS_CTRL_STATICTEXT_LABEL_%02d", "IDS_CTRL_COMBOBOX_%02d_DEFAULT", "IDS_CTRL_COMBOBOX_%02d_ITEMS"},
        "COMBO_BOXES_SCREEN_PROPERTIES",
        {"Add a combo box", "Remove selected combo box(es)", "Edit selected combo box", "Move selected combo box up",
         "Move selected combo box down"}};
    return params;
}

void CComboBoxEntryKind::RenumberRecord(CComboElement& record, int nNumber) const
{
    const SComboBoxItemIDs ids = CTSYScreenComboBoxes::GetItemIDs(nNumber);
    record.m_ID = nNumber;
    record.m_Caption = ids.strLabelID;
    record.m_DefaultText = ids.strDefaultID;
    // This is the id of a message, not the list of items itself.
    record.m_Items = ids.strItemsID;
}

bool CComboBoxEntryKind::LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CComboElement& record) const
{
    const auto* pCombo = FindKindControl<CTSYCtrlComboBox>(screen, CTSYScreenComboBoxes::kFirstComboID + nNumber);
    // The label is only checked for being there; the flags come from the combo box. With this
    // test, an entry that loads also has both controls that SaveRecord needs.
    if (!pCombo || !screen.FindControlByID(CTSYScreenComboBoxes::kFirstLabelID + nNumber))
        return false;
    RenumberRecord(record, pCombo->GetID() - CTSYScreenComboBoxes::kFirstComboID);
    record.m_Enabled = static_cast<BYTE>(pCombo->m_Enabled);
    record.m_Visible = static_cast<BYTE>(pCombo->m_Visible);
    record.m_Variable = pCombo->m_Variable;
    record.m_Lines = pCombo->m_Lines;
    record.m_Sorted = static_cast<BYTE>(pCombo->m_Sorted);
    record.m_ComboType = pCombo->m_ComboType;
    return true;
}

void CComboBoxEntryKind::SaveRecord(CTSYScreenItemsBase& screen, const CComboElement& record) const
{
    auto* pCombo = FindKindControl<CTSYCtrlComboBox>(screen, CTSYScreenComboBoxes::kFirstComboID + record.m_ID);
    auto* pLabel = screen.FindControlByID(CTSYScreenComboBoxes::kFirstLabelID + record.m_ID);
    // Without the pair nothing is written, and the caller isn't told.
    if (!pCombo || !pLabel)
        return;
    pCombo->SetID(CTSYScreenComboBoxes::kFirstComboID + record.m_ID);
    pLabel->SetID(CTSYScreenComboBoxes::kFirstLabelID + record.m_ID);
    for (CTSYCtrlBase* pCtrl : {static_cast<CTSYCtrlBase*>(pCombo), pLabel}) {
        pCtrl->m_Enabled = record.m_Enabled;
        pCtrl->m_Visible = record.m_Visible;
    }
    pCombo->m_Variable = record.m_Variable;
    pCombo->m_Sorted = record.m_Sorted;
    pCombo->m_Lines = record.m_Lines;
    pCombo->m_ComboType = record.m_ComboType;
}

CString CComboBoxEntryKind::GetRecordCellText(const CComboElement& record, const CString& strColumn,
                                              const CStaticLanguageManager* pLanguages) const
{
    if (strColumn == "Label")
        return GetText(pLanguages, record.m_Caption);
    if (strColumn == "Session Variable")
        return record.m_Variable;
    return CString();
}
