#include "builder/CoderSource.h"

#include "platform/codec/PkwareCrc32.h"
#include "platform/mfc/File.h"

#include <algorithm>

namespace {

constexpr ULONGLONG kCancelTestBytes = 1ull << 20;

}  // namespace

UINT CCoderSource::Read(void* pBuffer, UINT nSize)
{
    if (!m_bStarted) {
        m_nLimit = std::min<ULONGLONG>(m_Stop.nRecordedSize, m_File.GetLength());
        m_bStarted = true;
    }
    if (m_bCancelled || m_bHeldMore || TestCancel())
        return 0;
    if (m_nRead == m_nLimit) {
        m_bHeldMore = HoldsMore();
        return 0;
    }
    const UINT nRead = m_File.Read(pBuffer, static_cast<UINT>(std::min<ULONGLONG>(nSize, m_nLimit - m_nRead)));
    m_dwCrc = CPkwareCrc32::Update(pBuffer, nRead, m_dwCrc);
    m_nRead += nRead;
    return nRead;
}

SSourceState CCoderSource::GetState() const
{
    return {true, m_bHeldMore ? m_nSizeNow : m_nRead, ~m_dwCrc};
}

bool CCoderSource::TestCancel()
{
    if (!m_Stop.isCancelled || m_nRead < m_nNextCancelTest)
        return false;
    m_nNextCancelTest = m_nRead + kCancelTestBytes;
    m_bCancelled = m_Stop.isCancelled();
    return m_bCancelled;
}

bool CCoderSource::HoldsMore()
{
    BYTE byExtra = 0;
    if (m_File.Read(&byExtra, 1) == 0)
        return false;
    m_nSizeNow = std::max<ULONGLONG>(m_nRead + 1, m_File.GetLength());
    return true;
}
