/*
 * Saves and restores numbers, strings and graphs of linked objects as a byte stream over a CFile,
 * using one buffer that serves a single direction. The typed operations all come down to raw reads
 * and writes, which fill or drain that buffer. Storing gives classes and objects indexes from one
 * shared sequence; loading rebuilds the same sequence in an array, so a stored index finds its
 * counterpart only if both sides add entries in the same order. A failure marks the archive, and
 * later transfers then throw. ArchiveSafely runs a caller's function, closes the archive and turns
 * exceptions into a false result.
 */
#include "platform/mfc/Archive.h"

#include "platform/base/CodePage.h"

#include <algorithm>
#include <new>

namespace {

constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
// Keeps each index well below bit 31, which the 32-bit tag form needs for its class flag.
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;
constexpr size_t kMinBufferSize = 128;
// Lengths read from the stream are trusted only as far as the data goes: read in steps.
constexpr size_t kReadStep = 65536;

}  // namespace

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile),
      m_nMode(nMode),
      m_buffer(std::max(kMinBufferSize, static_cast<size_t>(std::max(nBufSize, 0))))
{
    // Entry 0 stands for null, so tag 0 resolves by plain lookup and the array size starts equal
    // to m_nMapCount, which is 1.
    m_loadArray.push_back({nullptr, nullptr});
}

CArchive::~CArchive()
{
    // A closed or aborted archive has a null m_pFile and ends here. A loading archive goes on to
    // Close as well, which moves the file back over bytes read ahead.
    if (!m_pFile || m_bFailed || (m_nMode & bNoFlushOnDelete))
        return;
    try {
        Close();
    } catch (...) {  // a destructor cannot report; ArchiveSafely and Close do
    }
}

void CArchive::ThrowArchive(CArchiveException::Cause cause)
{
    // Set before the throw, so that even if the caller swallows the exception, CheckUsable refuses
    // the next transfer.
    m_bFailed = true;
    throw CArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString());
}

void CArchive::CheckUsable(bool bWantLoading)
{
    if (!m_pFile || m_bFailed)
        ThrowArchive(CArchiveException::genericException);
    if (bWantLoading != IsLoading())
        ThrowArchive(bWantLoading ? CArchiveException::writeOnly : CArchiveException::readOnly);
}

// ---- raw bytes

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckUsable(true);
    auto* p = static_cast<BYTE*>(lpBuf);
    UINT nDone = 0;
    try {
        while (nDone < nMax) {
            if (m_nBufCur == m_nBufMax) {
                // Reached only with an empty buffer, so order is kept. With a 4096-byte buffer
                // holding 100 bytes, a request for 10000 copies those 100 first, then reads 9900
                // straight into the caller's memory.
                if (nMax - nDone >= m_buffer.size()) {  // large reads bypass the buffer
                    UINT n = m_pFile->Read(p + nDone, nMax - nDone);
                    nDone += n;
                    break;
                }
                m_nBufCur = 0;
                m_nBufMax = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
                if (m_nBufMax == 0)
                    break;
            }
            size_t n = std::min<size_t>(nMax - nDone, m_nBufMax - m_nBufCur);
            std::memcpy(p + nDone, m_buffer.data() + m_nBufCur, n);
            m_nBufCur += n;
            nDone += static_cast<UINT>(n);
        }
    } catch (...) {
        m_bFailed = true;
        throw;
    }
    return nDone;
}

void CArchive::EnsureRead(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        ThrowArchive(CArchiveException::endOfFile);
}

void CArchive::WriteThrough(const void* lpBuf, UINT nMax)
{
    CheckUsable(false);
    if (nMax == 0)
        return;  // an empty array may hand a null buffer
    const auto* p = static_cast<const BYTE*>(lpBuf);
    try {
        // Pending bytes go out before the new ones. With 4000 of 4096 bytes used, a 200-byte write
        // first sends the 4000, then lands at offset 0. The buffer is therefore also empty
        // whenever the direct write below is taken.
        if (m_nBufCur + nMax > m_buffer.size()) {
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nBufCur));
            m_nBufCur = 0;
        }
        if (nMax >= m_buffer.size()) {
            m_pFile->Write(p, nMax);
            return;
        }
    } catch (...) {
        m_bFailed = true;
        throw;
    }
    std::memcpy(m_buffer.data() + m_nBufCur, p, nMax);
    m_nBufCur += nMax;
}

