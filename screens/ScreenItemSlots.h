#pragma once
// The numbered items of a screen kind: a fixed number of slots holding item numbers in the order of
// adding, kEmptySlot in an empty slot, and a count. The used slots are the first ones; a new item takes
// the lowest number not in use.
//
// Binary form: int32 count, then count int32 numbers in slot order.
// XML form, children of the screen element: the count element ("%d"), then one element per used slot
// named by the item pattern with the slot index (Edit0, Edit1, ...), the number as "%d".
// What a file holds is made safe when it is read: a count outside 0 to the slot count is clamped, and used
// slots whose number lies outside 0 to the slot count - 1 (or that a file left empty) are dropped, the
// later ones moving up.

#include "platform/base/WinTypes.h"

#include <vector>

class CArchive;
class CXMLDocument;

/// An empty slot, and the answer "no free number".
constexpr int kEmptySlot = -99;

class CScreenItemSlots {
public:
    explicit CScreenItemSlots(int nSlots);

    int GetSlotCount() const { return static_cast<int>(m_Slots.size()); }
    int GetCount() const { return m_nCount; }
    /// Clamped to 0 .. the slot count.
    void SetCount(int nCount);
    /// The number in a slot; kEmptySlot outside the slots.
    int GetAt(int nSlot) const;
    /// Outside the slots nothing changes.
    void SetAt(int nSlot, int nNumber);
    /// The used numbers in slot order.
    std::vector<int> GetUsed() const;

    /// Every slot empty; the count is left to the caller.
    void ClearSlots();
    /// Every slot empty and the count 0.
    void Reset();
    /// Stores the number in the next free slot; FALSE (nothing changed) when all are used.
    BOOL Add(int nNumber);
    /// The used slot that holds the number, -1 when none does.
    int Find(int nNumber) const;
    bool IsUsed(int nNumber) const { return Find(nNumber) >= 0; }
    /// Removes the number: the later slots move up, the freed last slot becomes empty, the count drops.
    /// FALSE when the number is not used.
    BOOL Remove(int nNumber);
    /// The lowest number from 0 to the slot count - 1 that no used slot holds, else kEmptySlot.
    int GetFreeNumber() const;

    void Serialize(CArchive& ar);
    void WriteXML(CXMLDocument& doc, const char* pszCountName, const char* pszItemPattern) const;
    /// The count from among all children of the current element; then each item element after the one
    /// found before (a missing one leaves its slot as it is).
    void ReadXML(CXMLDocument& doc, const char* pszCountName, const char* pszItemPattern);

private:
    /// Drops used slots that hold no valid number.
    void Normalize();

    std::vector<int> m_Slots;
    int m_nCount = 0;
};
