#include "tools/setup-inspect/DataDecoder.h"

#include "tools/setup-inspect/tests/SetupAssembler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace setuptest;

namespace {

ReadItemFn ReaderOf(const Bytes& bytes)
{
    return [&bytes](ULONGLONG nOffset, BYTE* p, size_t n) {
        if (nOffset > bytes.size() || n > bytes.size() - nOffset)
            return false;
        std::memcpy(p, bytes.data() + nOffset, n);
        return true;
    };
}

Bytes Sample(size_t nSize)
{
    std::mt19937 random(7);
    Bytes bytes(nSize);
    for (size_t i = 0; i < nSize; ++i)
        bytes[i] = static_cast<BYTE>(i % 251 < 120 ? 'a' + i % 7 : random());
    return bytes;
}

struct SMethodRow {
    const char* pszName;
    CDataDecoder::EMethod method;
    Bytes (*pfnEncode)(const Bytes&);
};

Bytes Same(const Bytes& bytes)
{
    return bytes;
}

const SMethodRow kMethods[] = {
    {"stored", CDataDecoder::METHOD_STORED, Same},
    {"implode", CDataDecoder::METHOD_IMPLODE, Implode},
    {"lzma", CDataDecoder::METHOD_LZMA, Lzma},
};

}  // namespace

TEST(DataDecoderTest, EachMethodGivesTheSizeCrcAndBytes)
{
    for (const SMethodRow& row : kMethods) {
        for (size_t nSize : {size_t{1}, size_t{4096}, size_t{300000}}) {
            SCOPED_TRACE(std::string(row.pszName) + " " + std::to_string(nSize));
            const Bytes plain = Sample(nSize);
            const Bytes item = row.pfnEncode(plain);
            SDecoded decoded;
            CString strError;
            Bytes kept;
            ASSERT_TRUE(CDataDecoder::Decode(ReaderOf(item), item.size(), row.method, decoded, strError, &kept))
                << strError.GetString();
            EXPECT_EQ(decoded.nSize, nSize);
            EXPECT_EQ(decoded.dwCrc, Crc(plain));
            EXPECT_EQ(kept, plain);
        }
    }
}

TEST(DataDecoderTest, AnEmptyItemIsAnEmptyFileWithCrcZero)
{
    for (const SMethodRow& row : kMethods) {
        SCOPED_TRACE(row.pszName);
        SDecoded decoded{99, 99};
        CString strError;
        ASSERT_TRUE(CDataDecoder::Decode(ReaderOf({}), 0, row.method, decoded, strError));
        EXPECT_EQ(decoded.nSize, 0u);
        EXPECT_EQ(decoded.dwCrc, 0u);
    }
}

TEST(DataDecoderTest, ACutOrExtendedStreamIsAnError)
{
    const Bytes plain = Sample(20000);
    struct {
        const char* pszName;
        CDataDecoder::EMethod method;
        Bytes item;
        const char* pszError;
    } const rows[] = {
        {"implode cut", CDataDecoder::METHOD_IMPLODE, Implode(plain), "CMP_ABORT"},
        {"lzma cut", CDataDecoder::METHOD_LZMA, Lzma(plain), "cut short"},
        {"implode bad header", CDataDecoder::METHOD_IMPLODE, ToBytes("\x07\x06rest of it"), "CMP_INVALID_MODE"},
        {"lzma no header", CDataDecoder::METHOD_LZMA, ToBytes("not an lzma stream at all"), "LZMA"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        Bytes item = row.item;
        if (item.size() > 100)
            item.resize(item.size() / 2);
        SDecoded decoded;
        CString strError;
        EXPECT_FALSE(CDataDecoder::Decode(ReaderOf(item), item.size(), row.method, decoded, strError));
        EXPECT_NE(strError.Find(row.pszError), -1) << strError.GetString();
    }
    Bytes item = Lzma(plain);
    item.push_back(0);
    SDecoded decoded;
    CString strError;
    EXPECT_FALSE(CDataDecoder::Decode(ReaderOf(item), item.size(), CDataDecoder::METHOD_LZMA, decoded, strError));
    EXPECT_NE(strError.Find("1 bytes follow the end"), -1) << strError.GetString();
}

TEST(DataDecoderTest, AFailingReadIsAnError)
{
    const Bytes item = Implode(Sample(5000));
    for (const SMethodRow& row : kMethods) {
        SCOPED_TRACE(row.pszName);
        SDecoded decoded;
        CString strError;
        auto fail = [](ULONGLONG, BYTE*, size_t) { return false; };
        EXPECT_FALSE(CDataDecoder::Decode(fail, item.size(), row.method, decoded, strError));
        EXPECT_EQ(strError, "it cannot be read");
    }
}
