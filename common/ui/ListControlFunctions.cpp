/*
 * Forwards list operations to CManagerListCtrl. FillListWithObjects sets the object list, and the
 * move and delete functions act only when given that same list by address; for another one they
 * return FALSE or 0.
 */
#include "common/ui/ListControlFunctions.h"

#include "common/ui/ManagerListCtrl.h"

void InsertListObject(CManagerListCtrl& list, CObject* pObject, int nRow)
{
    list.InsertObject(pObject, nRow);
}

int FillListWithObjects(CManagerListCtrl& list, CObList& objects)
{
    list.SetObjectList(&objects);
    list.RefreshList();
    return list.GetRowCount();
}

BOOL MoveListItemUp(CManagerListCtrl& list, CObList& objects)
{
    return list.GetObjectList() == &objects && list.MoveSelectedUp();
}

BOOL MoveListItemDown(CManagerListCtrl& list, CObList& objects)
{
    return list.GetObjectList() == &objects && list.MoveSelectedDown();
}

int DeleteSelectedListObjects(CManagerListCtrl& list, CObList& objects)
{
    return list.GetObjectList() == &objects ? list.DeleteSelected() : 0;
}

void DeselectAllListItems(CManagerListCtrl& list)
{
    list.DeselectAll();
}

void SelectListObject(CManagerListCtrl& list, const CObject* pObject)
{
    // A null object selects nothing, even if GetObjectAt returns null for some row.
    for (int nRow = 0; nRow < list.GetRowCount(); ++nRow)
        if (pObject && list.GetObjectAt(nRow) == pObject)
            list.SelectAndFocusRow(nRow);
}
