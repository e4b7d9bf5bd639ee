#include "screendesign/ui/ScreenPropsCheckBoxes.h"

#include "screendesign/CheckBoxEntryKind.h"
#include "screendesign/ui/CheckBoxInfoListCtrl.h"
#include "screendesign/ui/ScreenCheckBoxProps.h"
#include "screens/TSYScreenCheckBoxes.h"

CScreenPropsCheckBoxes::CScreenPropsCheckBoxes(wxWindow* pBook, CDesignDoc& doc, CTSYScreenCheckBoxes& screen)
    : CScreenPropsEntryList(pBook, "Check Boxes", doc, screen, std::make_unique<CCheckBoxEntryKind>(),
                            {ID_INSTRUCTIONS_FRAME, ID_LIST_FRAME, ID_LIST}),
      m_CheckBoxes(screen)
{
    SetId(IDD);
    CreatePage(CreateColumnControls());
}

bool CScreenPropsCheckBoxes::TransferDataFromWindow()
{
    if (!ExchangeColumns(true, m_nCols, m_nDistribute))
        return false;
    return CScreenPropsEntryList::TransferDataFromWindow();
}

void CScreenPropsCheckBoxes::ExchangeScreenControls(bool bSave)
{
    CScreenPropsEntryList::ExchangeScreenControls(bSave);
    if (bSave) {
        m_CheckBoxes.m_Cols = m_nCols;
        m_CheckBoxes.m_Distribute = m_nDistribute;
        return;
    }
    m_nCols = m_CheckBoxes.m_Cols;
    m_nDistribute = m_CheckBoxes.m_Distribute;
    if (GetList())
        (void)ExchangeColumns(false, m_nCols, m_nDistribute);
}

CScreenEntriesListCtrl* CScreenPropsCheckBoxes::CreateList(wxWindow* pParent, int nId)
{
    return new CCheckBoxInfoListCtrl(pParent, nId, *m_pKind);
}

bool CScreenPropsCheckBoxes::RunEntryDialog(CObject& entry)
{
    return RunDialogOn<CScreenCheckBoxProps, CCheckBoxInfo>(entry);
}
