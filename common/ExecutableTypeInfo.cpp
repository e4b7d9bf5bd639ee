/*
 * Reads the headers of a mapped file in the constructor and stores a probe status, a header offset
 * and a format kind.
 */
#include "common/ExecutableTypeInfo.h"

#include "platform/win32/ByteView.h"

namespace {

constexpr DWORD kDosHeaderSize = 64;
constexpr DWORD kNewHeaderField = 0x3C;

}  // namespace

CExecutableTypeInfo::CExecutableTypeInfo(const char* pszPath) : CMappedFileView(pszPath)
{
    if (GetMapStatus() != MAPPED)
        return;
    CByteView file(GetView(), GetSize());
    DWORD nOffset = 0;
    // The file must hold the whole 64-byte header before its field at 0x3C is read.
    if (!file.Has(0, kDosHeaderSize) || !file.Equals(0, "MZ", 2) || !file.Read32(kNewHeaderField, nOffset)) {
        m_nProbeStatus = PROBE_NOT_EXECUTABLE;
        return;
    }
    m_nProbeStatus = PROBE_OK;
    m_nNewHeaderOffset = static_cast<LONG>(nOffset);
    struct {
        const char* pszSignature;
        size_t nLength;
        EKind nKind;
    } const kSignatures[] = {
        {"PE\0\0", 4, KIND_PE},
        {"NE", 2, KIND_NE},
        {"LE", 2, KIND_LE},
        {"LX", 2, KIND_LX},
    };
    // With no signature match at the offset, the file remains a plain DOS program.
    m_nKind = KIND_DOS;
    for (const auto& sig : kSignatures)
        if (file.Equals(nOffset, sig.pszSignature, sig.nLength)) {
            m_nKind = sig.nKind;
            break;
        }
}
