#include "screendesign/RadioButtonEntryKind.h"

#include "screens/KindControls.h"
#include "screens/TSYCtrlRadioButton.h"
#include "screens/TSYScreenRadioButtons.h"

const SEntryListParams& CRadioButtonEntryKind::GetParams() const
{
    static const SEntryListParams params{CTSYScreenRadioButtons::kMaxItems,
                                         CLIPFMT_RADIO_BUTTONS,
                                         "CTRL_RADIO_BUTTON_%.2d",
                                         {"IDS_CTRL_RADIO_BUTTON_%.2d"},
                                         "RADIO_BUTTONS_SCREEN_PROPERTIES",
                                         {"Add a radio button", "Remove selected radio button(s)",
                                          "Edit selected radio button", "Move selected radio button up",
                                          "Move selected radio button down"}};
    return params;
}

void CRadioButtonEntryKind::RenumberRecord(CRadioElement& record, int nNumber) const
{
    record.m_ID = nNumber;
    record.m_Caption = CTSYScreenRadioButtons::GetRadioMessageID(nNumber);
}

bool CRadioButtonEntryKind::LoadRecord(CTSYScreenItemsBase& screen, int nNumber, CRadioElement& record) const
{
    const auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(screen, CTSYScreenRadioButtons::kFirstRadioID + nNumber);
    if (!pRadio)
        return false;
    RenumberRecord(record, pRadio->GetID() - CTSYScreenRadioButtons::kFirstRadioID);
    record.m_Enabled = static_cast<BYTE>(pRadio->m_Enabled);
    record.m_Visible = static_cast<BYTE>(pRadio->m_Visible);
    return true;
}

void CRadioButtonEntryKind::SaveRecord(CTSYScreenItemsBase& screen, const CRadioElement& record) const
{
    auto* pRadio = FindKindControl<CTSYCtrlRadioButton>(screen, CTSYScreenRadioButtons::kFirstRadioID + record.m_ID);
    if (!pRadio)
        return;
    pRadio->SetID(CTSYScreenRadioButtons::kFirstRadioID + record.m_ID);
    pRadio->m_Enabled = record.m_Enabled;
    pRadio->m_Visible = record.m_Visible;
}

CString CRadioButtonEntryKind::GetRecordCellText(const CRadioElement& record, const CString& strColumn,
                                                 const CStaticLanguageManager* pLanguages) const
{
    return strColumn == "Label" ? GetText(pLanguages, record.m_Caption) : CString();
}
