#include "screendesign/ui/ScreenPropsComboBoxes.h"

#include "screendesign/ComboBoxEntryKind.h"
#include "screendesign/ui/ComboElementsListCtrl.h"
#include "screendesign/ui/ScreenComboBoxProps.h"
#include "screens/TSYScreenComboBoxes.h"

CScreenPropsComboBoxes::CScreenPropsComboBoxes(wxWindow* pBook, CDesignDoc& doc, CTSYScreenComboBoxes& screen)
    : CScreenPropsEntryList(pBook, "Combo Boxes", doc, screen, std::make_unique<CComboBoxEntryKind>(),
                            {ID_INSTRUCTIONS_FRAME, ID_LIST_FRAME, ID_LIST})
{
    SetId(IDD);
    CreatePage(nullptr);
}

CScreenEntriesListCtrl* CScreenPropsComboBoxes::CreateList(wxWindow* pParent, int nId)
{
    return new CComboElementsListCtrl(pParent, nId, *m_pKind);
}

bool CScreenPropsComboBoxes::RunEntryDialog(CObject& entry)
{
    return RunDialogOn<CScreenComboBoxProps, CComboElement>(entry);
}
