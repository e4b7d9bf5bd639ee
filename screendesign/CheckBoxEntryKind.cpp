/*
 * Carries an entry of the Check Boxes screen between its one control and a CCheckBoxInfo record.
 * The entry number added to the first check box id finds the control, and it also yields the
 * caption's message id. Loading and saving copy the same four fields, so a record read and written
 * back unchanged leaves them as they were.
 */
#include "screendesign/CheckBoxEntryKind.h"

#include "screens/KindControls.h"
#include "screens/TSYCtrlCheckBox.h"
#include "screens/TSYScreenCheckBoxes.h"

const SEntryListParams& CCheckBoxEntryKind::GetParams() const
{
    // The format pads to two digits, so entry 5 is CTRL_CHECK_BOX_05; with one text per entry
    // there is a single message id format.
    static const SEntryListParams params{CTSYScreenCheckBoxes::kMaxItems,
                                         CLIPFMT_CHECK_BOXES,
                                         "CTRL_CHECK_BOX_%.2d",
                                         {"IDS_CTRL_CHECK_BOX_%02d"},
                                         "CHECK_BOXES_SCREEN_PROPERTIES",
                                         {"Add a check box", "Remove selected check box", "Edit selected check box",
                                          "Move selected check box up", "Move selected check box down"}};
    return params;
}

void CCheckBoxEntryKind::RenumberRecord(CCheckBoxInfo& record, int nNumber) const
{
    record.m_ID = nNumber;
    record.m_LocCaption = CTSYScreenCheckBoxes::GetCheckBoxMessageID(nNumber);
}

bool CCheckBoxEntryKind::LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CCheckBoxInfo& record) const
{
    const auto* pCheck = FindKindControl<CTSYCtrlCheckBox>(screen, CTSYScreenCheckBoxes::kFirstCheckBoxID + nNumber);
    // False tells the caller that the entry doesn't exist; the record is then untouched.
    if (!pCheck)
        return false;
    // The caption id is computed from the number and not read from the control.
    RenumberRecord(record, pCheck->GetID() - CTSYScreenCheckBoxes::kFirstCheckBoxID);
    record.m_Enabled = pCheck->m_Enabled;
    record.m_Visible = pCheck->m_Visible;
    record.m_Checked = pCheck->m_Checked;
    record.m_Variable = pCheck->m_Variable;
    return true;
}

void CCheckBoxEntryKind::SaveRecord(CTSYScreenItemsBase& screen, const CCheckBoxInfo& record) const
{
    auto* pCheck = FindKindControl<CTSYCtrlCheckBox>(screen, CTSYScreenCheckBoxes::kFirstCheckBoxID + record.m_ID);
    if (!pCheck)
        return;
    pCheck->SetID(CTSYScreenCheckBoxes::kFirstCheckBoxID + record.m_ID);
    pCheck->m_Enabled = record.m_Enabled;
    pCheck->m_Visible = record.m_Visible;
    pCheck->m_Checked = record.m_Checked;
    pCheck->m_Variable = record.m_Variable;
}

CString CCheckBoxEntryKind::GetRecordCellText(const CCheckBoxInfo& record, const CString& strColumn,
                                              const CStaticLanguageManager* pLanguages) const
{
    if (strColumn == "Label")
        return GetText(pLanguages, record.m_LocCaption);
    // The variable is shown as it is stored, while the label is a message id that goes through the
    // languages.
    if (strColumn == "Lua Variable")
        return record.m_Variable;
    return CString();
}
