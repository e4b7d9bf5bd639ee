/*
 * Resets a membership list, so that names held before cannot remain beside "All".
 */
#include "build/BuildConfigList.h"

#include "platform/mfc/StringList.h"

void BuildConfigList_SetAll(CStringList& list)
{
    list.RemoveAll();
    list.AddTail(kBuildConfigAll);
}
