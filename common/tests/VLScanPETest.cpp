/*
 * Checks the dependency scan of CVLScanPE: ScanFile follows the imports of one image, puts the
 * paths it finds into the list behind m_pResults and leaves out the modules that the negative list
 * excludes. One fixture scans a ready chain of modules, the other writes small images itself. Both
 * set m_pResults and m_strNegativeListPath before a scan. Problems are reported through
 * GetMessages. Results and messages start afresh with each scan, so one scanner can be used
 * repeatedly.
 */
#include "common/VLScanPE.h"

#include "common/PEModuleWalker.h"

#include "common/tests/DependencyChainFixture.h"
#include "common/tests/SyntheticImportImage.h"
#include "platform/tests/PETestTools.h"
#include "platform/tests/StringListTools.h"

#include <cstdlib>

using namespace petest;
namespace fs = std::filesystem;

namespace {

void WriteText(const std::string& strPath, const std::string& strText)
{
    // The range ends before the string's terminator, so the file holds exactly the characters
    // given.
    WriteBytes(strPath, std::vector<BYTE>(strText.begin(), strText.end()));
}

}  // namespace

class VLScanPETest : public CDependencyChainFixture {
protected:
    void SetUp() override
    {
        CDependencyChainFixture::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the code
        // below would go on with a fixture that was not fully set up.
        if (IsSkipped())
            return;
        m_strNegative = m_temp.PathString("negativelist.ini");
        // The list mixes the case of names and values and has one entry, depa.dll, whose value is
        // not EXCLUDE.
        WriteText(m_strNegative, "[TSY60NegativeList]\nKERNEL32.DLL=exclude\nmsvcrt.dll=EXCLUDE\ndepa.dll=KEEP\n");
        m_scanner.m_pResults = &m_results;
        m_scanner.m_strNegativeListPath = m_strNegative.c_str();
    }

    std::string App(const char* pszName) const { return m_strApp + "/" + pszName; }

    std::string m_strNegative;
    // Declared before the scanner, which keeps a pointer to it, so that the list is destroyed
    // after the scanner.
    CStringList m_results;
    CVLScanPE m_scanner;
};

TEST_F(VLScanPETest, TheNegativeListLeavesOutSystemLibrariesWhateverTheirCase)
{
    m_scanner.ScanFile(App("scanme.exe").c_str());
    // The scanned image comes last, after the modules it needs. The order is part of the
    // expectation.
    EXPECT_EQ(ListStrings(m_results), (std::vector<std::string>{App("depb.dll"), App("depa.dll"), App("scanme.exe")}));
    EXPECT_TRUE(m_scanner.GetMessages().empty());
}

TEST_F(VLScanPETest, WithoutTheNegativeListSystemLibrariesAppear)
{
    m_scanner.m_bApplyNegativeList = FALSE;
    m_scanner.ScanFile(App("scanme.exe").c_str());
    EXPECT_EQ(
        ListStrings(m_results),
        (std::vector<std::string>{App("depb.dll"), App("depa.dll"), m_strSystem + "/kernel32.dll", App("scanme.exe")}));
}

TEST_F(VLScanPETest, OnlyTheValueExcludeExcludes)
{
    // Called directly, without a scan, so that the loaded names can be looked at. They keep the
    // spelling and order of the file; case is ignored only when a path is compared with them.
    m_scanner.LoadNegativeList();
    EXPECT_EQ(ListStrings(m_scanner.m_ExcludedNames), (std::vector<std::string>{"KERNEL32.DLL", "msvcrt.dll"}));
    EXPECT_FALSE(m_scanner.IsExcluded(App("depa.dll").c_str()));
    // Only the part after the last separator is compared, so the folder does not matter.
    EXPECT_TRUE(m_scanner.IsExcluded((m_strSystem + "/Kernel32.Dll").c_str()));
    EXPECT_FALSE(m_scanner.IsExcluded("kernel32.dll"));  // no separator: no name part to compare
    m_scanner.m_bApplyNegativeList = FALSE;
    // The switch wins over names that are already loaded: the same library is no longer excluded.
    EXPECT_FALSE(m_scanner.IsExcluded((m_strSystem + "/kernel32.dll").c_str()));
}

TEST_F(VLScanPETest, AFileThatIsNoImageReportsAndLeavesTheResultsEmpty)
{
    WriteText(App("readme.exe"), std::string(200, 'x'));
    // This entry must disappear even though the file is rejected, or a caller would take old
    // results for those of this scan.
    m_results.AddTail("left over");
    m_scanner.ScanFile(App("readme.exe").c_str());
    EXPECT_TRUE(m_results.IsEmpty());
    ASSERT_EQ(m_scanner.GetMessages().size(), 1u);
    EXPECT_EQ(m_scanner.GetMessages()[0].strText, ("Error: " + App("readme.exe") + " Not a PE file\n").c_str());
    EXPECT_EQ(m_scanner.GetMessages()[0].strCaption, "File Scan Error");
}

