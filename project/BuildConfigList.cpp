#include "project/BuildConfigList.h"

#include "platform/mfc/StringList.h"

void BuildConfigList_SetAll(CStringList& list)
{
    list.RemoveAll();
    list.AddTail(kBuildConfigAll);
}

bool BuildConfigList_IsEmpty(const CStringList& list)
{
    return list.IsEmpty();
}

bool BuildConfigList_StartsWithAll(const CStringList& list)
{
    return !list.IsEmpty() && list.GetHead() == kBuildConfigAll;
}

void BuildConfigList_Rename(const CString& strOldName, const CString& strNewName, CStringList& list)
{
    if (list.IsEmpty() || BuildConfigList_StartsWithAll(list))
        return;
    // From the last entry to the first: the names appended behind the old tail are not visited again.
    for (POSITION pos = list.GetTailPosition(); pos;) {
        const POSITION posEntry = pos;
        if (list.GetPrev(pos) == strOldName) {
            list.RemoveAt(posEntry);
            list.AddTail(strNewName);
        }
    }
}
