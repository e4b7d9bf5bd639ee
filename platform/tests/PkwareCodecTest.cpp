/*
 * Checks the PKWARE implode and explode codec and its CRC-32 against known values, a bitwise
 * reference, round trips and the node-pkware tools. The codec pulls input and pushes output
 * through ReadFn and WriteFn, which share an SStreams passed as the user parameter. Cases supplies
 * inputs from fixed seeds, so a failure can be repeated, and the Implode and Explode wrappers
 * carry them through the codec. The cross-check fixture writes streams to files for the outside
 * programs and is skipped where those are not installed.
 */
#include "platform/codec/PkwareCrc32.h"
#include "platform/codec/PkwareExplode.h"
#include "platform/codec/PkwareImplode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

struct SStreams {
    std::string in;
    size_t nPos = 0;
    size_t nMaxRead = 0;  // 0: as much as asked
    std::string out;
};

unsigned ReadFn(char* pBuf, unsigned* pSize, void* pParam)
{
    auto* s = static_cast<SStreams*>(pParam);
    // At the end of the input this comes to 0, and returning 0 is how the codec learns that no
    // more data follows.
    size_t n = std::min<size_t>(*pSize, s->in.size() - s->nPos);
    if (s->nMaxRead)
        n = std::min(n, s->nMaxRead);
    std::memcpy(pBuf, s->in.data() + s->nPos, n);
    s->nPos += n;
    return static_cast<unsigned>(n);
}

void WriteFn(char* pBuf, unsigned* pSize, void* pParam)
{
    static_cast<SStreams*>(pParam)->out.append(pBuf, *pSize);
}

std::string Implode(const std::string& data, unsigned nMode, unsigned nDict, size_t nMaxRead = 0)
{
    SStreams s{data, 0, nMaxRead, {}};
    EXPECT_EQ(PkwareImplode(ReadFn, WriteFn, &s, nMode, nDict), CMP_NO_ERROR);
    return s.out;
}

unsigned Explode(const std::string& data, std::string& out)
{
    SStreams s{data, 0, 0, {}};
    unsigned n = PkwareExplode(ReadFn, WriteFn, &s);
    // The output is handed over on failure too and replaces what out held before.
    out = s.out;
    return n;
}

std::string RandomBytes(size_t n, unsigned seed)
{
    // The standard fixes the sequence mt19937 gives for a seed, so the bytes are the same on every
    // platform.
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(gen());
    return s;
}

std::string Text(size_t n)
{
    static const char* kWords[] = {"setup ", "file ", "install ", "folder ", "%AppFolder%\\", "the ", "\r\n"};
    // The seed is fixed, so a shorter text is a prefix of a longer one. The few repeated words
    // give the compressor many matches.
    std::mt19937 gen(7);
    std::string s;
    while (s.size() < n)
        s += kWords[gen() % 7];
    s.resize(n);
    return s;
}

struct SCase {
    const char* pszName;
    std::string data;
};

std::vector<SCase> Cases()
{
    std::string mixed = Text(300000) + RandomBytes(100000, 3) + std::string(200000, '\0') + Text(50000);
    std::string runs;
    // Runs grow from 0 to 699 characters and start over, so they include runs longer than a single
    // match can cover.
    for (int i = 0; i < 5000; ++i)
        runs += std::string(static_cast<size_t>(i % 700), static_cast<char>('a' + i % 26));
    return {{"empty", ""},
            {"one byte", "x"},
            {"two bytes", "ab"},
            {"text", Text(100000)},
            {"random", RandomBytes(70000, 1)},
            {"zeros", std::string(1 << 20, '\0')},
            {"mixed", mixed},
            {"long runs", runs},
            {"all bytes", RandomBytes(256, 9) + std::string("\xFF\xFE\x00\x01", 4)}};
}

}  // namespace

