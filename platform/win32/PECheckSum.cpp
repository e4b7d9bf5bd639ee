#include "platform/win32/PECheckSum.h"

void CPECheckSum::Add(std::span<const BYTE> bytes)
{
    for (BYTE b : bytes) {
        const ULONGLONG nAt = m_nLength++;
        const DWORD nByte = nAt >= m_nFieldOffset && nAt - m_nFieldOffset < 4 ? 0 : b;
        if (m_nPendingLow < 0) {
            m_nPendingLow = static_cast<int>(nByte);
            continue;
        }
        AddWord(static_cast<DWORD>(m_nPendingLow) | (nByte << 8));
        m_nPendingLow = -1;
    }
}

void CPECheckSum::AddWord(DWORD nWord)
{
    m_nSum += nWord;
    m_nSum = (m_nSum & 0xFFFF) + (m_nSum >> 16);
}

DWORD CPECheckSum::Finish() const
{
    CPECheckSum last = *this;
    if (last.m_nPendingLow >= 0)
        last.AddWord(static_cast<DWORD>(last.m_nPendingLow));  // an odd last byte is a word with a zero high byte
    const unsigned long long nSum = (last.m_nSum & 0xFFFF) + (last.m_nSum >> 16);
    return static_cast<DWORD>(nSum + m_nLength);
}
