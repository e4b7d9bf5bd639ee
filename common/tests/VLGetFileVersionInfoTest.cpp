/*
 * Runs a single CVLGetFileVersionInfo object over a table of image files and compares the file
 * version, product version and private build it returns for each path.
 */
#include "common/VLGetFileVersionInfo.h"

#include "platform/tests/PETestTools.h"

using namespace petest;

TEST(VLGetFileVersionInfoTest, ReadsTheVersionsOfEachImage)
{
    PE_SKIP_WITHOUT_FIXTURES();
    struct {
        const char* pszImage;
        const char* pszFile;
        const char* pszProduct;
        const char* pszPrivate;
    } const rows[] = {
        {"sample-reloc.exe", "1.2.3.4", "5.6.7.8 beta", "built by the tests"},
        {"replacement.exe", "2.0.0.7", "2.0.0.0", ""},  // no ProductVersion string: the fixed one
        {"notranslation.exe", "3.1.4.1", "", ""},  // no translation table: no strings at all
        {"sample-nores.exe", "", "", ""},
        {"missing.exe", "", "", ""},
    };
    // One object serves all rows, so the rows that expect empty strings, such as sample-nores.exe,
    // also show that nothing read from an earlier image is carried over into a later answer.
    CVLGetFileVersionInfo info;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszImage);
        std::string strPath = Fixture(row.pszImage);
        EXPECT_EQ(info.GetFileVersion(strPath.c_str()), row.pszFile);
        EXPECT_EQ(info.GetProductVersion(strPath.c_str()), row.pszProduct);
        EXPECT_EQ(info.GetPrivateBuild(strPath.c_str()), row.pszPrivate);
    }
}
