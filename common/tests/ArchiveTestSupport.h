#pragma once
// Binary-form helpers for the record tests: store into and load from memory, and an expected-bytes builder
// that writes the archive layout by hand (independent of CArchive), for golden byte tests.

#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <cstdint>
#include <string>
#include <vector>

template <typename TRecord>
std::vector<BYTE> StoreBytes(TRecord& record)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
        ar.Close();
    }
    const BYTE* p = file.GetBuffer();
    return std::vector<BYTE>(p, p + file.GetLength());
}

template <typename TRecord>
bool LoadBytes(TRecord& record, std::vector<BYTE> bytes)
{
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    return SerializeSafely(record, ar);
}

// Copies a record through its binary form, as undo snapshots and clipboard copies do.
template <typename TRecord>
bool BinaryCopy(TRecord& source, TRecord& target)
{
    return LoadBytes(target, StoreBytes(source));
}

class CExpectedBytes {
public:
    CExpectedBytes& U8(unsigned n)
    {
        m_bytes.push_back(static_cast<BYTE>(n));
        return *this;
    }
    CExpectedBytes& U16(unsigned n) { return U8(n & 0xFF).U8((n >> 8) & 0xFF); }
    CExpectedBytes& U32(std::uint32_t n) { return U16(n & 0xFFFF).U16(n >> 16); }
    CExpectedBytes& U64(std::uint64_t n)
    {
        return U32(static_cast<std::uint32_t>(n)).U32(static_cast<std::uint32_t>(n >> 32));
    }
    CExpectedBytes& Zeros(int n)
    {
        m_bytes.insert(m_bytes.end(), static_cast<size_t>(n), 0);
        return *this;
    }
    // The length as one byte below 255, else 0xFF and a 16-bit length below 0xFFFE, else 0xFF 0xFFFF and
    // a 32-bit length; then the bytes.
    CExpectedBytes& Str(const std::string& s)
    {
        const size_t n = s.size();
        if (n < 0xFF)
            U8(static_cast<unsigned>(n));
        else if (n < 0xFFFE)
            U8(0xFF).U16(static_cast<unsigned>(n));
        else
            U8(0xFF).U16(0xFFFF).U32(static_cast<std::uint32_t>(n));
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        return *this;
    }
    CExpectedBytes& Time(std::int64_t t) { return U32(0x8000000Au).U64(static_cast<std::uint64_t>(t)); }
    // A class seen the first time: 0xFFFF, the schema, the name.
    CExpectedBytes& NewClass(unsigned nSchema, const std::string& strName)
    {
        U16(0xFFFF).U16(nSchema).U16(static_cast<unsigned>(strName.size()));
        m_bytes.insert(m_bytes.end(), strName.begin(), strName.end());
        return *this;
    }
    CExpectedBytes& KnownClass(unsigned nIndex) { return U16(0x8000 | nIndex); }
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};
