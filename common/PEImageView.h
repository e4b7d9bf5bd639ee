#pragma once
// A mapped Portable Executable image: its NT headers, its 16 data directories and the translation of
// relative virtual addresses into file offsets and pointers. Every pointer it hands out lies inside the file;
// after Close the image reads as one without directories or sections.

#include "common/ExecutableTypeInfo.h"
#include "platform/win32/PEFile.h"

class CPEImageView : public CExecutableTypeInfo {
public:
    static constexpr DWORD kNoOffset = 0xFFFFFFFF;

    /// Maps and probes the file; an executable of another kind, or a PE image whose headers do not hold
    /// together, gets the probe status PROBE_NOT_EXECUTABLE.
    explicit CPEImageView(const char* pszPath);

    BOOL IsValid() const { return m_nProbeStatus == PROBE_OK; }
    int GetHeaderOffset() const { return m_nNewHeaderOffset; }
    int GetKind() const { return m_nKind; }
    /// The NT headers inside the view; null unless the file is a valid PE image that is still mapped.
    const BYTE* GetNtHeaders() const { return GetView() ? m_pNtHeaders : nullptr; }
    WORD GetSectionCount() const { return GetView() ? static_cast<WORD>(m_pe.GetSectionCount()) : 0; }

    /// The directory's virtual address for indexes below 16; all bits set for others.
    DWORD GetDataDirectoryRva(int nIndex) const;
    /// The directory's size for indexes below 16; all bits set for others.
    DWORD GetDataDirectorySize(int nIndex) const;
    /// The file offset in the first section whose address ≤ RVA < address + min(virtual size, raw size);
    /// kNoOffset when no section holds it (or its offset lies outside the file).
    DWORD RvaToFileOffset(DWORD nRva) const;
    /// View + file offset; null when the RVA lies in no section.
    const BYTE* RvaToPointer(DWORD nRva) const;
    /// Like RvaToPointer, but null unless all nBytes from there lie inside the file.
    const BYTE* RvaToPointer(DWORD nRva, DWORD nBytes) const;
    /// A NUL-terminated text at the RVA; false when it lies in no section or runs to the end of the file.
    bool ReadString(DWORD nRva, CString& str) const;
    /// A pointer to the directory's contents: InvalidDirectory() for an index above 15, null when the
    /// directory's address is 0 or lies in no section.
    const BYTE* GetDataDirectory(int nIndex) const;
    /// The marker GetDataDirectory gives for an index above 15 (all bits set).
    static const BYTE* InvalidDirectory() { return reinterpret_cast<const BYTE*>(~std::uintptr_t(0)); }

private:
    CPEFile m_pe;
    const BYTE* m_pNtHeaders = nullptr;
};