TEST_F(VLScanPETest, AMissingOrUnreadableNegativeListIsReportedOncePerScanAndExcludesNothing)
{
    // The 3000 lines hold 67890 characters without their line ends, more than the scanner takes
    // for the section. The file exists and can be opened, yet the list cannot be read, which has
    // its own message.
    std::string strHuge = m_temp.PathString("huge.ini");
    std::string strText = "[TSY60NegativeList]\n";
    for (int i = 0; i < 3000; ++i)
        strText += "library" + std::to_string(i) + ".dll=EXCLUDE\n";
    WriteText(strHuge, strText);
    struct {
        std::string strPath;
        const char* pszMessage;
    } const rows[] = {
        {"", "Failed to load negative list."},
        {m_temp.PathString("missing.ini"), "Failed to load negative list."},
        {strHuge, "Failed to read negative list file."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath);
        m_scanner.m_strNegativeListPath = row.strPath.c_str();
        // The second scan must again give one message and not two, so the messages of the first
        // one have been dropped.
        for (int nScan = 0; nScan < 2; ++nScan) {
            m_scanner.ScanFile(App("scanme.exe").c_str());
            ASSERT_EQ(m_scanner.GetMessages().size(), 1u);
            EXPECT_EQ(m_scanner.GetMessages()[0].strText, row.pszMessage);
            EXPECT_EQ(m_scanner.GetMessages()[0].strCaption, "Error");
            // The four are scanme.exe, its two libraries and kernel32.dll. A list that cannot be
            // loaded does not stop the scan; it only excludes nothing.
            EXPECT_EQ(m_results.GetCount(), 4);
        }
    }
}

namespace {

// Images made in the test, so it needs no cross compiler: A imports B and KERNEL32, B imports A; the
// Wine prefix of the test holds a kernel32.dll that imports nothing.
class VLScanPESyntheticTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied because the pointer from getenv may no longer be valid after setenv.
        // The flag tells an unset variable from an empty one, which TearDown has to restore
        // differently.
        const char* pszPrefix = std::getenv("WINEPREFIX");
        m_bHadPrefix = pszPrefix != nullptr;
        m_strOldPrefix = pszPrefix ? pszPrefix : "";
        m_strApp = m_temp.PathString("app");
        m_strSystem = m_temp.PathString("prefix/drive_c/windows/system32");
        std::filesystem::create_directories(m_strApp);
        std::filesystem::create_directories(m_strSystem);
        synthetic_import::WriteImportingImage(m_strApp + "/A.exe", {"B.dll", "KERNEL32.dll"});
        // This import closes a cycle. A walk that did not remember the modules it had visited
        // would never end.
        synthetic_import::WriteImportingImage(m_strApp + "/B.dll", {"A.exe"});
        // The name is in lower case while A.exe imports KERNEL32.dll, so on a file system that
        // respects case the search has to find it regardless of spelling.
        synthetic_import::WriteImportingImage(m_strSystem + "/kernel32.dll", {});
        setenv("WINEPREFIX", m_temp.PathString("prefix").c_str(), 1);
        m_strNegative = m_temp.PathString("negativelist.ini");
        WriteText(m_strNegative, "[TSY60NegativeList]\nKERNEL32.DLL=Exclude\n");
        m_scanner.m_pResults = &m_results;
        m_scanner.m_strNegativeListPath = m_strNegative.c_str();
    }
    // The environment belongs to the whole test process, so a prefix left behind would point later
    // tests at a temporary folder.
    void TearDown() override
    {
        if (m_bHadPrefix)
            setenv("WINEPREFIX", m_strOldPrefix.c_str(), 1);
        else
            unsetenv("WINEPREFIX");
    }

    CTempTree m_temp;
    std::string m_strApp, m_strSystem, m_strOldPrefix, m_strNegative;
    bool m_bHadPrefix = false;
    CStringList m_results;
    CVLScanPE m_scanner;
};

}  // namespace

TEST_F(VLScanPESyntheticTest, TwoModulesImportingEachOtherAreListedOnceEachWithoutTheExcludedSystemLibrary)
{
    m_scanner.ScanFile((m_strApp + "/A.exe").c_str());
    EXPECT_EQ(ListStrings(m_results), (std::vector<std::string>{m_strApp + "/B.dll", m_strApp + "/A.exe"}));
    EXPECT_TRUE(m_scanner.GetMessages().empty());

    // The same scanner runs again with the list switched off. The result must be the new list
    // alone, with kernel32.dll added, not both lists together.
    m_scanner.m_bApplyNegativeList = FALSE;
    m_scanner.ScanFile((m_strApp + "/A.exe").c_str());
    EXPECT_EQ(ListStrings(m_results),
              (std::vector<std::string>{m_strSystem + "/kernel32.dll", m_strApp + "/B.dll", m_strApp + "/A.exe"}));
}

TEST_F(VLScanPESyntheticTest, AFileThatIsNotPEGivesStatusTwoAndNothing)
{
    // The text begins with the DOS signature "MZ" but has just 31 characters, fewer than the 64
    // bytes of a DOS header. The signature alone must not be enough.
    WriteText(m_strApp + "/notes.exe", "MZ but nothing more than a note");
    // The walker is asked first, so a failure shows whether the status or the scanner's message is
    // wrong.
    CPEModuleWalker walker((m_strApp + "/notes.exe").c_str());
    EXPECT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_NOT_PE);
    m_scanner.ScanFile((m_strApp + "/notes.exe").c_str());
    EXPECT_TRUE(m_results.IsEmpty());
    ASSERT_EQ(m_scanner.GetMessages().size(), 1u);
    EXPECT_EQ(m_scanner.GetMessages()[0].strText, ("Error: " + m_strApp + "/notes.exe Not a PE file\n").c_str());
}
