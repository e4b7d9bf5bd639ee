/*
 * Translates between one list record and the three controls that make up a numbered entry of the
 * screen. FindControls turns the number into control IDs by adding it to three bases, and both
 * loading and saving do nothing unless the whole trio is there. Loading fills the message ids
 * through RenumberRecord and then adds the mask ids; saving writes IDs and control properties, not
 * texts.
 */
#include "screendesign/EditFieldEntryKind.h"

#include "screens/KindControls.h"
#include "screens/TSYCtrlEditField.h"
#include "screens/TSYScreenEditFields.h"

#include <optional>

namespace {

using Screen = CTSYScreenEditFields;

struct SEditControls {
    CTSYCtrlEditField* pEdit;
    CTSYCtrlBase* pLabel;
    CTSYCtrlBase* pButton;
};

// All three, or none.
std::optional<SEditControls> FindControls(const CTSYScreenItemsBase& screen, int nNumber)
{
    // With the bases 821, 211 and 121, number 3 means edit field 824, label 214 and button 124.
    SEditControls controls{FindKindControl<CTSYCtrlEditField>(screen, Screen::kFirstEditID + nNumber),
                           screen.FindControlByID(Screen::kFirstLabelID + nNumber),
                           screen.FindControlByID(Screen::kFirstButtonID + nNumber)};
    if (!controls.pEdit || !controls.pLabel || !controls.pButton)
        return std::nullopt;
    return controls;
}

}  // namespace

const SEntryListParams& CEditFieldEntryKind::GetParams() const
{
    // Filled by position, so the values must follow the member order of SEntryListParams. Built
    // once; the returned reference stays good.
    static const SEntryListParams params{
        Screen::kMaxItems,
        CLIPFMT_EDIT_FIELDS,
        "CTRL_EDIT_%.2d",
        {"IDS_CTRL_STATICTEXT_LABEL_%02d", "IDS_CTRL_BUTTON_%02d", "IDS_CTRL_EDIT_%02d"},
        "EDIT_FIELD_SCREEN_PROPERTIES",
        {"Add an edit field", "Remove selected edit field(s)", "Edit selected edit field",
         "Move selected edit field up", "Move selected edit field down"}};
    return params;
}

// The mask ids are not among them: a renumbered field keeps what the dialog handed back.
void CEditFieldEntryKind::RenumberRecord(CEditElement& record, int nNumber) const
{
    const EditFieldItemRecord ids = Screen::GetItemRecord(nNumber);
    record.m_ID = nNumber;
    record.m_LabelText = ids.strLabelID;
    record.m_DefaultText = ids.strEditID;
    record.m_ButtonText = ids.strButtonID;
}

bool CEditFieldEntryKind::LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CEditElement& record) const
{
    const auto controls = FindControls(screen, nNumber);
    if (!controls)
        return false;
    const CTSYCtrlEditField& edit = *controls->pEdit;
    // Sets m_ID and the three text ids; m_ID must be set before the mask ids below are formed from
    // it.
    RenumberRecord(record, edit.GetID() - Screen::kFirstEditID);
    const EditFieldItemRecord ids = Screen::GetItemRecord(record.m_ID);
    record.m_Mask = ids.strMaskID;
    record.m_Placeholder = ids.strPlaceholderID;
    record.m_Enabled = static_cast<BYTE>(edit.m_Enabled);
    record.m_Visible = static_cast<BYTE>(edit.m_Visible);
    record.m_ShowButton = static_cast<BYTE>(controls->pButton->m_Visible);
    record.m_Variable = edit.m_Variable;
    record.m_InputStyle = edit.m_Mode;
    record.m_Alignment = edit.m_TextAlign;
    record.m_StartNewRow = static_cast<BYTE>(edit.m_StartNewRow);
    record.m_Columns = edit.m_SizeColumns;
    return true;
}

void CEditFieldEntryKind::SaveRecord(CTSYScreenItemsBase& screen, const CEditElement& record) const
{
    const auto controls = FindControls(screen, record.m_ID);
    // An incomplete trio is left untouched rather than partly written.
    if (!controls)
        return;
    CTSYCtrlEditField& edit = *controls->pEdit;
    edit.SetID(Screen::kFirstEditID + record.m_ID);
    controls->pLabel->SetID(Screen::kFirstLabelID + record.m_ID);
    controls->pButton->SetID(Screen::kFirstButtonID + record.m_ID);
    // The record has one Enabled flag for the trio, and loading reads it from the edit field. The
    // cast gives the braced list a single element type; without it the loop would not compile.
    for (CTSYCtrlBase* pCtrl : {static_cast<CTSYCtrlBase*>(&edit), controls->pLabel, controls->pButton})
        pCtrl->m_Enabled = record.m_Enabled;
    edit.m_Visible = record.m_Visible;
    controls->pLabel->m_Visible = record.m_Visible;
    // The button shows only beside a shown field that asks for it; loading reads ShowButton from it.
    controls->pButton->m_Visible = record.m_Visible && record.m_ShowButton;
    edit.m_Variable = record.m_Variable;
    edit.m_Mode = record.m_InputStyle;
    edit.m_TextAlign = record.m_Alignment;
    edit.m_StartNewRow = record.m_StartNewRow;
    edit.m_SizeColumns = record.m_Columns;
}

CString CEditFieldEntryKind::GetRecordCellText(const CEditElement& record, const CString& strColumn,
                                               const CStaticLanguageManager* pLanguages) const
{
    // The label is a message id that has to be looked up, while the variable is stored as plain
    // text. Titles must match exactly, case included; another column gives an empty cell.
    if (strColumn == "Label")
        return GetText(pLanguages, record.m_LabelText);
    if (strColumn == "Session Variable")
        return record.m_Variable;
    return CString();
}
