#pragma once
// Lists of numbers such as a package-tree control's category numbers.

class CDWordArray;

/// The lowest number from 0 upward that the list does not hold (no upper bound).
int FindFirstFreeNumber(const CDWordArray& list);
/// Removes the first occurrence of the number; false when the list does not hold it.
bool RemoveNumberFromList(CDWordArray& list, int nNumber);
/// Appends the source's numbers to the target, emptying the target first when asked.
void CopyNumberList(const CDWordArray& source, CDWordArray& target, bool bEmptyFirst);
