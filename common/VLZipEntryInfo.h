#pragma once
// One member of a zip archive as a directory read lists it.

#include "platform/mfc/Object.h"
#include "platform/win32/ZipArchive.h"

class CVLZipEntryInfo : public CObject {
public:
    CVLZipEntryInfo() = default;
    explicit CVLZipEntryInfo(const SZipMember& member) : m_Member(member) {}

    /// The stored name ("folder/file.txt").
    const CString& GetName() const { return m_Member.strName; }
    /// The member's size in bytes once extracted: what a buffer for it must hold.
    ULONGLONG GetSize() const { return m_Member.nSize; }
    ULONGLONG GetCompressedSize() const { return m_Member.nCompressedSize; }
    bool IsEncrypted() const { return m_Member.bEncrypted; }
    const SZipMember& GetMember() const { return m_Member; }

private:
    SZipMember m_Member;
};
