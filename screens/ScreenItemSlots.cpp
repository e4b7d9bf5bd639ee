#include "screens/ScreenItemSlots.h"

#include "common/XMLDocument.h"
#include "common/XmlValueFunctions.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/String.h"

#include <algorithm>

CScreenItemSlots::CScreenItemSlots(int nSlots) : m_Slots(static_cast<size_t>(std::max(nSlots, 0)), kEmptySlot) {}

void CScreenItemSlots::SetCount(int nCount)
{
    m_nCount = std::clamp(nCount, 0, GetSlotCount());
}

int CScreenItemSlots::GetAt(int nSlot) const
{
    return nSlot >= 0 && nSlot < GetSlotCount() ? m_Slots[static_cast<size_t>(nSlot)] : kEmptySlot;
}

void CScreenItemSlots::SetAt(int nSlot, int nNumber)
{
    if (nSlot >= 0 && nSlot < GetSlotCount())
        m_Slots[static_cast<size_t>(nSlot)] = nNumber;
}

std::vector<int> CScreenItemSlots::GetUsed() const
{
    return std::vector<int>(m_Slots.begin(), m_Slots.begin() + m_nCount);
}

void CScreenItemSlots::ClearSlots()
{
    std::fill(m_Slots.begin(), m_Slots.end(), kEmptySlot);
}

void CScreenItemSlots::Reset()
{
    ClearSlots();
    m_nCount = 0;
}

BOOL CScreenItemSlots::Add(int nNumber)
{
    if (m_nCount >= GetSlotCount())
        return FALSE;
    m_Slots[static_cast<size_t>(m_nCount++)] = nNumber;
    return TRUE;
}

int CScreenItemSlots::Find(int nNumber) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_Slots[static_cast<size_t>(i)] == nNumber)
            return i;
    return -1;
}

BOOL CScreenItemSlots::Remove(int nNumber)
{
    const int nSlot = Find(nNumber);
    if (nSlot < 0)
        return FALSE;
    m_Slots.erase(m_Slots.begin() + nSlot);
    m_Slots.push_back(kEmptySlot);
    --m_nCount;
    return TRUE;
}

int CScreenItemSlots::GetFreeNumber() const
{
    for (int nNumber = 0; nNumber < GetSlotCount(); ++nNumber)
        if (!IsUsed(nNumber))
            return nNumber;
    return kEmptySlot;
}

void CScreenItemSlots::Normalize()
{
    m_nCount = std::clamp(m_nCount, 0, GetSlotCount());
    const auto itUsedEnd = m_Slots.begin() + m_nCount;
    const auto itKeptEnd = std::stable_partition(
        m_Slots.begin(), itUsedEnd, [this](int nNumber) { return nNumber >= 0 && nNumber < GetSlotCount(); });
    std::fill(itKeptEnd, itUsedEnd, kEmptySlot);
    m_nCount = static_cast<int>(itKeptEnd - m_Slots.begin());
}

void CScreenItemSlots::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(m_nCount);
        for (int i = 0; i < m_nCount; ++i)
            ar << static_cast<std::int32_t>(m_Slots[static_cast<size_t>(i)]);
        return;
    }
    std::int32_t nStored = 0;
    ar >> nStored;
    Reset();
    // Every stored number is read, so the fields after a too long list stay in step.
    for (std::int32_t i = 0; i < nStored; ++i) {
        std::int32_t nNumber = 0;
        ar >> nNumber;
        if (i < GetSlotCount())
            m_Slots[static_cast<size_t>(i)] = nNumber;
    }
    m_nCount = static_cast<int>(std::clamp<std::int32_t>(nStored, 0, GetSlotCount()));
    Normalize();
}

void CScreenItemSlots::WriteXML(CXMLDocument& doc, const char* pszCountName, const char* pszItemPattern) const
{
    XmlAddIntElem(doc, pszCountName, m_nCount);
    for (int i = 0; i < m_nCount; ++i) {
        CString strName;
        strName.Format(pszItemPattern, i);
        XmlAddIntElem(doc, strName, m_Slots[static_cast<size_t>(i)]);
    }
}

void CScreenItemSlots::ReadXML(CXMLDocument& doc, const char* pszCountName, const char* pszItemPattern)
{
    doc.ResetChildCursor();
    if (doc.FindNextChildElement(pszCountName))
        SetCount(XmlTextToInt(doc.GetChildData()));
    else
        doc.ResetChildCursor();
    for (int i = 0; i < m_nCount; ++i) {
        CString strName;
        strName.Format(pszItemPattern, i);
        // A failed search leaves the child cursor where it was.
        if (doc.FindNextChildElement(strName))
            m_Slots[static_cast<size_t>(i)] = XmlTextToInt(doc.GetChildData());
    }
    Normalize();
}
