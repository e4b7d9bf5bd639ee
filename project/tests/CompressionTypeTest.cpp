/*
 * Pins how CCompressionType checks, names, compares and stores a type, a dictionary size and a
 * word size. The constructor takes numbers as they come, while the setters, the XML reader and the
 * binary loader filter them. The tests therefore build odd starting values directly and then watch
 * what the filtered paths do to them. Three helpers carry values through an XML document or a
 * memory archive, so a test can compare plain objects and bytes.
 */
#include "project/CompressionType.h"

#include "common/XMLDocument.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/MemFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Wraps the element in a BuildConfig root and moves the document onto that root before ReadXML
// looks for its child. The start value is taken by copy and returned, so whatever the element
// leaves alone shows up as the caller's starting value.
CCompressionType ReadFromXml(const char* pszElement, CCompressionType start = CCompressionType())
{
    CXMLDocument doc((std::string("<BuildConfig>") + pszElement + "</BuildConfig>").c_str());
    EXPECT_TRUE(doc.FindNextElement("BuildConfig"));
    EXPECT_TRUE(start.ReadXML(doc));
    return start;
}

// Returns the exact bytes that Serialize writes, for comparison with a hand-written array.
std::vector<BYTE> Stored(CCompressionType type)
{
    CMemFile file;
    {
        // The archive buffers its output, so it must be destroyed before the file's buffer and
        // length are read; without the inner scope the bytes could be missing.
        CArchive ar(&file, CArchive::store);
        type.Serialize(ar);
    }
    const BYTE* pData = file.GetBuffer();
    return std::vector<BYTE>(pData, pData + file.GetLength());
}

CCompressionType Loaded(const std::vector<BYTE>& bytes, CCompressionType start = CCompressionType())
{
    // CMemFile attaches to a writable buffer, so it gets a local copy that outlives both the file
    // and the archive.
    std::vector<BYTE> copy = bytes;
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    CArchive ar(&file, CArchive::load);
    start.Serialize(ar);
    return start;
}

}  // namespace

TEST(CompressionTypeTest, TheDefaultIsLzmaLowWithDictionary23AndWords128)
{
    const CCompressionType type;
    EXPECT_EQ(type.GetType(), COMPRESSION_LZMA_LOW);
    EXPECT_EQ(type.GetDictionarySize(), 23);
    EXPECT_EQ(type.GetWordSize(), 128);
    EXPECT_EQ(type.GetLzmaAlgorithm(), 0);
    EXPECT_STREQ(type.GetSettingName(), "LZMA_LOW");
}

TEST(CompressionTypeTest, SettingNamesAndAlgorithmsByType)
{
    // Types 3 and -1 lie outside the named range: GetType still returns them, but the name falls
    // back to that of type 0 and the algorithm is -1, the value for "not LZMA".
    struct {
        int nType;
        const char* pszName;
        int nAlgorithm;
    } const rows[] = {
        {0, "TSY_NORMAL", -1}, {1, "LZMA_LOW", 0}, {2, "LZMA_HIGH", 1}, {3, "TSY_NORMAL", -1}, {-1, "TSY_NORMAL", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.nType);
        const CCompressionType type(row.nType, 99, 99);  // stored unchecked
        EXPECT_EQ(type.GetType(), row.nType);
        EXPECT_EQ(type.GetDictionarySize(), 99);
        EXPECT_STREQ(type.GetSettingName(), row.pszName);
        EXPECT_EQ(type.GetLzmaAlgorithm(), row.nAlgorithm);
    }
}

TEST(CompressionTypeTest, SettersAcceptOnlyTheListedValues)
{
    CCompressionType type;
    for (int nValue = 0; nValue <= 300; ++nValue) {
        CCompressionType probe;
        probe.SetDictionarySize(nValue);
        // The accepted sizes have a gap: 16 passes, 17 to 19 do not, and 20 to 30 pass again. A
        // refused value is ignored rather than clamped, so 19 and 31 both leave the default 23.
        const bool bAccepted = nValue == 16 || (nValue >= 20 && nValue <= 30);
        EXPECT_EQ(probe.GetDictionarySize(), bAccepted ? nValue : 23) << nValue;
    }
    for (int nValue = 0; nValue <= 300; ++nValue) {
        CCompressionType probe;
        probe.SetWordSize(nValue);
        const std::vector<int> accepted = {8, 12, 16, 24, 32, 48, 64, 96, 128, 192, 256, 273};
        const bool bAccepted = std::find(accepted.begin(), accepted.end(), nValue) != accepted.end();
        EXPECT_EQ(probe.GetWordSize(), bAccepted ? nValue : 128) << nValue;
    }
    for (int nIndex : {0, 1, 2}) {
        type.SetTypeFromIndex(nIndex);
        EXPECT_EQ(type.GetType(), nIndex);
    }
    for (int nIndex : {-1, 3, 100}) {
        // Starting from 2 shows that a bad index actively sets type 0; had the call been ignored,
        // the type would still be 2.
        type.SetTypeFromIndex(2);
        type.SetTypeFromIndex(nIndex);
        EXPECT_EQ(type.GetType(), 0) << nIndex;
    }
}

