#pragma once
// CArray<TYPE, ARG_TYPE>: the framework's growable array; the one home of the array logic behind the typed
// arrays. Indexes are checked by assertion only, as in the framework.

#include "platform/mfc/Archive.h"
#include "platform/mfc/Object.h"

#include <algorithm>
#include <cassert>
#include <type_traits>
#include <vector>

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    /// New elements are value-initialised (0 for numbers). nGrowBy is accepted for compatibility.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1)
    {
        (void)nGrowBy;
        m_data.resize(static_cast<size_t>(nNewSize < 0 ? 0 : nNewSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR nIndex) const { return m_data[Index(nIndex)]; }
    TYPE& GetAt(INT_PTR nIndex) { return m_data[Index(nIndex)]; }
    void SetAt(INT_PTR nIndex, ARG_TYPE newElement) { m_data[Index(nIndex)] = newElement; }
    TYPE& ElementAt(INT_PTR nIndex) { return m_data[Index(nIndex)]; }
    const TYPE& ElementAt(INT_PTR nIndex) const { return m_data[Index(nIndex)]; }
    TYPE& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }
    const TYPE& operator[](INT_PTR nIndex) const { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    /// Grows the array when nIndex is past its end.
    void SetAtGrow(INT_PTR nIndex, ARG_TYPE newElement)
    {
        assert(nIndex >= 0);
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        m_data[static_cast<size_t>(nIndex)] = newElement;
    }
    /// The new element's index.
    INT_PTR Add(ARG_TYPE newElement)
    {
        m_data.push_back(newElement);
        return GetSize() - 1;
    }
    /// The index of the first appended element.
    INT_PTR Append(const CArray& src)
    {
        INT_PTR nOldSize = GetSize();
        m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }
    /// Inserting past the end grows the array first.
    void InsertAt(INT_PTR nIndex, ARG_TYPE newElement, INT_PTR nCount = 1)
    {
        assert(nIndex >= 0 && nCount >= 0);
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, static_cast<size_t>(nCount), newElement);
    }
    void InsertAt(INT_PTR nStartIndex, const CArray* pNewArray)
    {
        assert(nStartIndex >= 0 && pNewArray && pNewArray != this);
        if (nStartIndex > GetSize())
            SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, pNewArray->m_data.begin(), pNewArray->m_data.end());
    }
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1)
    {
        assert(nIndex >= 0 && nCount >= 0 && nIndex + nCount <= GetSize());
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    /// The archive form of an array: the count, then the elements (numbers as raw little-endian bytes).
    /// Loading replaces the contents and grows as data arrives, so a bogus count ends at the end of the
    /// stream instead of allocating it.
    void SerializeElements(CArchive& ar)
    {
        if (ar.IsStoring()) {
            ar.WriteCount(m_data.size());
            if constexpr (std::is_arithmetic_v<TYPE>)
                ar.Write(m_data.data(), static_cast<UINT>(m_data.size() * sizeof(TYPE)));
            else
                for (const TYPE& element : m_data)
                    ar << element;
            return;
        }
        m_data.clear();
        DWORD_PTR nCount = ar.ReadCount();
        if constexpr (std::is_arithmetic_v<TYPE>) {
            constexpr size_t kStep = 65536;
            while (m_data.size() < nCount) {
                size_t nOld = m_data.size();
                m_data.resize(nOld + std::min<size_t>(kStep, nCount - nOld));
                ar.EnsureRead(m_data.data() + nOld, static_cast<UINT>((m_data.size() - nOld) * sizeof(TYPE)));
            }
        } else {
            for (; nCount > 0; --nCount) {
                TYPE element{};
                ar >> element;
                m_data.push_back(std::move(element));
            }
        }
    }

    size_t Index(INT_PTR nIndex) const
    {
        assert(nIndex >= 0 && nIndex < GetSize());
        return static_cast<size_t>(nIndex);
    }

    std::vector<TYPE> m_data;
};
