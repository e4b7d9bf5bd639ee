/*
 * Tests a walker that starts at one executable, follows its imports and keeps an entry for each
 * module it could read as a PE image. A name it cannot resolve goes to the m_missing list of the
 * importing module and gets no entry. The first tests walk a chain of DLLs laid out by the shared
 * fixture; the last damages a small importing image in a different way per row and compares the
 * missing names. Walking happens in the constructor, so files and WINEPREFIX have to be in place
 * before a walker is made.
 */
#include "common/PEModuleWalker.h"

#include "common/tests/DependencyChainFixture.h"
#include "common/tests/SyntheticImportImage.h"
#include "platform/tests/PETestTools.h"

#include <cstdlib>

using namespace petest;
namespace fs = std::filesystem;

namespace {

// GetNext(nullptr) gives the first entry and null ends the loop, so the paths come out in the
// walker's own order.
std::vector<std::string> Paths(const CPEModuleWalker& walker)
{
    std::vector<std::string> paths;
    for (const PEModuleEntry* p = walker.GetNext(nullptr); p; p = walker.GetNext(p))
        paths.push_back(p->m_strPath.Str());
    return paths;
}

}  // namespace

using PEModuleWalkerTest = CDependencyChainFixture;

TEST_F(PEModuleWalkerTest, RecordsEachModuleOnceNewestFirst)
{
    CPEModuleWalker walker((m_strApp + "/scanme.exe").c_str());
    ASSERT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_OK);
    // The starting file is recorded first and therefore comes last here.
    EXPECT_EQ(Paths(walker),
              (std::vector<std::string>{m_strApp + "/depb.dll", m_strApp + "/depa.dll", m_strSystem + "/kernel32.dll",
                                        m_strApp + "/scanme.exe"}));
    EXPECT_EQ(walker.GetCount(), 4);
    // With false the argument is a bare file name, with true a full path; both ignore case.
    // msvcrt.dll was not found, so it is a missing name of this entry and not one of the four
    // modules.
    const PEModuleEntry* pScanned = walker.FindEntry("SCANME.EXE", false);
    ASSERT_NE(pScanned, nullptr);
    EXPECT_EQ(pScanned->m_missing, (std::vector<CString>{"msvcrt.dll"}));
    EXPECT_EQ(walker.FindEntry((m_strApp + "/DEPA.DLL").c_str(), true), walker.FindEntry("depa.dll", false));
    walker.Clear();
    EXPECT_EQ(walker.GetCount(), 0);
    EXPECT_EQ(walker.GetNext(nullptr), nullptr);
}

TEST_F(PEModuleWalkerTest, AFoundModuleThatIsNoImageAddsNothing)
{
    fs::remove(m_strApp + "/depa.dll");
    // The name resolves to a file, but 100 bytes of x have no MZ mark, so that file gets no entry.
    // The walk still succeeds and goes on to depb.dll.
    WriteBytes(m_strApp + "/depa.dll", std::vector<BYTE>(100, 'x'));
    CPEModuleWalker walker((m_strApp + "/scanme.exe").c_str());
    ASSERT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_OK);
    EXPECT_EQ(walker.FindEntry("depa.dll", false), nullptr);
    EXPECT_NE(walker.FindEntry("depb.dll", false), nullptr);
}

TEST_F(PEModuleWalkerTest, FilesThatCannotBeWalkedGiveTheirStatus)
{
    WriteBytes(m_strApp + "/text.exe", std::vector<BYTE>(100, 'x'));
    WriteBytes(m_strApp + "/empty.exe", {});
    // An empty file exists but has no bytes to map, so it counts as not PE and not as not found. A
    // failed walk leaves no entry, not even for the starting file.
    struct {
        std::string strPath;
        int nStatus;
        const char* pszText;
    } const rows[] = {
        {m_strApp + "/missing.exe", CPEModuleWalker::WALK_FILE_NOT_FOUND, "File not found"},
        {m_strApp + "/text.exe", CPEModuleWalker::WALK_NOT_PE, "Not a PE file"},
        {m_strApp + "/empty.exe", CPEModuleWalker::WALK_NOT_PE, "Not a PE file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath);
        CPEModuleWalker walker(row.strPath.c_str());
        EXPECT_EQ(walker.GetStatus(), row.nStatus);
        EXPECT_STREQ(CPEModuleWalker::StatusText(walker.GetStatus()), row.pszText);
        EXPECT_EQ(walker.GetCount(), 0);
    }
    // These numbers are passed in directly: 3 has a text although no row above produces it, and 7
    // shows the text for an unknown status.
    EXPECT_STREQ(CPEModuleWalker::StatusText(3), "General failure");
    EXPECT_STREQ(CPEModuleWalker::StatusText(0), "No error");
    EXPECT_STREQ(CPEModuleWalker::StatusText(7), "<Error ?}");
}

TEST_F(PEModuleWalkerTest, AnImportedNameWithAFolderIsNeverLookedUp)
{
    // The import "depb.dll" rewritten in place as "../b.dll": kept as missing, never followed out of the folder.
    std::vector<BYTE> image = ReadBytes(m_strApp + "/scanme.exe");
    const std::string strFrom = "depb.dll";
    auto it = std::search(image.begin(), image.end(), strFrom.begin(), strFrom.end());
    ASSERT_NE(it, image.end());
    // Has the same eight characters as the old name, so the zero after it and the addresses in the
    // image stay right.
    const std::string strTo = "../b.dll";
    std::copy(strTo.begin(), strTo.end(), it);
    WriteBytes(m_strApp + "/crafted.exe", image);
    // Puts a real DLL in the temp tree under the name the import now asks for, so the missing name
    // comes from refusing the folder part and not from an absent file.
    fs::copy_file(Fixture("depb.dll"), m_temp.PathString("b.dll"));

    CPEModuleWalker walker((m_strApp + "/crafted.exe").c_str());
    ASSERT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_OK);
    EXPECT_EQ(walker.FindEntry("b.dll", false), nullptr);
    const PEModuleEntry* pCrafted = walker.FindEntry("crafted.exe", false);
    ASSERT_NE(pCrafted, nullptr);
    EXPECT_NE(std::find(pCrafted->m_missing.begin(), pCrafted->m_missing.end(), CString("../b.dll")),
              pCrafted->m_missing.end());
}