TEST(CompressionTypeTest, SettingNamesAreComparedWithRegardToCase)
{
    struct {
        const char* pszName;
        int nType;
    } const rows[] = {
        {"TSY_NORMAL", 0}, {"LZMA_LOW", 1}, {"LZMA_HIGH", 2}, {"lzma_high", 0}, {"LZMA", 0}, {"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszName);
        // Type 1 is the start because it differs from the fallback 0, so an unknown name is seen
        // to reset the type instead of leaving it.
        CCompressionType type(1);
        type.SetFromSettingName(row.pszName);
        EXPECT_EQ(type.GetType(), row.nType);
    }
}

TEST(CompressionTypeTest, EqualWhenAllThreeValuesAreEqual)
{
    EXPECT_TRUE(CCompressionType(2, 25, 64) == CCompressionType(2, 25, 64));
    EXPECT_FALSE(CCompressionType(2, 25, 64) == CCompressionType(1, 25, 64));
    EXPECT_FALSE(CCompressionType(2, 25, 64) == CCompressionType(2, 24, 64));
    EXPECT_FALSE(CCompressionType(2, 25, 64) == CCompressionType(2, 25, 32));
}

TEST(CompressionTypeTest, XmlRoundTripAndText)
{
    CXMLDocument doc("<BuildConfig></BuildConfig>");
    ASSERT_TRUE(doc.FindNextElement("BuildConfig"));
    ASSERT_TRUE(CCompressionType(2, 25, 64).WriteXML(doc));
    EXPECT_NE(doc.GetDocumentText().Find(
                  "<CompressionType CompressionSetting=\"LZMA_HIGH\" DictionarySize=\"25\" WordSize=\"64\"/>"),
              -1)
        << doc.GetDocumentText().GetString();
    // All three starting values differ from the written ones, so equality afterwards means that
    // each one was really read.
    CCompressionType type(0, 16, 8);
    ASSERT_TRUE(type.ReadXML(doc));
    EXPECT_TRUE(type == CCompressionType(2, 25, 64));
}

TEST(CompressionTypeTest, ReadingKeepsSizesThatAreMissingOrNotAccepted)
{
    // Sizes and type fail differently. A size of 19 or "x" keeps the default already in the
    // object, whereas a setting name that is missing or in the wrong case turns the type from 1 to
    // 0.
    struct {
        const char* pszElement;
        CCompressionType expected;
    } const rows[] = {
        {"<CompressionType CompressionSetting=\"LZMA_HIGH\" DictionarySize=\"25\" WordSize=\"64\"/>",
         CCompressionType(2, 25, 64)},
        {"<CompressionType CompressionSetting=\"LZMA_HIGH\" DictionarySize=\"19\" WordSize=\"64\"/>",
         CCompressionType(2, 23, 64)},
        {"<CompressionType CompressionSetting=\"LZMA_HIGH\" DictionarySize=\"25\" WordSize=\"5\"/>",
         CCompressionType(2, 25, 128)},
        {"<CompressionType CompressionSetting=\"lzma_low\" DictionarySize=\"x\"/>", CCompressionType(0, 23, 128)},
        {"<CompressionType/>", CCompressionType(0, 23, 128)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszElement);
        const CCompressionType type = ReadFromXml(row.pszElement);
        EXPECT_EQ(type.GetType(), row.expected.GetType());
        EXPECT_EQ(type.GetDictionarySize(), row.expected.GetDictionarySize());
        EXPECT_EQ(type.GetWordSize(), row.expected.GetWordSize());
    }
}

TEST(CompressionTypeTest, ReadingWithoutTheElementChangesNothing)
{
    CXMLDocument doc("<BuildConfig><Name>x</Name></BuildConfig>");
    ASSERT_TRUE(doc.FindNextElement("BuildConfig"));
    CCompressionType type(2, 25, 64);
    EXPECT_FALSE(type.ReadXML(doc));
    EXPECT_TRUE(type == CCompressionType(2, 25, 64));
}

TEST(CompressionTypeTest, BinaryFormIsTheSettingNameThenBothSizes)
{
    // The leading 9 is the length of "LZMA_HIGH"; the sizes 25 and 64 follow as four bytes each,
    // lowest byte first. Changing this layout makes stored projects unreadable.
    const std::vector<BYTE> expected = {9, 'L', 'Z', 'M', 'A', '_', 'H', 'I', 'G', 'H', 25, 0, 0, 0, 64, 0, 0, 0};
    EXPECT_EQ(Stored(CCompressionType(2, 25, 64)), expected);
    const CCompressionType loaded = Loaded(expected, CCompressionType(0, 16, 8));
    EXPECT_TRUE(loaded == CCompressionType(2, 25, 64));
}

TEST(CompressionTypeTest, LoadingPassesTheValuesThroughTheSetters)
{
    // The name "bogus" gives type 0, while the sizes 19 and 5 are refused by the setters, so 25
    // and 64 survive from the starting object.
    const std::vector<BYTE> bytes = {5, 'b', 'o', 'g', 'u', 's', 19, 0, 0, 0, 5, 0, 0, 0};
    const CCompressionType loaded = Loaded(bytes, CCompressionType(2, 25, 64));
    EXPECT_TRUE(loaded == CCompressionType(0, 25, 64));
}
