/*
 * Fits the general entry list page to edit fields by supplying the entry kind, the list control
 * and the dialog.
 */
#include "screendesign/ui/ScreenPropsEditFields.h"

#include "screendesign/EditFieldEntryKind.h"
#include "screendesign/ui/EditElementsListCtrl.h"
#include "screendesign/ui/ScreenEditFieldProps.h"
#include "screens/TSYScreenEditFields.h"

CScreenPropsEditFields::CScreenPropsEditFields(wxWindow* pBook, CDesignDoc& doc, CTSYScreenEditFields& screen)
    : CScreenPropsEntryList(pBook, "Edit Fields", doc, screen, std::make_unique<CEditFieldEntryKind>(),
                            {ID_INSTRUCTIONS_FRAME, ID_LIST_FRAME, ID_LIST})
{
    SetId(IDD);
    // Called here and not in the base constructor, because CreatePage calls the virtual
    // CreateList, which reaches this class's version only now.
    CreatePage(nullptr);
}

CScreenEntriesListCtrl* CScreenPropsEditFields::CreateList(wxWindow* pParent, int nId)
{
    return new CEditElementsListCtrl(pParent, nId, *m_pKind);
}

bool CScreenPropsEditFields::RunEntryDialog(CObject& entry)
{
    return RunDialogOn<CScreenEditFieldProps, CEditElement>(entry);
}
