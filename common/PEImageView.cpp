#include "common/PEImageView.h"

#include <cstring>

CPEImageView::CPEImageView(const char* pszPath) : CExecutableTypeInfo(pszPath)
{
    if (m_nProbeStatus != PROBE_OK)
        return;
    if (m_nKind != KIND_PE || m_pe.Parse({GetView(), GetSize()}) != ERROR_SUCCESS) {
        m_pe = CPEFile();
        m_nProbeStatus = PROBE_NOT_EXECUTABLE;
        return;
    }
    m_pNtHeaders = GetView() + m_pe.GetNtHeaderOffset();
}

DWORD CPEImageView::GetDataDirectoryRva(int nIndex) const
{
    if (nIndex < 0 || nIndex >= CPEFile::kDirectoryCount)
        return kNoOffset;
    return GetView() ? m_pe.GetDataDirectory(nIndex).nVirtualAddress : 0;
}

DWORD CPEImageView::GetDataDirectorySize(int nIndex) const
{
    if (nIndex < 0 || nIndex >= CPEFile::kDirectoryCount)
        return kNoOffset;
    return GetView() ? m_pe.GetDataDirectory(nIndex).nSize : 0;
}

DWORD CPEImageView::RvaToFileOffset(DWORD nRva) const
{
    return GetView() ? m_pe.RvaToOffset(nRva) : kNoOffset;
}

const BYTE* CPEImageView::RvaToPointer(DWORD nRva) const
{
    DWORD nOffset = RvaToFileOffset(nRva);
    return nOffset == kNoOffset ? nullptr : GetView() + nOffset;
}

const BYTE* CPEImageView::RvaToPointer(DWORD nRva, DWORD nBytes) const
{
    DWORD nOffset = RvaToFileOffset(nRva);
    if (nOffset == kNoOffset || nBytes > GetSize() - nOffset)
        return nullptr;
    return GetView() + nOffset;
}

bool CPEImageView::ReadString(DWORD nRva, CString& str) const
{
    DWORD nOffset = RvaToFileOffset(nRva);
    if (nOffset == kNoOffset)
        return false;
    const char* p = reinterpret_cast<const char*>(GetView() + nOffset);
    size_t nLength = strnlen(p, GetSize() - nOffset);
    if (nLength == GetSize() - nOffset)
        return false;
    str = CString(p, static_cast<int>(nLength));
    return true;
}

const BYTE* CPEImageView::GetDataDirectory(int nIndex) const
{
    if (nIndex < 0 || nIndex >= CPEFile::kDirectoryCount)
        return InvalidDirectory();
    DWORD nRva = GetDataDirectoryRva(nIndex);
    return nRva == 0 ? nullptr : RvaToPointer(nRva);
}
