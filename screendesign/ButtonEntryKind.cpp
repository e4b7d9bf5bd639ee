/*
 * Carries an entry of the Buttons screen between its two controls and a CButtonTextInfo record.
 * The entry number ties them together: added to the first button id and the first label id it
 * finds the controls, and RenumberRecord derives both message ids from it. Loading takes the flags
 * from the push button, and saving writes them to button and label alike. The record holds message
 * ids, not texts, so a cell's text is looked up when it is asked for.
 */
#include "screendesign/ButtonEntryKind.h"

#include "screens/KindControls.h"
#include "screens/TSYCtrlButton.h"
#include "screens/TSYScreenButtons.h"

const SEntryListParams& CButtonEntryKind::GetParams() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The formats pad the number to two digits: entry 3 gives CTRL_BUTTON_03.
    static const SEntryListParams params{CTSYScreenButtons::kMaxItems,
                                         CLIPFMT_BUTTONS,
                                         "CTRL_BUTTON_%.2d",
                                         {"IDS_CTRL_BUTTON_%02d", "IDS_CTRL_STATICTEXT_LABEL_%02d"},
                                         "BUTTONS_SCREEN_PROPERTIES",
                                         {"Add a button", "Remove selected button", "Edit selected button",
                                          "Move selected button up", "Move selected button down"}};
    return params;
}

void CButtonEntryKind::RenumberRecord(CButtonTextInfo& record, int nNumber) const
{
    record.m_ID = nNumber;
    record.m_ButtonText = CTSYScreenButtons::GetButtonMessageID(nNumber);
    record.m_StaticText = CTSYScreenButtons::GetLabelMessageID(nNumber);
}

// Only the push button is needed to read an entry; its label is written, never read.
bool CButtonEntryKind::LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CButtonTextInfo& record) const
{
    const auto* pButton = FindKindControl<CTSYCtrlButton>(screen, CTSYScreenButtons::kFirstButtonID + nNumber);
    if (!pButton)
        return false;
    RenumberRecord(record, pButton->GetID() - CTSYScreenButtons::kFirstButtonID);
    record.m_Enabled = pButton->m_Enabled;
    record.m_Visible = pButton->m_Visible;
    return true;
}

void CButtonEntryKind::SaveRecord(CTSYScreenItemsBase& screen, const CButtonTextInfo& record) const
{
    auto* pButton = FindKindControl<CTSYCtrlButton>(screen, CTSYScreenButtons::kFirstButtonID + record.m_ID);
    auto* pLabel = screen.FindControlByID(CTSYScreenButtons::kFirstLabelID + record.m_ID);
    // Both controls must be there before either is written, so a pair is not left half saved.
    if (!pButton || !pLabel)
        return;
    pButton->SetID(CTSYScreenButtons::kFirstButtonID + record.m_ID);
    // The cast gives both list elements one pointer type, which the braced list needs to compile.
    for (CTSYCtrlBase* pCtrl : {static_cast<CTSYCtrlBase*>(pButton), pLabel}) {
        pCtrl->m_Enabled = record.m_Enabled;
        pCtrl->m_Visible = record.m_Visible;
    }
}

CString CButtonEntryKind::GetRecordCellText(const CButtonTextInfo& record, const CString& strColumn,
                                            const CStaticLanguageManager* pLanguages) const
{
    if (strColumn == "Label")
        return GetText(pLanguages, record.m_ButtonText);
    if (strColumn == "Description")
        return GetText(pLanguages, record.m_StaticText);
    return CString();
}