namespace {

// A scanned file is untrusted: each spoiled image below is walked without reading outside the file.
class PEModuleWalkerSpoiledImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied before setenv runs, since that call may invalidate the pointer from
        // getenv. The flag keeps an unset variable apart from an empty one, so TearDown can
        // restore either state.
        const char* pszPrefix = std::getenv("WINEPREFIX");
        m_bHadPrefix = pszPrefix != nullptr;
        m_strOldPrefix = pszPrefix ? pszPrefix : "";
        // Points to a folder that is not created, so DLLs in the user's own Wine prefix cannot be
        // found and change the missing names.
        setenv("WINEPREFIX", m_temp.PathString("no-prefix").c_str(), 1);
    }
    void TearDown() override
    {
        if (m_bHadPrefix)
            setenv("WINEPREFIX", m_strOldPrefix.c_str(), 1);
        else
            unsetenv("WINEPREFIX");
    }

    CTempTree m_temp;
    std::string m_strOldPrefix;
    bool m_bHadPrefix = false;
};

}  // namespace

TEST_F(PEModuleWalkerSpoiledImageTest, EveryAddressAndNameIsCheckedAgainstTheFile)
{
    using namespace synthetic_import;
    // Each row damages one thing in a sound image. The row with a directory size of 0xFFFFFFFF
    // still yields both names, so that field does not decide where the descriptors end; a bad
    // address makes the walker drop the names instead.
    struct {
        const char* pszTrace;
        void (*spoil)(SImage& image);
        // Names are expected last import first: one.dll and two.dll are imported in that order,
        // and two.dll leads. An empty list means that no name could be read, although the walk
        // itself succeeds.
        std::vector<CString> missing;
    } const rows[] = {
        {"sound", [](SImage&) {}, {"two.dll", "one.dll"}},
        {"import directory outside every section",
         [](SImage& image) { Put32(image.bytes, DirectorySlot(1), 0x9000); },
         {}},
        {"import directory of a huge size",
         [](SImage& image) { Put32(image.bytes, DirectorySlot(1) + 4, 0xFFFFFFFF); },
         {"two.dll", "one.dll"}},
        {"a name address past the file",
         [](SImage& image) { Put32(image.bytes, kSectionOffset + kNameField, 0x7FFFFFF0); },
         {}},
        {"a name address at the highest address",
         [](SImage& image) { Put32(image.bytes, kSectionOffset + kNameField, 0xFFFFFFFF); },
         {}},
        {"a name that runs to the end of the file",
         [](SImage& image) {
             // Overwrites all bytes from the first name to the end of the file, leaving no zero
             // that could end a name starting there.
             std::fill(image.bytes.begin() + static_cast<long>(image.nFirstName), image.bytes.end(), 'a');
         },
         {}},
        {"descriptors without an end",
         [](SImage& image) {
             // Every descriptor names the bytes "x.dll" kept at the section's last bytes.
             const DWORD nName = kSectionRva + kSectionSize - 6;
             // The name and its zero take the last 6 bytes, so the descriptors stop before them.
             // No zeroed descriptor ends this table, and the walk has to stop where the section's
             // data does. The 25 equal names expected show that repeated missing names are not
             // merged.
             for (size_t n = 0; n + kDescriptorSize <= kSectionSize - 6; n += kDescriptorSize)
                 Put32(image.bytes, kSectionOffset + n + kNameField, nName);
             const std::string strName = "x.dll";
             std::copy(strName.begin(), strName.end(), image.bytes.end() - 6);
             image.bytes.back() = 0;
         },
         std::vector<CString>(25, "x.dll")},
        {"a section whose data lies past the file",
         [](SImage& image) { Put32(image.bytes, 0x98 + 224 + 20, 0x100000); },
         {}},
    };
    // The last row writes the section's raw data pointer: the optional header at 0x98 takes 224
    // bytes, and the pointer sits 20 bytes into the section header after it. At 0x100000 the data
    // would start beyond the file.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszTrace);
        // Made anew for each row, because spoil changes the image in place.
        SImage image = MakeImportingImage({"one.dll", "two.dll"});
        row.spoil(image);
        const std::string strPath = m_temp.PathString("spoiled.exe");
        WriteBytes(strPath, image.bytes);
        CPEModuleWalker walker(strPath.c_str());
        ASSERT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_OK);
        // The scanned file alone has an entry: the DLLs it names are not found, and damage to its
        // import table does not drop the file itself.
        ASSERT_EQ(walker.GetCount(), 1);
        EXPECT_EQ(walker.GetNext(nullptr)->m_missing, row.missing);
    }
}