TEST(PkwareCodecTest, Crc32MatchesTheStandardCheckValues)
{
    EXPECT_EQ(CPkwareCrc32::Of("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(CPkwareCrc32::Of("", 0), 0u);
    std::string big = RandomBytes(100003, 5);
    DWORD dwRunning = 0xFFFFFFFFu;
    // Update neither sets the starting value nor inverts the result, so the caller does both.
    // 100003 is no multiple of 777: the last piece has 547 bytes.
    for (size_t i = 0; i < big.size(); i += 777)
        dwRunning = CPkwareCrc32::Update(big.data() + i, std::min<size_t>(777, big.size() - i), dwRunning);
    EXPECT_EQ(~dwRunning, CPkwareCrc32::Of(big.data(), big.size()));
}

// Long runs take the carry-less multiplication where the processor has it; every length and alignment
// must give what the bitwise definition gives.
TEST(PkwareCodecTest, Crc32OfEveryLengthAndAlignmentMatchesTheBitwiseDefinition)
{
    // The largest offset and length need 15 + 4096 bytes, within the 4160 made here.
    const std::string data = RandomBytes(4096 + 64, 9);
    auto bitwise = [](const char* p, size_t n) {
        DWORD c = 0xFFFFFFFFu;
        for (size_t i = 0; i < n; ++i) {
            c ^= static_cast<BYTE>(p[i]);
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        return ~c;
    };
    for (size_t nOffset = 0; nOffset < 16; ++nOffset) {
        // The lengths sit on and next to multiples of 16 and 64, where code working in blocks
        // passes to its handling of the rest.
        for (size_t nLength : {0, 1, 15, 16, 63, 64, 65, 79, 80, 127, 128, 129, 200, 255, 256, 1000, 4096}) {
            SCOPED_TRACE("offset " + std::to_string(nOffset) + " length " + std::to_string(nLength));
            EXPECT_EQ(CPkwareCrc32::Of(data.data() + nOffset, nLength), bitwise(data.data() + nOffset, nLength));
        }
    }
}

TEST(PkwareCodecTest, ImplodeRoundTripsInEveryModeAndDictionary)
{
    for (const auto& c : Cases()) {
        for (unsigned nMode : {CMP_BINARY, CMP_ASCII}) {
            for (unsigned nDict : {1024u, 2048u, 4096u}) {
                SCOPED_TRACE(std::string(c.pszName) + " mode " + std::to_string(nMode) + " dict " +
                             std::to_string(nDict));
                // Reads are held to 1000 bytes, so the compressor must cope with getting less than
                // it asked for.
                std::string packed = Implode(c.data, nMode, nDict, 1000);
                // A stream starts with two header bytes, mode and dictionary size, even for empty
                // input; the check also guards packed[0].
                ASSERT_GE(packed.size(), 2u);
                EXPECT_EQ(static_cast<unsigned>(packed[0]), nMode);
                std::string unpacked;
                ASSERT_EQ(Explode(packed, unpacked), CMP_NO_ERROR);
                // EXPECT_TRUE on the comparison keeps a failure from printing up to a megabyte of
                // binary data, as EXPECT_EQ would.
                EXPECT_TRUE(unpacked == c.data);
            }
        }
    }
}

TEST(PkwareCodecTest, ImplodeFindsMatches)
{
    // 2025 matches of the longest length, 24 bits each: the format's best for 1 MB of zeros.
    EXPECT_LT(Implode(std::string(1 << 20, '\0'), CMP_BINARY, 4096).size(), 6100u);
    EXPECT_LT(Implode(Text(100000), CMP_BINARY, 4096).size(), 25000u);
    // Random data grows by the literal flag bits only.
    EXPECT_LT(Implode(RandomBytes(80000, 2), CMP_BINARY, 4096).size(), 80000u * 9 / 8 + 16);
}

TEST(PkwareCodecTest, BadArgumentsAndBadStreamsGiveTheLibraryCodes)
{
    SStreams s{"abc", 0, 0, {}};
    EXPECT_EQ(PkwareImplode(ReadFn, WriteFn, &s, 2, 4096), CMP_INVALID_MODE);
    EXPECT_EQ(PkwareImplode(ReadFn, WriteFn, &s, CMP_BINARY, 8192), CMP_INVALID_DICTSIZE);

    std::string packed = Implode(Text(5000), CMP_BINARY, 4096);
    std::string out;
    struct {
        const char* pszName;
        std::string data;
        unsigned nResult;
    } const rows[] = {
        {"empty", "", CMP_BAD_DATA},
        {"bad mode", std::string("\x02\x06", 2) + packed.substr(2), CMP_INVALID_MODE},
        {"bad dictionary", std::string("\x00\x07", 2) + packed.substr(2), CMP_INVALID_DICTSIZE},
        {"truncated", packed.substr(0, packed.size() / 2), CMP_ABORT},
        // A match (flag 1, length code of 3: bits 1 + 011) before any byte was written.
        {"distance before the start", std::string("\x00\x04\x07\x00", 4), CMP_BAD_DATA},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        EXPECT_EQ(Explode(row.data, out), row.nResult);
    }
}

class PkwareNodeCrossCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_strTool = std::string(TESSALY_SOURCE_DATA_DIR) + "/../tools/npm/node_modules/node-pkware/dist/bin/";
        if (!std::filesystem::exists(m_strTool + "explode.js") || std::system("node --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "node-pkware is not installed (scripts/install-deps.sh installs it)";
        // The process id keeps test processes that run at the same time out of each other's files.
        m_dir = std::filesystem::temp_directory_path() / ("pkware-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // gtest calls TearDown even when SetUp skipped, and m_dir is still empty then.
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& data)
    {
        // The temporary stream closes at the end of this statement, so the data is on file before
        // an outside program opens it.
        std::ofstream(path, std::ios::binary) << data;
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string m_strTool;
    std::filesystem::path m_dir;
};

TEST_F(PkwareNodeCrossCheck, OurStreamsDecodeWithTheOutsideExplodeAndBack)
{
    for (const auto& c : Cases()) {
        if (c.data.empty())
            continue;
        for (unsigned nMode : {CMP_BINARY, CMP_ASCII}) {
            SCOPED_TRACE(std::string(c.pszName) + " mode " + std::to_string(nMode));
            WriteFile(m_dir / "in.imp", Implode(c.data, nMode, 4096));
            std::string cmd = "node " + m_strTool + "explode.js " + (m_dir / "in.imp").string() +
                " --output=" + (m_dir / "out.bin").string() + " >/dev/null 2>&1";
            // This must stop the test: the file names are reused, so going on could compare the
            // output of an earlier case.
            ASSERT_EQ(std::system(cmd.c_str()), 0);
            EXPECT_TRUE(ReadFile(m_dir / "out.bin") == c.data);
            if (c.data.size() < 3)
                continue;  // the outside implode writes no literal for inputs this short

            WriteFile(m_dir / "plain.bin", c.data);
            cmd = "node " + m_strTool + "implode.js " + (m_dir / "plain.bin").string() +
                (nMode == CMP_ASCII ? " --ascii" : " --binary") +
                " --large --output=" + (m_dir / "theirs.imp").string() + " >/dev/null 2>&1";
            ASSERT_EQ(std::system(cmd.c_str()), 0);
            std::string ours;
            // Mode and dictionary size are not passed in; Explode reads them from the header the
            // outside tool wrote.
            ASSERT_EQ(Explode(ReadFile(m_dir / "theirs.imp"), ours), CMP_NO_ERROR);
            EXPECT_TRUE(ours == c.data);
        }
    }
}