void CArchive::Flush()
{
    if (!m_pFile || m_bFailed)
        ThrowArchive(CArchiveException::genericException);
    try {
        if (IsStoring()) {
            if (m_nBufCur)
                m_pFile->Write(m_buffer.data(), static_cast<UINT>(m_nBufCur));
            m_nBufCur = 0;
            return;
        }
        // Give the bytes read ahead back, so that the file stands where the archive stopped.
        if (m_nBufMax > m_nBufCur)
            m_pFile->Seek(-static_cast<LONGLONG>(m_nBufMax - m_nBufCur), CFile::current);
        // Both positions at zero make the next Read refill from the file's new position.
        m_nBufCur = m_nBufMax = 0;
    } catch (...) {
        m_bFailed = true;
        throw;
    }
}

void CArchive::Close()
{
    // If Flush throws, Abort is not reached: the archive stays attached but failed, and
    // ArchiveSafely then calls Abort itself.
    Flush();
    Abort();
}

void CArchive::Abort()
{
    m_pFile = nullptr;
    m_nBufCur = m_nBufMax = 0;
    m_storeMap.Clear();
    // Keeps only the null entry. Loaded objects are not deleted here, since the array merely
    // refers to them.
    m_loadArray.resize(1);
    m_schemaMap.clear();
}

// ---- counts and strings

void CArchive::WriteCount(DWORD_PTR dwCount)
{
    // The value 0xFFFF itself must take the longer form, because as a WORD it is the escape:
    // 0xFFFE is written as one WORD, 0xFFFF as WORD 0xFFFF and DWORD 0x0000FFFF.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
        return;
    }
    *this << static_cast<WORD>(0xFFFF);
    if (dwCount < 0xFFFFFFFF)
        *this << static_cast<DWORD>(dwCount);
    else
        *this << static_cast<DWORD>(0xFFFFFFFF) << static_cast<ULONGLONG>(dwCount);
}

DWORD_PTR CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    if (dwCount != 0xFFFFFFFF)
        return dwCount;
    ULONGLONG qwCount;
    *this >> qwCount;
    return static_cast<DWORD_PTR>(qwCount);
}

CArchive& CArchive::operator<<(const CString& str)
{
    size_t nLength = static_cast<size_t>(str.GetLength());
    // A length of 300 becomes FF 2C 01. The WORD form stops short of 0xFFFE because the reader
    // takes that value for the wide-string marker, so 65534 already uses the DWORD form.
    if (nLength < 0xFF) {
        *this << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(nLength);
    }
    Write(str.GetString(), static_cast<UINT>(nLength));
    return *this;
}

UINT CArchive::ReadStringLength(bool& bWide)
{
    bWide = false;
    BYTE bLength;
    *this >> bLength;
    if (bLength < 0xFF)
        return bLength;
    WORD wLength;
    *this >> wLength;
    // After the marker the length starts over from its one-byte form, now counting UTF-16 units
    // rather than bytes.
    if (wLength == 0xFFFE) {  // the wide-string marker, then the length again
        bWide = true;
        *this >> bLength;
        if (bLength < 0xFF)
            return bLength;
        *this >> wLength;
    }
    if (wLength < 0xFFFF)
        return wLength;
    DWORD dwLength;
    *this >> dwLength;
    if (dwLength > 0x7FFFFFFF)  // no string of this size exists; the 64-bit form has no room in a CString
        ThrowArchive(CArchiveException::genericException);
    return dwLength;
}

