#include "builder/SetupHeaderRecord.h"

#include <cstring>

namespace {

template <typename T>
void PutLittleEndian(BYTE* p, T value)
{
    for (size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<BYTE>(static_cast<ULONGLONG>(value) >> (8 * i));
}

}  // namespace

bool CSetupHeaderRecord::Set(const CString& strName, ULONGLONG nDataSize, DWORD dwCrc)
{
    m_bytes.fill(0);
    if (strName.GetLength() > kMaxNameLength)
        return false;
    std::memcpy(m_bytes.data(), strName.GetString(), static_cast<size_t>(strName.GetLength()));
    PutLittleEndian(m_bytes.data() + kDataSizeOffset, nDataSize);
    PutLittleEndian(m_bytes.data() + kCrcOffset, dwCrc);
    return true;
}
