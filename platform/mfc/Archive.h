#pragma once
// CArchive: the framework's binary archive over a CFile, byte for byte.
//
// Layout (all integers little-endian):
// - Arithmetic values in their own width (bool and char 1 byte, int/UINT/LONG/DWORD 4, LONGLONG 8, ...).
// - Strings: the length as one byte below 0xFF, else 0xFF + WORD below 0xFFFE, else 0xFF 0xFFFF + DWORD;
//   then the bytes, no terminator. Loading also accepts the wide-string form (0xFF 0xFFFE, then a length in
//   UTF-16 units and the units), converted to the code page.
// - Counts (WriteCount): WORD below 0xFFFF, else 0xFFFF + DWORD (0xFFFF 0xFFFFFFFF + 64 bits beyond that).
// - Objects (WriteObject): one tag map per archive shared by classes and objects, counting from 1.
//   null: WORD 0. A class seen the first time: WORD 0xFFFF, WORD schema, WORD name length, the name; then the
//   object. A known class: WORD 0x8000|index (index >= 0x7FFF: WORD 0x7FFF + DWORD 0x80000000|index); then
//   the object. An object stored before: WORD index (index >= 0x7FFF: WORD 0x7FFF + DWORD index).
//
// Errors: a read past the end, a bad tag, an unknown class or a refused schema throws CArchiveException; file
// errors throw CFileException. An object that fails while loading is deleted before the exception goes on,
// so no half-read object escapes; objects already handed to the caller (e.g. appended to a list) stay the
// caller's. Exceptions end at the subsystem's reader, which turns them into false:
//     CArchive ar(&file, CArchive::load);
//     if (!SerializeSafely(doc, ar, &strError)) { doc.DeleteContents(); return false; }
// After an exception the archive is failed: it is aborted and every further call throws.

#include "platform/mfc/ArchiveException.h"
#include "platform/mfc/File.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/PointerIndexMap.h"
#include "platform/mfc/String.h"

#include <concepts>
#include <cstring>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    /// A storing archive not closed yet is flushed (errors ignored) unless bNoFlushOnDelete was given.
    ~CArchive();

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return !IsLoading(); }
    CFile* GetFile() const { return m_pFile; }

    /// Raw bytes. Read gives fewer than nMax only at the end of the stream; the operators throw instead.
    UINT Read(void* lpBuf, UINT nMax);
    /// Exactly nCount bytes or CArchiveException::endOfFile.
    void EnsureRead(void* lpBuf, UINT nCount);
    void Write(const void* lpBuf, UINT nMax)
    {
        // Fields are written a few bytes at a time: those that fit the buffer take no call.
        if (nMax != 0 && nMax < m_buffer.size() && m_nBufCur + nMax <= m_buffer.size() && m_pFile && !m_bFailed &&
            IsStoring()) {
            std::memcpy(m_buffer.data() + m_nBufCur, lpBuf, nMax);
            m_nBufCur += nMax;
            return;
        }
        WriteThrough(lpBuf, nMax);
    }

    void WriteCount(DWORD_PTR dwCount);
    DWORD_PTR ReadCount();

    /// Text without a length prefix or terminator.
    void WriteString(LPCTSTR lpsz);
    /// One line without its "\n" or "\r\n"; false at the end of the stream with nothing read.
    bool ReadString(CString& rString);

    void WriteObject(const CObject* pOb);
    /// The next object: a new one (the caller owns it), one loaded before, or null. With pClassRequested,
    /// an object of another class fails with badClass.
    CObject* ReadObject(const CRuntimeClass* pClassRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    /// The next class tag's class (as WriteClass wrote it); *pSchema gets the stored schema.
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRequested = nullptr, UINT* pSchema = nullptr,
                                   DWORD* pObTag = nullptr);

    /// Inside Serialize while loading: the schema the object was stored with, once; then (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    /// Writes the buffer out (storing) or gives unread buffered bytes back to the file (loading).
    void Flush();
    /// Flush, then detach from the file (the file stays open).
    void Close();
    /// Detach without flushing or throwing.
    void Abort();

    template <typename T>
    requires std::is_arithmetic_v<T> CArchive& operator<<(T value)
    {
        BYTE bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));  // little-endian host
        Write(bytes, sizeof(T));
        return *this;
    }
    template <typename T>
    requires std::is_arithmetic_v<T> CArchive& operator>>(T& value)
    {
        BYTE bytes[sizeof(T)];
        EnsureRead(bytes, sizeof(T));
        std::memcpy(&value, bytes, sizeof(T));
        return *this;
    }
    CArchive& operator<<(const CString& str);
    CArchive& operator<<(const char* psz) { return *this << CString(psz); }
    CArchive& operator>>(CString& str);

    /// The thrown failure of this archive (for the helpers below).
    [[noreturn]] void ThrowArchive(CArchiveException::Cause cause);

private:
    struct CLoadEntry {
        const CRuntimeClass* pClass;  // set for a class entry
        CObject* pObject;  // set for an object entry (null for the null entry)
    };

    void CheckUsable(bool bWantLoading);
    void WriteThrough(const void* lpBuf, UINT nMax);
    void FillBuffer(UINT nNeeded);
    void WriteTag(DWORD nIndex, bool bClass);
    DWORD NextMapIndex();
    UINT ReadStringLength(bool& bWide);

    CFile* m_pFile;
    UINT m_nMode;
    bool m_bFailed = false;
    std::vector<BYTE> m_buffer;
    size_t m_nBufCur = 0;  // next byte to read or write
    size_t m_nBufMax = 0;  // end of the valid bytes (loading)
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    DWORD m_nMapCount = 1;  // index 0 is null
    CPointerIndexMap m_storeMap;
    std::vector<CLoadEntry> m_loadArray;
    std::unordered_map<const CRuntimeClass*, UINT> m_schemaMap;  // stored schemas that differ from the class's
};

CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);

/// Runs fn(ar), then ar.Close(); false when an archive or file exception was thrown (the archive is then
/// aborted) with its text in *pstrError. The one place where archive exceptions end.
[[nodiscard]] bool ArchiveSafely(CArchive& ar, const std::function<void(CArchive&)>& fn, CString* pstrError = nullptr);

/// ArchiveSafely with ob.Serialize(ar): the reader's and writer's boundary for one object.
template <typename T>
[[nodiscard]] bool SerializeSafely(T& ob, CArchive& ar, CString* pstrError = nullptr)
{
    return ArchiveSafely(
        ar, [&ob](CArchive& a) { ob.Serialize(a); }, pstrError);
}