CArchive& CArchive::operator>>(CString& str)
{
    bool bWide = false;
    size_t nBytes = ReadStringLength(bWide);
    if (bWide)
        nBytes *= 2;
    std::string data;
    // The string grows only as data arrives: 150000 bytes come as 65536, 65536 and 18928. A
    // damaged, huge length thus ends in endOfFile after at most one step of excess allocation.
    while (data.size() < nBytes) {
        size_t nStep = std::min(kReadStep, nBytes - data.size());
        size_t nOld = data.size();
        data.resize(nOld + nStep);
        EnsureRead(data.data() + nOld, static_cast<UINT>(nStep));
    }
    if (!bWide) {
        str = CString(std::move(data));
        return *this;
    }
    std::u16string wide(nBytes / 2, u'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(static_cast<BYTE>(data[2 * i]) | (static_cast<BYTE>(data[2 * i + 1]) << 8));
    str = CString(CCodePage::FromUtf16(wide));
    return *this;
}

void CArchive::WriteString(LPCTSTR lpsz)
{
    if (lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

bool CArchive::ReadString(CString& rString)
{
    // An empty line gives an empty string and true, and so does a last line without "\n" give its
    // text and true. Only a stream with no byte left returns false.
    std::string line;
    char ch = 0;
    bool bAny = false;
    while (Read(&ch, 1) == 1) {
        bAny = true;
        if (ch == '\n')
            break;
        line += ch;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(std::move(line));
    return bAny;
}

// ---- objects and classes

DWORD CArchive::NextMapIndex()
{
    // Storing and loading both draw from this counter. While loading, each call is paired with one
    // push_back, so the returned index equals the new entry's position.
    if (m_nMapCount >= kMaxMapCount)
        ThrowArchive(CArchiveException::badIndex);
    return m_nMapCount++;
}

void CArchive::WriteTag(DWORD nIndex, bool bClass)
{
    // Class 5 is written as 0x8005 and object 5 as 0x0005. Index 0x7FFF must use the long form: as
    // a short class tag it would be 0xFFFF, the new-class tag.
    if (nIndex < kBigObjectTag) {
        *this << static_cast<WORD>(bClass ? (kClassTag | nIndex) : nIndex);
        return;
    }
    *this << kBigObjectTag << (bClass ? (kBigClassTag | nIndex) : nIndex);
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckUsable(false);
    if (!pClassRef || !pClassRef->IsSerializable())
        ThrowArchive(CArchiveException::notSerializable);
    if (const DWORD* pIndex = m_storeMap.Find(pClassRef)) {
        WriteTag(*pIndex, true);
        return;
    }
    size_t nLength = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(pClassRef->m_wSchema) << static_cast<WORD>(nLength);
    Write(pClassRef->m_lpszClassName, static_cast<UINT>(nLength));
    // The index is taken after the class description and before the object's own, the order in
    // which loading adds its entries.
    m_storeMap.Add(pClassRef, NextMapIndex());
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckUsable(false);
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    if (const DWORD* pIndex = m_storeMap.Find(pOb)) {
        WriteTag(*pIndex, false);
        return;
    }
    // The class claims its index first. The first object of a new class gives class 1 and object
    // 2; a second object of that class writes tag 0x8001 and becomes 3.
    WriteClass(pOb->GetRuntimeClass());
    m_storeMap.Add(pOb, NextMapIndex());  // before Serialize, so that the object can refer to itself
    const_cast<CObject*>(pOb)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckUsable(true);
    WORD wTag;
    DWORD obTag;
    *this >> wTag;
    // Both tag widths are brought to the 32-bit form, with the class flag in bit 31: 0x8005
    // becomes 0x80000005.
    if (wTag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);

    if (!(obTag & kBigClassTag)) {  // an object reference, not a class
        if (!pObTag)
            ThrowArchive(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    const CRuntimeClass* pClassRef = nullptr;
    UINT nSchema = 0;
    // Tests wTag, not obTag: the new-class tag 0xFFFF expands to 0x80007FFF, the same value as a
    // long reference to class index 0x7FFF.
    if (wTag == kNewClassTag) {
        WORD wSchema, wLength;
        *this >> wSchema >> wLength;
        std::string name(wLength, '\0');
        EnsureRead(name.data(), wLength);
        pClassRef = CRuntimeClass::FromName(name.c_str());
        // FromName sees the name only up to its first zero byte, so the length comparison rejects
        // names with an embedded one.
        if (!pClassRef || name.size() != std::strlen(name.c_str()))
            ThrowArchive(CArchiveException::badClass);
        nSchema = wSchema;
        if (nSchema != pClassRef->GetSchemaNumber()) {
            // A versionable class reads its older schemas; a newer one or a fixed class's other one is refused.
            if (!pClassRef->IsVersionable() || nSchema > pClassRef->GetSchemaNumber())
                ThrowArchive(CArchiveException::badSchema);
            m_schemaMap[pClassRef] = nSchema;
        } else {
            m_schemaMap.erase(pClassRef);
        }
        NextMapIndex();
        m_loadArray.push_back({pClassRef, nullptr});
    } else {
        DWORD nClassIndex = obTag & ~kBigClassTag;
        // Index 0, an index not yet assigned and an index that belongs to an object are all
        // refused.
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].pClass)
            ThrowArchive(CArchiveException::badIndex);
        pClassRef = m_loadArray[nClassIndex].pClass;
        auto it = m_schemaMap.find(pClassRef);
        nSchema = it != m_schemaMap.end() ? it->second : pClassRef->GetSchemaNumber();
    }

    if (pClassRequested && !pClassRef->IsDerivedFrom(pClassRequested))
        ThrowArchive(CArchiveException::badClass);
    // Without pSchema the schema is left for GetObjectSchema to pick up.
    if (pSchema)
        *pSchema = nSchema;
    else
        m_nObjectSchema = nSchema;
    if (pObTag)
        *pObTag = obTag;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* pClassRef = ReadClass(pClassRequested, &nSchema, &obTag);

    if (!pClassRef) {
        // Only the null entry and object entries may be referred to; a class entry is not an object.
        if (obTag >= m_loadArray.size() || (obTag != 0 && !m_loadArray[obTag].pObject))
            ThrowArchive(CArchiveException::badIndex);
        CObject* pOb = m_loadArray[obTag].pObject;
        if (pOb && pClassRequested && !pOb->IsKindOf(pClassRequested))
            ThrowArchive(CArchiveException::badClass);
        return pOb;
    }

    CObject* pOb = pClassRef->CreateObject();
    if (!pOb)
        ThrowArchive(CArchiveException::badClass);
    // Kept as an index because nested objects loaded by Serialize append entries and may
    // reallocate the array.
    size_t nEntry = m_loadArray.size();
    try {
        NextMapIndex();
        m_loadArray.push_back({nullptr, pOb});  // before Serialize, so that the object can be referred to
        // Nested ReadObject calls overwrite this member. If the outer object has schema 2 unread
        // and loads a member of schema 1, it still finds 2 afterwards.
        UINT nSchemaSave = m_nObjectSchema;
        m_nObjectSchema = nSchema;
        pOb->Serialize(*this);
        m_nObjectSchema = nSchemaSave;
    } catch (...) {
        m_bFailed = true;
        // The entry is absent if the failure came before push_back completed; otherwise it must
        // not keep a pointer to the object deleted next.
        if (nEntry < m_loadArray.size())
            m_loadArray[nEntry].pObject = nullptr;
        delete pOb;  // a half-read object never reaches the caller
        throw;
    }
    return pOb;
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    // A second call within the same Serialize gets -1, so callers need to keep the first result.
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    // With no requested class, an object of whatever serializable class the stream names is
    // accepted; the caller has to check the type.
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

bool ArchiveSafely(CArchive& ar, const std::function<void(CArchive&)>& fn, CString* pstrError)
{
    CString strError;
    try {
        fn(ar);
        // Inside the try, so an error while writing out the last buffered bytes also yields false.
        ar.Close();
        return true;
    } catch (const CException& e) {
        strError = e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        strError = "Out of memory.";
    } catch (const std::exception& e) {
        strError = e.what();
    }
    // Detaching here makes the archive's destructor return at once instead of trying to flush
    // again.
    ar.Abort();
    if (pstrError)
        *pstrError = strError;
    return false;
}
