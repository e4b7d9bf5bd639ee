#include "common/VLBlowfish.h"

#include "platform/mfc/FileException.h"
#include "platform/tests/PETestTools.h"

#include <cstring>

using namespace petest;
namespace fs = std::filesystem;

namespace {

std::vector<BYTE> Hex(const char* psz)
{
    std::vector<BYTE> bytes;
    for (; psz[0] && psz[1]; psz += 2)
        bytes.push_back(static_cast<BYTE>(std::stoul(std::string(psz, 2), nullptr, 16)));
    return bytes;
}

DWORD BigEndian(const BYTE* p)
{
    return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | p[3];
}

// Each 4-byte half reversed: the published vectors' byte order turned into the file's.
std::vector<BYTE> SwapHalves(std::vector<BYTE> b)
{
    for (size_t i = 0; i + 4 <= b.size(); i += 4)
        std::reverse(b.begin() + static_cast<long>(i), b.begin() + static_cast<long>(i) + 4);
    return b;
}

std::vector<BYTE> Bytes(const std::string& str)
{
    return {str.begin(), str.end()};
}

struct CVector {
    const char* pszKey;  // hex, or a text when pszKeyText is set
    const char* pszKeyText;
    const char* pszPlain;
    const char* pszCipher;
};

// Published test vectors (halves big-endian there).
const CVector kVectors[] = {
    {"0000000000000000", nullptr, "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", nullptr, "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", nullptr, "1000000000000001", "7D856F9A613063F2"},
    {"1111111111111111", nullptr, "1111111111111111", "2466DD878B963C9D"},
    {"0123456789ABCDEF", nullptr, "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", nullptr, "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {nullptr, "abcdefghijklmnopqrstuvwxyz", "424C4F5746495348", "324ED0FEF413A203"},  // "BLOWFISH"
};

CVLBlowfish Keyed(const CVector& v)
{
    CVLBlowfish bf;
    std::vector<BYTE> key = v.pszKeyText ? Bytes(v.pszKeyText) : Hex(v.pszKey);
    EXPECT_TRUE(bf.InitKey(key.data(), static_cast<int>(key.size())));
    return bf;
}

}  // namespace

TEST(VLBlowfishTest, BlocksMatchThePublishedVectors)
{
    for (const CVector& v : kVectors) {
        SCOPED_TRACE(v.pszCipher);
        CVLBlowfish bf = Keyed(v);
        std::vector<BYTE> plain = Hex(v.pszPlain), cipher = Hex(v.pszCipher);
        DWORD l = BigEndian(plain.data()), r = BigEndian(plain.data() + 4);
        bf.EncryptBlock(l, r);
        EXPECT_EQ(l, BigEndian(cipher.data()));
        EXPECT_EQ(r, BigEndian(cipher.data() + 4));
        bf.DecryptBlock(l, r);
        EXPECT_EQ(l, BigEndian(plain.data()));
        EXPECT_EQ(r, BigEndian(plain.data() + 4));
    }
}

TEST(VLBlowfishTest, BuffersReadTheHalvesLeastSignificantByteFirst)
{
    for (const CVector& v : kVectors) {
        SCOPED_TRACE(v.pszCipher);
        CVLBlowfish bf = Keyed(v);
        std::vector<BYTE> plain = SwapHalves(Hex(v.pszPlain)), out(8);
        EXPECT_EQ(bf.Encrypt(plain.data(), out.data(), 8, FALSE), 8);
        EXPECT_EQ(out, SwapHalves(Hex(v.pszCipher)));

        std::vector<BYTE> bigEndian = Hex(v.pszPlain);
        if (bigEndian != plain) {
            bf.Encrypt(bigEndian.data(), out.data(), 8, FALSE);
            EXPECT_NE(out, Hex(v.pszCipher));  // the published byte order is not ours
        }
    }
}

TEST(VLBlowfishTest, PaddedLengths)
{
    struct {
        int nLength;
        BOOL bPad;
        int nPadded;
    } const rows[] = {
        {0, TRUE, 8}, {0, FALSE, 0}, {8, TRUE, 16}, {8, FALSE, 8}, {13, TRUE, 16}, {13, FALSE, 16}, {15, TRUE, 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nLength);
        EXPECT_EQ(CVLBlowfish::GetPaddedLength(row.nLength, row.bPad), row.nPadded);
    }
}

TEST(VLBlowfishTest, EightBytesWithPaddingRoundTripThroughSixteen)
{
    std::vector<BYTE> buffer = Bytes("12345678");
    buffer.resize(16);
    CVLBlowfish bf;
    ASSERT_EQ(bf.EncryptBuffer(buffer.data(), 8, "key"), 16);
    EXPECT_NE(std::string(buffer.begin(), buffer.begin() + 8), "12345678");
    bf.DecryptBuffer(buffer.data(), 16, "key");
    EXPECT_EQ(CVLBlowfish::GetPadCount(buffer.data(), 16), 8);
    EXPECT_EQ(CVLBlowfish::GetUnpaddedLength(buffer.data(), 16), 8);
    EXPECT_TRUE(CVLBlowfish::StripPadding(buffer.data(), 16));
    EXPECT_EQ(buffer, (std::vector<BYTE>{'1', '2', '3', '4', '5', '6', '7', '8', 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(VLBlowfishTest, PadCounts)
{
    struct {
        std::vector<BYTE> bytes;
        int nCount;
    } const rows[] = {
        {{1, 2, 3, 4, 5, 3, 3, 3}, 3}, {{8, 8, 8, 8, 8, 8, 8, 8}, 8},
        {{1, 2, 3, 4, 5, 6, 7, 1}, 1}, {{1, 2, 3, 4, 5, 6, 4, 3}, 0},  // a covered byte differs
        {{0, 0, 0, 0, 0, 0, 0, 9}, 0},  // more than a block
        {{1, 1, 1, 1, 1, 1, 1, 0}, 0}, {{3, 3, 3}, 0},  // shorter than a block
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nCount);
        EXPECT_EQ(CVLBlowfish::GetPadCount(row.bytes.data(), static_cast<int>(row.bytes.size())), row.nCount);
    }
    EXPECT_EQ(CVLBlowfish::GetPadCount(nullptr, 16), 0);
}

TEST(VLBlowfishTest, AnEmptyKeyDoesNothing)
{
    std::vector<BYTE> buffer = Bytes("plain text......");
    std::vector<BYTE> before = buffer;
    CVLBlowfish bf;
    EXPECT_FALSE(bf.InitKey(buffer.data(), 0));
    EXPECT_EQ(bf.EncryptBuffer(buffer.data(), 8, ""), 0);
    bf.DecryptBuffer(buffer.data(), 16, nullptr);
    EXPECT_EQ(buffer, before);

    CTempTree temp;
    WriteBytes(temp.PathString("in"), before);
    EXPECT_EQ(bf.EncryptFile(temp.PathString("in").c_str(), temp.PathString("out").c_str(), ""), BF_NO_KEY);
    EXPECT_EQ(bf.DecryptFile(temp.PathString("in").c_str(), temp.PathString("out").c_str(), ""), BF_NO_KEY);
    EXPECT_FALSE(fs::exists(temp.PathString("out")));
}

TEST(VLBlowfishTest, HeaderFields)
{
    std::vector<BYTE> header = Bytes("VLBlowfish");
    header.insert(header.end(), {100, 0, 0, 0});
    EXPECT_TRUE(CVLBlowfish::HasHeader(header.data(), 14));
    EXPECT_EQ(CVLBlowfish::GetHeaderLength(header.data(), 14), 100u);
    EXPECT_FALSE(CVLBlowfish::HasHeader(header.data(), 13));
    EXPECT_EQ(CVLBlowfish::GetHeaderLength(header.data(), 13), 0u);
    header[0] = 'v';
    EXPECT_FALSE(CVLBlowfish::HasHeader(header.data(), 14));
}

class VLBlowfishFileTest : public ::testing::Test {
protected:
    static constexpr const char* kKey = "an engine key of ours";

    std::string Path(const char* pszName) const { return m_temp.PathString(pszName); }

    // A headered file: signature, the stored length, then the plain bytes enciphered in blocks.
    std::vector<BYTE> Headered(DWORD nStored, const std::vector<BYTE>& plain)
    {
        std::vector<BYTE> file = Bytes("VLBlowfish");
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<BYTE>(nStored >> (8 * i)));
        int nLength = static_cast<int>(plain.size());
        std::vector<BYTE> cipher(static_cast<size_t>(CVLBlowfish::GetPaddedLength(nLength, FALSE)));
        CVLBlowfish bf;
        std::vector<BYTE> key = Bytes(kKey);
        EXPECT_TRUE(bf.InitKey(key.data(), static_cast<int>(key.size())));
        bf.Encrypt(plain.data(), cipher.data(), nLength, FALSE);
        file.insert(file.end(), cipher.begin(), cipher.begin() + nLength);  // a partial block stays partial
        return file;
    }

    CTempTree m_temp;
    CVLBlowfish m_bf;
};

TEST_F(VLBlowfishFileTest, ThirteenBytesBecomeSixteenWithThreePaddingBytes)
{
    std::vector<BYTE> plain = Bytes("thirteen byte");
    WriteBytes(Path("plain"), plain);
    ASSERT_EQ(m_bf.EncryptFile(Path("plain").c_str(), Path("cipher").c_str(), kKey), BF_OK);
    std::vector<BYTE> cipher = ReadBytes(Path("cipher"));
    ASSERT_EQ(cipher.size(), 16u);
    m_bf.DecryptBuffer(cipher.data(), 16, kKey);
    EXPECT_EQ(std::vector<BYTE>(cipher.end() - 3, cipher.end()), (std::vector<BYTE>{3, 3, 3}));

    ASSERT_EQ(m_bf.DecryptFile(Path("cipher").c_str(), Path("back").c_str(), kKey), BF_OK);
    EXPECT_EQ(ReadBytes(Path("back")), plain);
}

TEST_F(VLBlowfishFileTest, FilesOfManyChunksRoundTrip)
{
    for (size_t nSize : {size_t(0), size_t(8), size_t(32768), size_t(65536), size_t(100001)}) {
        SCOPED_TRACE(nSize);
        std::vector<BYTE> plain(nSize);
        for (size_t i = 0; i < nSize; ++i)
            plain[i] = static_cast<BYTE>(i * 31 + (i >> 8));
        WriteBytes(Path("plain"), plain);
        ASSERT_EQ(m_bf.EncryptFile(Path("plain").c_str(), Path("cipher").c_str(), kKey), BF_OK);
        EXPECT_EQ(fs::file_size(Path("cipher")), nSize == 0 ? 0 : (nSize / 8 + 1) * 8);
        ASSERT_EQ(m_bf.DecryptFile(Path("cipher").c_str(), Path("back").c_str(), kKey), BF_OK);
        EXPECT_EQ(ReadBytes(Path("back")), plain);
    }
}

TEST_F(VLBlowfishFileTest, APublishedVectorDeciphersFromAHeaderedFile)
{
    // "BLOWFISH" under the key "abcdefghijklmnopqrstuvwxyz" is 324ED0FE F413A203 with big-endian
    // halves; in the file's order the plain bytes read "WOLB" "HSIF".
    std::vector<BYTE> file = Bytes("VLBlowfish");
    file.insert(file.end(), {8, 0, 0, 0, 0xFE, 0xD0, 0x4E, 0x32, 0x03, 0xA2, 0x13, 0xF4});
    WriteBytes(Path("golden"), file);
    ASSERT_EQ(m_bf.DecryptFile(Path("golden").c_str(), Path("plain").c_str(), "abcdefghijklmnopqrstuvwxyz"), BF_OK);
    EXPECT_EQ(ReadBytes(Path("plain")), Bytes("WOLBHSIF"));
}

TEST_F(VLBlowfishFileTest, AHeaderIsCutToItsLengthOrRefused)
{
    std::vector<BYTE> plain(120);
    for (size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<BYTE>('a' + i % 26);
    struct {
        const char* pszCase;
        DWORD nStored;
        size_t nData;
        int nResult;
    } const rows[] = {
        {"104 bytes for 100", 100, 104, BF_OK},
        {"exactly the length", 96, 96, BF_OK},
        {"120 bytes for 100", 100, 120, BF_LENGTH_MISMATCH},
        {"fewer bytes than stored", 100, 96, BF_LENGTH_MISMATCH},
        {"not whole blocks", 100, 103, BF_LENGTH_MISMATCH},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        fs::remove(Path("out"));
        WriteBytes(
            Path("in"),
            Headered(row.nStored, std::vector<BYTE>(plain.begin(), plain.begin() + static_cast<long>(row.nData))));
        EXPECT_EQ(m_bf.DecryptFile(Path("in").c_str(), Path("out").c_str(), kKey), row.nResult);
        if (row.nResult == BF_OK)
            EXPECT_EQ(ReadBytes(Path("out")), std::vector<BYTE>(plain.begin(), plain.begin() + row.nStored));
        else
            EXPECT_FALSE(fs::exists(Path("out")));  // no partial file
    }
}

TEST_F(VLBlowfishFileTest, BadPaddingIsAnErrorAndLeavesNoFile)
{
    CVLBlowfish bf;
    std::vector<BYTE> key = Bytes(kKey);
    ASSERT_TRUE(bf.InitKey(key.data(), static_cast<int>(key.size())));
    std::vector<BYTE> nine = {1, 2, 3, 4, 5, 6, 7, 9}, cipher(8);
    bf.Encrypt(nine.data(), cipher.data(), 8, FALSE);
    struct {
        const char* pszCase;
        std::vector<BYTE> bytes;
        const char* pszKey;
    } const rows[] = {
        {"last deciphered byte 9", cipher, kKey},
        {"shorter than a block", {1, 2, 3}, kKey},
        {"not whole blocks", std::vector<BYTE>(12, 7), kKey},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        WriteBytes(Path("in"), row.bytes);
        EXPECT_EQ(m_bf.DecryptFile(Path("in").c_str(), Path("out").c_str(), row.pszKey), BF_BAD_PADDING);
        EXPECT_FALSE(fs::exists(Path("out")));
    }

    WriteBytes(Path("plain"), Bytes("a message of some length, enciphered with one key"));
    ASSERT_EQ(m_bf.EncryptFile(Path("plain").c_str(), Path("cipher").c_str(), kKey), BF_OK);
    EXPECT_EQ(m_bf.DecryptFile(Path("cipher").c_str(), Path("out").c_str(), "another key"), BF_BAD_PADDING);
    EXPECT_FALSE(fs::exists(Path("out")));
}

TEST_F(VLBlowfishFileTest, ALastByteOfZeroCutsNothing)
{
    CVLBlowfish bf;
    std::vector<BYTE> key = Bytes(kKey);
    ASSERT_TRUE(bf.InitKey(key.data(), static_cast<int>(key.size())));
    std::vector<BYTE> plain = {'u', 'n', 'p', 'a', 'd', 'd', 'e', 0}, cipher(8);
    bf.Encrypt(plain.data(), cipher.data(), 8, FALSE);
    WriteBytes(Path("in"), cipher);
    ASSERT_EQ(m_bf.DecryptFile(Path("in").c_str(), Path("out").c_str(), kKey), BF_OK);
    EXPECT_EQ(ReadBytes(Path("out")), plain);
}

TEST_F(VLBlowfishFileTest, FileErrorsMapToTheirCodesAndKeepAnOldTarget)
{
    WriteBytes(Path("old"), Bytes("old contents"));
    EXPECT_EQ(m_bf.DecryptFile(Path("missing").c_str(), Path("old").c_str(), kKey), BF_FILE_NOT_FOUND);
    EXPECT_EQ(m_bf.EncryptFile(Path("missing").c_str(), Path("old").c_str(), kKey), BF_FILE_NOT_FOUND);
    WriteBytes(Path("bad"), {1, 2, 3});
    EXPECT_EQ(m_bf.DecryptFile(Path("bad").c_str(), Path("old").c_str(), kKey), BF_BAD_PADDING);
    EXPECT_EQ(ReadBytes(Path("old")), Bytes("old contents"));
    EXPECT_EQ(m_bf.EncryptFile(Path("bad").c_str(), Path("no/folder/out").c_str(), kKey), BF_FILE_NOT_FOUND);
    EXPECT_EQ(CVLBlowfish::MapFileError(CFileException::badPath), BF_BAD_PATH);
    EXPECT_EQ(CVLBlowfish::MapFileError(CFileException::accessDenied), BF_ACCESS_DENIED);
    EXPECT_EQ(CVLBlowfish::MapFileError(CFileException::sharingViolation), BF_SHARING_VIOLATION);
    EXPECT_EQ(CVLBlowfish::MapFileError(CFileException::diskFull), BF_FILE_ERROR);
}
