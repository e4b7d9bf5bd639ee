#include "screens/NumberLists.h"

#include "platform/mfc/DWordArray.h"

namespace {

bool Holds(const CDWordArray& list, int nNumber)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (static_cast<int>(list[i]) == nNumber)
            return true;
    return false;
}

}  // namespace

int FindFirstFreeNumber(const CDWordArray& list)
{
    int nNumber = 0;
    while (Holds(list, nNumber))
        ++nNumber;
    return nNumber;
}

bool RemoveNumberFromList(CDWordArray& list, int nNumber)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (static_cast<int>(list[i]) == nNumber) {
            list.RemoveAt(i);
            return true;
        }
    }
    return false;
}

void CopyNumberList(const CDWordArray& source, CDWordArray& target, bool bEmptyFirst)
{
    if (&source == &target)
        return;
    if (bEmptyFirst)
        target.RemoveAll();
    for (INT_PTR i = 0; i < source.GetSize(); ++i)
        target.Add(source[i]);
}
