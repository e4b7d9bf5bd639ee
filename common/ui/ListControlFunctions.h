#pragma once
// The list functions the pages call with a manager list and the object list behind it. The control keeps
// each row's object, so every function needs the list the control is bound to: called with another list
// it does nothing and reports nothing done.

#include "platform/base/WinTypes.h"

class CManagerListCtrl;
class CObject;
class CObList;

/// Shows a row for an object the caller has put into the bound list.
void InsertListObject(CManagerListCtrl& list, CObject* pObject, int nRow);
/// Binds the objects and rebuilds every row; returns the row count.
int FillListWithObjects(CManagerListCtrl& list, CObList& objects);
BOOL MoveListItemUp(CManagerListCtrl& list, CObList& objects);
BOOL MoveListItemDown(CManagerListCtrl& list, CObList& objects);
/// Deletes the selected rows' objects; returns how many.
int DeleteSelectedListObjects(CManagerListCtrl& list, CObList& objects);
void DeselectAllListItems(CManagerListCtrl& list);
/// Every row of the object becomes selected and focused and is scrolled into view; other rows keep their
/// state.
void SelectListObject(CManagerListCtrl& list, const CObject* pObject);
