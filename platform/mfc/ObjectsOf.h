#pragma once
// A typed walk over a pointer list: for (CFoo* p : ObjectsOf<CFoo>(list)). Every element of the list must be
// a T (the lists' owners have always cast without checking); ObjectsOf<const CFoo> hands out const
// pointers. The list must not change during the walk: a loop that removes or inserts keeps its POSITION.

#include "platform/mfc/List.h"

#include <concepts>
#include <cstddef>
#include <iterator>
#include <type_traits>

template <class T, class TList>
class CObjectsOf {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        iterator(TList* pList, POSITION pos) : m_pList(pList), m_pos(pos) {}

        T* operator*() const { return static_cast<T*>(m_pList->GetAt(m_pos)); }
        iterator& operator++()
        {
            m_pList->GetNext(m_pos);
            return *this;
        }
        iterator operator++(int)
        {
            iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const iterator& other) const { return m_pos == other.m_pos; }

    private:
        TList* m_pList = nullptr;
        POSITION m_pos = nullptr;
    };

    explicit CObjectsOf(TList& list) : m_List(list) {}
    iterator begin() const { return iterator(&m_List, m_List.GetHeadPosition()); }
    iterator end() const { return iterator(&m_List, nullptr); }

private:
    TList& m_List;
};

template <class T, class TList>
requires std::derived_from<std::remove_const_t<TList>, CObject> CObjectsOf<T, TList> ObjectsOf(TList& list)
{
    return CObjectsOf<T, TList>(list);
}
