#pragma once
// CList<TYPE, ARG_TYPE>: the framework's doubly linked list with POSITION iteration; the one home of the list
// logic behind CObList, CPtrList and CStringList. A POSITION stays valid until its element is removed.
// Pointer lists do not own what they point to.

#include "platform/mfc/Archive.h"
#include "platform/mfc/Object.h"

#include <cassert>
#include <concepts>

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList : public CObject {
protected:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead()
    {
        assert(m_pNodeHead);
        return m_pNodeHead->data;
    }
    const TYPE& GetHead() const
    {
        assert(m_pNodeHead);
        return m_pNodeHead->data;
    }
    TYPE& GetTail()
    {
        assert(m_pNodeTail);
        return m_pNodeTail->data;
    }
    const TYPE& GetTail() const
    {
        assert(m_pNodeTail);
        return m_pNodeTail->data;
    }

    TYPE RemoveHead()
    {
        assert(m_pNodeHead);
        TYPE value = m_pNodeHead->data;
        RemoveAt(m_pNodeHead);
        return value;
    }
    TYPE RemoveTail()
    {
        assert(m_pNodeTail);
        TYPE value = m_pNodeTail->data;
        RemoveAt(m_pNodeTail);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(m_pNodeHead, newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(m_pNodeTail, newElement); }
    /// Adds the other list's elements before the head, in their order. (A template, so that a null
    /// element is never taken for a list.)
    template <typename LIST>
    requires std::derived_from<LIST, CList>
    void AddHead(const LIST* pNewList)
    {
        for (POSITION pos = pNewList->GetTailPosition(); pos;)
            AddHead(pNewList->GetPrev(pos));
    }
    template <typename LIST>
    requires std::derived_from<LIST, CList>
    void AddTail(const LIST* pNewList)
    {
        for (POSITION pos = pNewList->GetHeadPosition(); pos;)
            AddTail(pNewList->GetNext(pos));
    }
    void RemoveAll()
    {
        for (CNode* pNode = m_pNodeHead; pNode;) {
            CNode* pNext = pNode->pNext;
            delete pNode;
            pNode = pNext;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return m_pNodeHead; }
    POSITION GetTailPosition() const { return m_pNodeTail; }
    /// The element at rPosition; rPosition moves to the next one (null after the tail).
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        rPosition = pNode->pNext;
        return pNode->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        const CNode* pNode = Node(rPosition);
        rPosition = pNode->pNext;
        return pNode->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* pNode = Node(rPosition);
        rPosition = pNode->pPrev;
        return pNode->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        const CNode* pNode = Node(rPosition);
        rPosition = pNode->pPrev;
        return pNode->data;
    }
    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }

    void RemoveAt(POSITION position)
    {
        CNode* pNode = Node(position);
        (pNode->pPrev ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
        delete pNode;
        --m_nCount;
    }
    /// A null position inserts at the head.
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* pNext = static_cast<CNode*>(position);
        CNode* pPrev = pNext ? pNext->pPrev : nullptr;
        if (!pNext && m_pNodeHead)
            pNext = m_pNodeHead;
        return Link(pPrev, pNext, newElement);
    }
    /// A null position inserts at the tail.
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* pPrev = static_cast<CNode*>(position);
        if (!pPrev)
            pPrev = m_pNodeTail;
        return Link(pPrev, pPrev ? pPrev->pNext : nullptr, newElement);
    }

    /// The first element equal to searchValue after startAfter (from the head when null); null if none.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        const CNode* pNode = startAfter ? Node(startAfter)->pNext : m_pNodeHead;
        for (; pNode; pNode = pNode->pNext)
            if (pNode->data == searchValue)
                return const_cast<CNode*>(pNode);
        return nullptr;
    }
    /// The position of the nIndex-th element (from 0); null when out of range.
    POSITION FindIndex(INT_PTR nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex--)
            pNode = pNode->pNext;
        return pNode;
    }

protected:
    /// The archive form of a list: the count, then each element; loading appends.
    void SerializeElements(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD_PTR>(m_nCount));
            for (const CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext)
                ar << pNode->data;
            return;
        }
        for (DWORD_PTR nCount = ar.ReadCount(); nCount > 0; --nCount) {
            TYPE element{};
            ar >> element;
            AddTail(element);
        }
    }

    static CNode* Node(POSITION position)
    {
        assert(position);
        return static_cast<CNode*>(position);
    }
    POSITION Link(CNode* pPrev, CNode* pNext, ARG_TYPE newElement)
    {
        CNode* pNode = new CNode{pNext, pPrev, newElement};
        (pPrev ? pPrev->pNext : m_pNodeHead) = pNode;
        (pNext ? pNext->pPrev : m_pNodeTail) = pNode;
        ++m_nCount;
        return pNode;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    INT_PTR m_nCount = 0;
};
