/*
 * Tests how the builder prepares its two file lists, the archive files and the external files.
 * Folder references are replaced by the files found on disk, entries are checked and put in
 * install order, and external files get their CRC. The lists hold pointers to entries, and a
 * reference is itself an entry with a flag set, so the tests fill a list, run one step and inspect
 * the same list. Errors carry a number that depends on the list, 2051 for archive files and 2052
 * for external ones.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/BuildTimeFolderRefExpander.h"
#include "builder/tests/BuildTestSupport.h"
#include "platform/mfc/ObjectsOf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class SetupBuilderBaseFileListsTest : public CBuildFixture {
protected:
    SetupBuilderBaseFileListsTest() { m_Builder.m_pSettings = &m_Settings; }

    // Adds a folder reference: an entry with m_FldRef set, a folder ending in "/" as its source,
    // and masks separated by "|" in m_FileName. An empty mask string takes in every file. The
    // returned pointer is for settings made before ExpandFolderReferences, which takes the
    // reference out of the list.
    CSetupFileData* AddReference(CObList& list, const std::string& folder, const char* pszMasks)
    {
        auto* pReference = new CSetupFileData;
        pReference->m_FldRef = 1;
        pReference->m_Source = m_Tree.MakeFolder(folder) + "/";
        pReference->m_FullName = pReference->m_Source;
        pReference->m_FileName = pszMasks;
        pReference->m_Dest = "%AppFolder%";
        pReference->m_RTSource = "%SourceFolder%";
        pReference->m_InstallOrder = 500;
        list.AddTail(pReference);
        return pReference;
    }
    static std::vector<std::string> FullNames(const CObList& list)
    {
        std::vector<std::string> names;
        for (const auto* pFile : ObjectsOf<const CSetupFileData>(list))
            names.emplace_back(pFile->m_FullName);
        return names;
    }
    static const CSetupFileData& EntryAt(const CObList& list, int nIndex)
    {
        // The position goes straight into GetAt, so nIndex has to be below the list's count. Tests
        // that depend on what an expansion found assert the count first.
        POSITION pos = list.FindIndex(nIndex);
        return *static_cast<const CSetupFileData*>(list.GetAt(pos));
    }
    // Gives full paths below the tree, in the form FullNames returns, so that the two can be
    // compared as whole lists.
    std::vector<std::string> Paths(std::initializer_list<const char*> names) const
    {
        std::vector<std::string> paths;
        for (const char* pszName : names)
            paths.emplace_back(m_Tree.Path(pszName));
        return paths;
    }
};

}  // namespace

TEST_F(SetupBuilderBaseFileListsTest, EveryMissingFileIsReportedBeforeTheStageFails)
{
    AddFile(m_Builder.m_Parts.m_ArchiveFiles, "one.txt", "1");
    AddFile(m_Builder.m_Parts.m_ArchiveFiles, "present.txt", "22");
    AddFile(m_Builder.m_Parts.m_ArchiveFiles, "two.txt", "2");
    // AddFile creates the files, so two of them are removed again to leave entries that point at
    // nothing.
    fs::remove(m_Tree.Native("files/one.txt"));
    fs::remove(m_Tree.Native("files/two.txt"));
    // Both missing files must be reported, which shows that the check goes on after the first. The
    // file in between still gets its size, 2 bytes for "22".
    EXPECT_EQ(m_Builder.VerifyFileList(&m_Builder.m_Parts.m_ArchiveFiles, true), 2051);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 2051: File missing: "), 2);
    EXPECT_TRUE(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 0).m_Missing);
    EXPECT_FALSE(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 1).m_Missing);
    EXPECT_EQ(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 1).m_Size, 2u);
    EXPECT_EQ(m_Builder.VerifyFileList(nullptr, false), 1010);
}

TEST_F(SetupBuilderBaseFileListsTest, AFifoOrADeviceInEitherListIsRefusedByName)
{
    struct {
        bool bArchive;
        int nNumber;
    } const rows[] = {{true, 2051}, {false, 2052}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bArchive);
        CObList& list = row.bArchive ? m_Builder.m_Parts.m_ArchiveFiles : m_Builder.m_Parts.m_ExternalFiles;
        // Both rows share one tree, so the names differ. Using "a.fifo" again would meet the FIFO
        // left by the first row, and opening one for writing blocks while nobody reads it.
        CSetupFileData* pFifo = AddFile(list, row.bArchive ? "a.fifo" : "e.fifo", "");
        // mkfifo fails when the path already exists, so the regular file that AddFile made has to
        // go first.
        fs::remove(pFifo->m_FullName.GetString());
        ASSERT_EQ(::mkfifo(pFifo->m_FullName.GetString(), 0600), 0);
        CSetupFileData* pDevice = AddFile(list, row.bArchive ? "a.dev" : "e.dev", "");
        pDevice->m_FullName = "/dev/zero";
        EXPECT_EQ(m_Builder.VerifyFileList(&list, row.bArchive), row.nNumber);
        const std::string strPrefix =
            "Error " + std::to_string(row.nNumber) + ": Not a regular file (a FIFO, a device or a socket): ";
        EXPECT_EQ(m_Builder.CountLinesWith(strPrefix + pFifo->m_FullName.Str()), 1);
        EXPECT_EQ(m_Builder.CountLinesWith(strPrefix + "/dev/zero"), 1);
    }
}

// The setup installs a file as its destination, "\" and its name: a name that climbs out or is rooted
// would be written anywhere on the end user's disk.
TEST_F(SetupBuilderBaseFileListsTest, AnInstalledNameThatLeavesItsDestinationIsRefusedInEitherList)
{
    // Both kinds of slash count as separators, and a drive letter is refused even without a slash
    // after it. "sub/../../x" goes down one level and up two, so it ends outside. Dots matter only
    // when a whole component is "..", which is why "..readme", "a..b.txt" and "..." are accepted.
    struct {
        const char* pszName;
        bool bLeaves;
    } const names[] = {
        {"../../x", true},
        {"..\\..\\x", true},
        {"sub/../../x", true},
        {"/etc/cron.d/x", true},
        {"\\Windows\\x.dll", true},
        {"C:\\Windows\\x.dll", true},
        {"C:x.dll", true},
        {"\\\\server\\share\\x", true},
        {"..", true},
        {"readme.txt", false},
        {"sub\\readme.txt", false},
        {"..readme", false},
        {"a..b.txt", false},
        {"...", false},
    };
    for (const bool bArchive : {true, false}) {
        for (const auto& name : names) {
            SCOPED_TRACE(testing::Message() << bArchive << " " << name.pszName);
            // A new builder for every name starts with empty lists and no logged lines, so an
            // earlier name cannot affect the count.
            CRecordingBuilder builder(m_Document);
            CObList& list = bArchive ? builder.m_Parts.m_ArchiveFiles : builder.m_Parts.m_ExternalFiles;
            CSetupFileData* pEntry = AddFile(list, "source.txt", "x");
            // Only the installed name changes. The source file exists, so an error can come only
            // from the name.
            pEntry->m_FileName = name.pszName;
            const int nNumber = bArchive ? 2051 : 2052;
            EXPECT_EQ(builder.VerifyFileList(&list, bArchive), name.bLeaves ? nNumber : 0);
            EXPECT_EQ(builder.CountLinesWith("Error " + std::to_string(nNumber) +
                                             ": The installed file name leaves its destination folder: \"" +
                                             name.pszName + "\" (file " + pEntry->m_FullName.Str() + ")"),
                      name.bLeaves ? 1 : 0);
        }
    }
}

TEST_F(SetupBuilderBaseFileListsTest, InstallOrderSortIsStable)
{
    // Files f0 to f3 get these values. Sorted, f1 (1) and f3 (2) come first, then f0 and f2, which
    // share 3 and must keep the order in which they were added.
    const int orders[] = {3, 1, 3, 2};
    for (int i = 0; i < 4; ++i)
        AddFile(m_Builder.m_Parts.m_ArchiveFiles, "f" + std::to_string(i), "x")->m_InstallOrder = orders[i];
    ASSERT_EQ(m_Builder.OrderFileList(m_Builder.m_Parts.m_ArchiveFiles), 0);
    EXPECT_EQ(FullNames(m_Builder.m_Parts.m_ArchiveFiles), Paths({"files/f1", "files/f3", "files/f0", "files/f2"}));
    EXPECT_EQ(m_Builder.m_Lines, std::vector<std::string>{"Ordering file list..."});
    m_Builder.m_Lines.clear();
    EXPECT_EQ(m_Builder.OrderFileList(m_Builder.m_Parts.m_ExternalFiles), 0);
    // An empty list is passed over without the heading line.
    EXPECT_TRUE(m_Builder.m_Lines.empty());
}

TEST_F(SetupBuilderBaseFileListsTest, ReferenceIsReplacedByItsFilesWhereItStood)
{
    AddFile(m_Builder.m_Parts.m_ArchiveFiles, "first.txt", "1");
    m_Tree.Write("ref/a.txt");
    m_Tree.Write("ref/b.txt");
    m_Tree.Write("ref/c.doc");
    // Matches neither of the two masks, so it must not appear in the list.
    m_Tree.Write("ref/skip.bin");
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "*.txt|*.doc");
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    EXPECT_EQ(FullNames(m_Builder.m_Parts.m_ArchiveFiles),
              Paths({"files/first.txt", "ref/a.txt", "ref/b.txt", "ref/c.doc"}));
    // The new entry takes its destination and install order from the reference, while name, source
    // folder and extension come from the file found. The reference flag must be off, or the entry
    // would count as a reference again.
    const CSetupFileData& entry = EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 3);
    EXPECT_STREQ(entry.m_FileName, "c.doc");
    EXPECT_STREQ(entry.m_Source, m_Tree.Path("ref/"));
    EXPECT_STREQ(entry.m_Ext, ".doc");
    EXPECT_STREQ(entry.m_Dest, "%AppFolder%");
    EXPECT_EQ(entry.m_InstallOrder, 500);
    EXPECT_FALSE(entry.m_FldRef);
    const std::vector<std::string> expected = {
        "Expanding folder references...",
        "> Expanding folder reference: " + std::string(m_Tree.Path("ref/*.txt|*.doc")),
        ">> File added: " + std::string(m_Tree.Path("ref/a.txt")),
        ">> File added: " + std::string(m_Tree.Path("ref/b.txt")),
        ">> File added: " + std::string(m_Tree.Path("ref/c.doc")),
    };
    EXPECT_EQ(m_Builder.m_Lines, expected);
}

TEST_F(SetupBuilderBaseFileListsTest, ExcludingMasksAndDepth)
{
    m_Tree.Write("ref/keep.txt");
    m_Tree.Write("ref/scratch.TMP");
    m_Tree.Write("ref/sub/deep.txt");
    CSetupFileData* pReference = AddReference(m_Builder.m_Parts.m_ExternalFiles, "ref", "*.tmp");
    // Mode 1 turns the masks into exclusions: "*.tmp" drops scratch.TMP, so case does not matter.
    // With m_Recurse at 0 the file in "sub" is not found at all, which leaves keep.txt.
    pReference->m_MatchMode = 1;
    pReference->m_Recurse = 0;
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    EXPECT_EQ(FullNames(m_Builder.m_Parts.m_ExternalFiles), Paths({"ref/keep.txt"}));
}

TEST_F(SetupBuilderBaseFileListsTest, SubfolderFilesKeepTheirFolderBelowTheDestination)
{
    m_Tree.Write("ref/top.txt");
    m_Tree.Write("ref/docs/en/guide.txt");
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "");
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    ASSERT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 2);
    EXPECT_STREQ(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 0).m_Dest, "%AppFolder%");
    // The folder below the reference, docs/en, is added to both the destination and the run-time
    // source, with backslashes in place of slashes. A file at the top gets the destination
    // unchanged.
    EXPECT_STREQ(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 1).m_Dest, "%AppFolder%\\docs\\en");
    EXPECT_STREQ(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 1).m_RTSource, "%SourceFolder%\\docs\\en");
}

TEST_F(SetupBuilderBaseFileListsTest, SecondReferenceOverTheSameFolderSkipsItsFiles)
{
    m_Tree.Write("ref/a.txt");
    m_Tree.Write("ref/b.txt");
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "*.txt");
    // The first reference has already added a.txt and b.txt. This one finds only a.txt, which is
    // in the list by then, so it is skipped with a warning and the stage still succeeds.
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "a.*");
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    EXPECT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 2);
    EXPECT_EQ(m_Builder.m_Lines.back(),
              "Warning 7500: File Skipped - Folder reference source file already exists in file list: \"" +
                  std::string(m_Tree.Path("ref/a.txt")) + "\"");
    EXPECT_EQ(m_Builder.GetWarningCount(), 1);
}

TEST_F(SetupBuilderBaseFileListsTest, TypeLibrariesAndFontsAreMarkedForRegistration)
{
    if (!fs::exists(kDejaVuSans))
        GTEST_SKIP() << kDejaVuSans << " is missing (Debian's fonts-dejavu-core)";
    fs::create_directories(m_Tree.Native("ref"));
    // The copy has its extension in upper case: it must still be recognised as a font, and m_Ext
    // must keep the spelling found on disk.
    fs::copy_file(kDejaVuSans, m_Tree.Native("ref/Sans.TTF"));
    // Has the extension of a font but not the content. Its flag must end up as 0 and its
    // destination unchanged, so the extension alone does not decide.
    m_Tree.Write("ref/fake.ttf", "not a font");
    m_Tree.Write("ref/types.tlb");
    CSetupFileData* pReference = AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "");
    pReference->m_RegTTF = 1;
    pReference->m_RegTLB = 1;
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    ASSERT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 3);
    // The entries come out as fake.ttf, Sans.TTF, types.tlb, an order that ignores case; sorted by
    // byte value, the capital S would come first.
    const CSetupFileData& font = EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 1);
    EXPECT_STREQ(font.m_FileName, "Sans.TTF");
    EXPECT_STREQ(font.m_Ext, ".TTF");
    // The reference asks for both kinds of registration, but each flag lands only on files of its
    // kind. A real font also gets the name read from the file and is sent to the fonts folder
    // instead of the reference's destination.
    EXPECT_EQ(font.m_RegTTF, 1);
    EXPECT_STREQ(font.m_TTFName, "DejaVu Sans (TrueType)");
    EXPECT_STREQ(font.m_Dest, "%FontsFolder%");
    EXPECT_EQ(font.m_RegTLB, 0);
    const CSetupFileData& fake = EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 0);
    EXPECT_EQ(fake.m_RegTTF, 0);
    EXPECT_STREQ(fake.m_Dest, "%AppFolder%");
    EXPECT_EQ(EntryAt(m_Builder.m_Parts.m_ArchiveFiles, 2).m_RegTLB, 1);
}

TEST_F(SetupBuilderBaseFileListsTest, LargeFolderWithALinkLoopExpandsOnce)
{
    constexpr int kFiles = 10000;
    // The remainder spreads the files over d0 to d9, a thousand in each.
    for (int i = 0; i < kFiles; ++i)
        m_Tree.Write("big/d" + std::to_string(i % 10) + "/file" + std::to_string(i) + ".dat", "");
    // The link leads back to the folder being expanded. Following it would find the same files
    // again under ever longer paths.
    fs::create_directory_symlink(m_Tree.Native("big"), m_Tree.Native("big/d0/loop"));
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "big", "*.dat");
    ASSERT_EQ(m_Builder.ExpandFolderReferences(), 0);
    EXPECT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), kFiles);
    // No warning means that the files were not met a second time and then skipped as duplicates.
    EXPECT_EQ(m_Builder.GetWarningCount(), 0);
}

// Each file found that the code page cannot name is an error of its list, by the file system's own name;
// the files that can be named are still added, and a file an excluding mask leaves out is no error.
TEST_F(SetupBuilderBaseFileListsTest, FilesTheCodePageCannotNameFailTheirListEachByName)
{
    // These are the names as the file system holds them; the strings ending in Spelled are what
    // the log is expected to show for them.
    const std::string strRussian = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    const std::string strGreek = "\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";
    const std::string strJapanese = "\xE6\x97\xA5\xE6\x9C\xAC";
    // The same names as the log spells them in Windows-1252.
    const std::string strRussianSpelled = "<U+041F><U+0440><U+0438><U+0432><U+0435><U+0442>";
    const std::string strGreekSpelled = "<U+03B5><U+03BB><U+03BB><U+03B7><U+03BD><U+03B9><U+03BA><U+03AC>";
    const std::string strJapaneseSpelled = "<U+65E5><U+672C>";
    struct {
        const char* pszCase;
        bool bExternal;
        const char* pszMasks;
        int nMatchMode;
        std::vector<std::string> files;  // below the reference's folder
        // A folder that cannot be named makes the file inside it fail too. A "\" is a legal
        // character in a Linux file name, but it separates folders in the project's own paths, so
        // such a file is listed here as well.
        std::vector<std::string> uncarried;  // as the log spells them
        // Counts the files that still get into the list although others fail. In the last row one
        // file matches both masks, yet it is expected to give a single error and no entry.
        size_t nAdded;
        int nResult;
    } const rows[] = {
        {"archive list",
         false,
         "*.txt",
         0,
         {"ok.txt", strRussian + ".txt", strGreek + ".txt", strJapanese + "dir/a.txt", "back\\slash.txt"},
         {strRussianSpelled + ".txt", strGreekSpelled + ".txt", strJapaneseSpelled + "dir/a.txt", "back\\slash.txt"},
         1,
         2051},
        {"external list, excluding masks",
         true,
         "*.tmp",
         1,
         {"ok.txt", strRussian + ".tmp", strGreek + ".txt"},
         {strGreekSpelled + ".txt"},
         1,
         2052},
        {"two masks meet one file", false, "*.txt|*", 0, {strRussian + ".txt"}, {strRussianSpelled + ".txt"}, 0, 2051},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszCase);
        CRecordingBuilder builder(m_Document);
        // Each row gets a tree of its own, so "ref" holds no files from the row before.
        // AddReference works on the fixture's tree, so the reference is put together here by hand.
        CTempTree tree;
        for (const std::string& name : row.files)
            tree.Write("ref/" + name);
        auto* pReference = new CSetupFileData;
        pReference->m_FldRef = 1;
        pReference->m_Source = tree.Path("ref") + "/";
        pReference->m_FullName = pReference->m_Source;
        pReference->m_FileName = row.pszMasks;
        pReference->m_MatchMode = static_cast<BYTE>(row.nMatchMode);
        pReference->m_Dest = "%AppFolder%";
        CObList& list = row.bExternal ? builder.m_Parts.m_ExternalFiles : builder.m_Parts.m_ArchiveFiles;
        list.AddTail(pReference);
        EXPECT_EQ(builder.ExpandFolderReferences(), row.nResult);

        std::vector<std::string> expected;
        for (const std::string& name : row.uncarried)
            expected.push_back("Error " + std::to_string(row.nResult) +
                               ": The file cannot be named in the code page (a character it lacks, or a \"\\\"): " +
                               tree.PathString("ref/" + name));
        std::vector<std::string> errors;
        // Keeps only the lines that begin with "Error ", leaving out the heading and the lines for
        // added files.
        std::copy_if(builder.m_Lines.begin(), builder.m_Lines.end(), std::back_inserter(errors),
                     [](const std::string& line) { return line.rfind("Error ", 0) == 0; });
        // Both sides are sorted, so the order in which the files were found does not matter.
        // Comparing the whole lists also rules out duplicates and errors of another kind.
        std::sort(expected.begin(), expected.end());
        std::sort(errors.begin(), errors.end());
        EXPECT_EQ(errors, expected);
        EXPECT_EQ(builder.GetErrorCount(), static_cast<int>(expected.size()));
        // The reference itself must be gone too, even in the last row, where nothing takes its
        // place.
        EXPECT_EQ(FullNames(list).size(), row.nAdded);
    }
}

TEST_F(SetupBuilderBaseFileListsTest, CancelStopsAddingFoundFiles)
{
    for (int i = 0; i < 5; ++i)
        m_Tree.Write("ref/f" + std::to_string(i));
    AddReference(m_Builder.m_Parts.m_ArchiveFiles, "ref", "");
    // The cancel takes effect after the first line that starts this way. One of the five files is
    // in the list by then and stays there, and the cancel is reported once.
    m_Builder.m_strCancelAfter = ">> File added: ";
    EXPECT_EQ(m_Builder.ExpandFolderReferences(), 1000);
    EXPECT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 1);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1000"), 1);
}

TEST_F(SetupBuilderBaseFileListsTest, ExternalCrcsSkipNoCrcEntriesAndUnreadableFiles)
{
    // "123456789" is the customary check input for CRC-32, and its published result is the value
    // expected below.
    CSetupFileData* pChecked = AddFile(m_Builder.m_Parts.m_ExternalFiles, "check.txt", "123456789");
    CSetupFileData* pSkipped = AddFile(m_Builder.m_Parts.m_ExternalFiles, "skip.txt", "x");
    pSkipped->m_NoCRC = 1;
    // The values 77 and 5 are set beforehand so that an untouched field can be told from a reset
    // one: the entry without a CRC keeps 77, while the file that cannot be read goes from 5 to 0.
    pSkipped->m_CRC = 77;
    CSetupFileData* pGone = AddFile(m_Builder.m_Parts.m_ExternalFiles, "gone.txt", "x");
    pGone->m_CRC = 5;
    fs::remove(m_Tree.Native("files/gone.txt"));
    // A file that cannot be read does not fail this step; the result is still 0.
    ASSERT_EQ(m_Builder.CalculateExternalCRCs(), 0);
    EXPECT_EQ(pChecked->m_CRC, 0xCBF43926u);
    EXPECT_EQ(pSkipped->m_CRC, 77u);
    EXPECT_EQ(pGone->m_CRC, 0u);
    // The file without a CRC is not logged, while the missing one is, since its calculation is
    // attempted.
    const std::vector<std::string> expected = {"Calculating CRC values for external files...",
                                               std::string(pChecked->m_FullName), std::string(pGone->m_FullName)};
    EXPECT_EQ(m_Builder.m_Lines, expected);
}

TEST_F(SetupBuilderBaseFileListsTest, ExpanderNeedsAListAndABuilder)
{
    // Each argument is left out once while the other is valid, so each of the two null checks is
    // reached on its own.
    CBuildTimeFolderRefExpander expander;
    EXPECT_EQ(expander.Expand(nullptr, &m_Builder), 1010);
    EXPECT_EQ(expander.Expand(&m_Builder.m_Parts.m_ArchiveFiles, nullptr), 1010);
}
