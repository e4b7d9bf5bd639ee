/*
 * Changes resources in copies of real executables and checks the result with outside tools as well
 * as the project's own PE parser. An update runs from Begin through calls of Update to End, and
 * the file is written at End unless the update is discarded. The fixtures differ in what follows
 * their resource section, which decides whether it can grow in place or a new section is added at
 * the end. Where an image changed, the tests check that it is still valid, and several also that
 * unrelated sections kept their bytes. The last tests cover refused calls, discarded updates and
 * file permissions.
 */
#include "platform/win32/ResourceUpdater.h"

#include "PETestTools.h"

#include <algorithm>
#include <map>
#include <sys/stat.h>

using namespace petest;
namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s)
{
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char above 127 can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The outside readers accept the file, and the headers hold together by our own reading too.
void ExpectValidImage(const std::string& strImage)
{
    CToolResult dump = RunTool({TESSALY_MINGW_OBJDUMP, "-p", "-h", strImage});
    EXPECT_EQ(dump.nExit, 0) << dump.strOut;
    // objdump reports problems on lines of its own that start with its name.
    std::string strTool = fs::path(TESSALY_MINGW_OBJDUMP).filename().string() + ":";
    EXPECT_EQ(dump.strOut.find(strTool), std::string::npos) << dump.strOut;
    EXPECT_EQ(Lower(dump.strOut).find("corrupt"), std::string::npos) << dump.strOut;
    EXPECT_NE(dump.strOut.find("The .rsrc Resource Directory section"), std::string::npos) << dump.strOut;
    // A second, independent reader, which has to be able to list the resources.
    CToolResult list = RunTool({TESSALY_WRESTOOL, "-l", strImage});
    EXPECT_EQ(list.nExit, 0) << list.strOut;

    std::vector<BYTE> image = ReadBytes(strImage);
    CPEFile pe;
    ASSERT_EQ(pe.Parse(image), ERROR_SUCCESS);
    // The sum is taken over the whole file with the checksum field left out, hence the field's
    // offset as the second argument. It therefore has to be computed after the last change to the
    // image.
    EXPECT_EQ(pe.GetCheckSum(), CPEFile::ComputeCheckSum(image, pe.GetOptionalHeaderOffset() + CPEFile::kOptCheckSum));
    DWORD nEnd = 0;
    for (const CPESection& s : pe.GetSections()) {
        EXPECT_LE(static_cast<size_t>(s.nPointerToRawData) + s.nSizeOfRawData, image.size()) << s.strName;
        // Finds the end of the section in memory, rounded up to a page of 0x1000: address 0x3000
        // with size 0x1234 ends at 0x4234 and gives 0x5000. The highest such end must equal the
        // size of the image in the header.
        nEnd = std::max(nEnd, (s.nVirtualAddress + std::max(s.nVirtualSize, s.nSizeOfRawData) + 0xFFF) & ~0xFFFu);
    }
    EXPECT_EQ(pe.GetSizeOfImage(), nEnd);
    CPEDataDirectory dir = pe.GetDataDirectory(CPEFile::DIR_RESOURCE);
    int nSection = pe.FindSection(dir.nVirtualAddress);
    // The index is negative when no section holds the address, and it is used as an array index
    // below.
    ASSERT_GE(nSection, 0);
    // The directory must begin exactly where its section begins, not somewhere inside it.
    EXPECT_EQ(pe.GetSections()[static_cast<size_t>(nSection)].nVirtualAddress, dir.nVirtualAddress);
    EXPECT_EQ(pe.GetSections()[static_cast<size_t>(nSection)].strName, ".rsrc");

    // objdump finds the resource section by name: its leaves must be those of the live directory.
    int nLeaves = 0;
    for (size_t at = 0; (at = dump.strOut.find("Leaf: Addr: 0x", at)) != std::string::npos; ++nLeaves) {
        // Skips the 14 characters of the search text to reach the eight hex digits of the address,
        // and also keeps the next search from finding the same leaf again.
        at += 14;
        DWORD nAddress = static_cast<DWORD>(std::stoul(dump.strOut.substr(at, 8), nullptr, 16));
        EXPECT_GE(nAddress, dir.nVirtualAddress);
        EXPECT_LT(nAddress, dir.nVirtualAddress + dir.nSize);
    }
    // Without at least one leaf the loop would have checked nothing, for instance if the tool's
    // output had another form.
    EXPECT_GT(nLeaves, 0);
}

std::vector<BYTE> SectionBytes(const std::vector<BYTE>& image, const CPESection& s)
{
    // Takes the bytes stored in the file, so the length is the raw size and not the size in
    // memory.
    return {image.begin() + s.nPointerToRawData, image.begin() + s.nPointerToRawData + s.nSizeOfRawData};
}

// Every section the update had no reason to touch keeps its place and its bytes.
void ExpectOtherSectionsUnchanged(const std::string& strBefore, const std::string& strAfter)
{
    std::vector<BYTE> before = ReadBytes(strBefore), after = ReadBytes(strAfter);
    CPEFile peBefore, peAfter;
    ASSERT_EQ(peBefore.Parse(before), ERROR_SUCCESS);
    ASSERT_EQ(peAfter.Parse(after), ERROR_SUCCESS);
    DWORD nOldResources = peBefore.GetDataDirectory(CPEFile::DIR_RESOURCE).nVirtualAddress;
    for (size_t i = 0; i < peBefore.GetSections().size(); ++i) {
        const CPESection& s = peBefore.GetSections()[i];
        // The old resource section is recognised by its address, not its name, and is skipped
        // because the update may rewrite it.
        if (s.nVirtualAddress == nOldResources)
            continue;
        SCOPED_TRACE(s.strName);
        ASSERT_LT(i, peAfter.GetSections().size());
        // Sections are compared by index, so a new one may be added after the old ones but not put
        // between them.
        const CPESection& t = peAfter.GetSections()[i];
        EXPECT_EQ(t.strName, s.strName);
        EXPECT_EQ(t.nVirtualAddress, s.nVirtualAddress);
        EXPECT_EQ(t.nVirtualSize, s.nVirtualSize);
        EXPECT_EQ(SectionBytes(after, t), SectionBytes(before, s));
    }
    // The import and relocation tables lie outside the resources, so the header must still point
    // to them with the same address and size.
    for (int nDir : {CPEFile::DIR_IMPORT, CPEFile::DIR_BASERELOC}) {
        EXPECT_EQ(peAfter.GetDataDirectory(nDir).nVirtualAddress, peBefore.GetDataDirectory(nDir).nVirtualAddress);
        EXPECT_EQ(peAfter.GetDataDirectory(nDir).nSize, peBefore.GetDataDirectory(nDir).nSize);
    }
}

std::vector<BYTE> Copy(std::span<const BYTE> data)
{
    return {data.begin(), data.end()};
}

class ResourceUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skips come first, as the reads below need the fixtures. A skip or a failed ASSERT in
        // SetUp keeps the test body from running.
        PE_SKIP_WITHOUT_FIXTURES();
        PE_SKIP_WITHOUT_TOOL(TESSALY_WRESTOOL);
        PE_SKIP_WITHOUT_TOOL(TESSALY_MINGW_OBJDUMP);
        m_replacement = ReadBytes(Fixture("replacement.exe"));
        ASSERT_EQ(m_replacementPE.Parse(m_replacement), ERROR_SUCCESS);
        ASSERT_EQ(m_replacementResources.Parse(m_replacementPE), ERROR_SUCCESS);
    }

    std::string CopyFixture(const std::string& strName, const std::string& strAs = "image.exe")
    {
        std::string strPath = m_temp.PathString(strAs);
        // Overwriting is needed because several tests copy one fixture after another to the same
        // name.
        fs::copy_file(Fixture(strName), strPath, fs::copy_options::overwrite_existing);
        return strPath;
    }

    std::vector<BYTE> Replacement(const CResId& type, const CResId& name)
    {
        const CResourceData* pData = m_replacementResources.Find(type, name, 1033);
        // EXPECT instead of ASSERT, since a function that returns a value cannot use ASSERT. A
        // missing resource therefore gives an empty vector and the test goes on, marked as failed.
        EXPECT_NE(pData, nullptr);
        return pData ? Copy(pData->data) : std::vector<BYTE>();
    }

    // The build's three stampings in one update: manifest, version, and the icon group with its icons.
    void StampAll(const std::string& strPath)
    {
        CResourceUpdater updater;
        ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
        for (const CResId& type : {CResId(RT_MANIFEST), CResId(RT_VERSION)}) {
            std::vector<BYTE> data = Replacement(type, 1);
            ASSERT_EQ(updater.Update(type, 1, 1033, data.data(), static_cast<DWORD>(data.size())), ERROR_SUCCESS);
        }
        // Null data with size 0 deletes the entry. Icon 1 is deleted and then set again in the
        // same update, so the later call has to win.
        ASSERT_EQ(updater.Update(RT_ICON, 1, 1033, nullptr, 0), ERROR_SUCCESS);
        for (WORD nIcon : {1, 2}) {
            std::vector<BYTE> data = Replacement(RT_ICON, nIcon);
            ASSERT_EQ(updater.Update(RT_ICON, nIcon, 1033, data.data(), static_cast<DWORD>(data.size())),
                      ERROR_SUCCESS);
        }
        std::vector<BYTE> group = Replacement(RT_GROUP_ICON, 101);
        ASSERT_EQ(updater.Update(RT_GROUP_ICON, 101, 1033, group.data(), static_cast<DWORD>(group.size())),
                  ERROR_SUCCESS);
        // Nothing is written before this call; false means write and true means discard. A failed
        // ASSERT in this helper ends only the helper, so the calling test goes on to its own
        // checks.
        ASSERT_EQ(updater.End(false), ERROR_SUCCESS);
    }

    CTempTree m_temp;
    // Declared before the objects parsed from it. Members are destroyed in reverse order, so the
    // bytes outlive both the parsed image and its resources.
    std::vector<BYTE> m_replacement;
    CPEFile m_replacementPE;
    CResourceDirectory m_replacementResources;
};

// Gives -1 for a file that does not parse, which no real count can equal.
int SectionCount(const std::string& strPath)
{
    std::vector<BYTE> image = ReadBytes(strPath);
    CPEFile pe;
    return pe.Parse(image) == ERROR_SUCCESS ? pe.GetSectionCount() : -1;
}

std::string SymbolTable(const std::string& strPath)
{
    std::string strOut = RunTool({TESSALY_MINGW_OBJDUMP, "-t", strPath}).strOut;
    // Drops the lines before the heading, as they contain the file's path and would differ between
    // a copy and its fixture. If the heading is missing, find gives npos, min turns that into the
    // length, and the result is empty instead of an exception.
    return strOut.substr(std::min(strOut.find("SYMBOL TABLE"), strOut.size()));
}

}  // namespace

TEST_F(ResourceUpdaterTest, StampsManifestVersionAndIconGroupAndKeepsTheOtherResources)
{
    struct {
        const char* pszImage;
        int nNewSections;
    } const rows[] = {
        {"sample-last.exe", 0},  // the resource section is last: it grows in place
        {"sample-reloc.exe", 1},  // .reloc follows it: a new resource section goes at the end
        {"sample-debug.exe", 1},  // debug sections and the symbol table follow it
    };
    CResourceFiles replacement = ExtractAll(Fixture("replacement.exe"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszImage);
        std::string strPath = CopyFixture(row.pszImage);
        // Taken before the stamping, which changes this same file. Five entries are then swapped
        // for the replacement's, so the comparison also proves that the others were neither lost
        // nor altered.
        CResourceFiles expected = ExtractAll(strPath);
        for (const char* pszKey : {"24_1", "16_1", "14_101.ico", "3_1", "3_2"})
            expected[pszKey] = replacement.at(pszKey);

        StampAll(strPath);

        EXPECT_EQ(ExtractAll(strPath), expected);
        ExpectValidImage(strPath);
        ExpectOtherSectionsUnchanged(Fixture(row.pszImage), strPath);
        EXPECT_EQ(SectionCount(strPath), SectionCount(Fixture(row.pszImage)) + row.nNewSections);
        // The header refers to the symbol table by its position in the file, so a table that moved
        // without the header being updated would not read the same here.
        EXPECT_EQ(SymbolTable(strPath), SymbolTable(Fixture(row.pszImage)));
    }
}

TEST_F(ResourceUpdaterTest, RestoringTheOldResourcesRoundTrips)
{
    for (const char* pszImage : {"sample-last.exe", "sample-reloc.exe"}) {
        SCOPED_TRACE(pszImage);
        std::string strPath = CopyFixture(pszImage);
        StampAll(strPath);

        std::vector<BYTE> original = ReadBytes(Fixture(pszImage));
        CPEFile pe;
        ASSERT_EQ(pe.Parse(original), ERROR_SUCCESS);
        CResourceDirectory old;
        ASSERT_EQ(old.Parse(pe), ERROR_SUCCESS);
        CResourceUpdater updater;
        // True starts from an empty tree instead of the file's resources. What the stamping added
        // therefore disappears unless the loop below puts it back.
        ASSERT_EQ(updater.Begin(strPath.c_str(), true), ERROR_SUCCESS);
        for (const auto& [type, names] : old.GetTypes())
            for (const auto& [name, langs] : names)
                for (const auto& [lang, data] : langs)
                    ASSERT_EQ(updater.Update(type, name, lang, data.data.data(), static_cast<DWORD>(data.data.size())),
                              ERROR_SUCCESS);
        ASSERT_EQ(updater.End(false), ERROR_SUCCESS);

        // Compares the extracted resources and not the files, as the layout need not return to
        // what it was.
        EXPECT_EQ(ExtractAll(strPath), ExtractAll(Fixture(pszImage)));
        ExpectValidImage(strPath);
    }
}

TEST_F(ResourceUpdaterTest, SmallChangeInAMiddleSectionStaysInPlace)
{
    std::string strPath = CopyFixture("sample-reloc.exe");
    const char szManifest[] = "<assembly/>";
    CResourceUpdater updater;
    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    // The terminating zero is not part of the manifest, so 11 bytes are stored.
    ASSERT_EQ(updater.Update(RT_MANIFEST, 1, 1033, szManifest, sizeof szManifest - 1), ERROR_SUCCESS);
    ASSERT_EQ(updater.End(false), ERROR_SUCCESS);

    // The new manifest fits into the section as it is, so neither the size nor the number of
    // sections may change, even though .reloc follows.
    EXPECT_EQ(fs::file_size(strPath), fs::file_size(Fixture("sample-reloc.exe")));
    EXPECT_EQ(SectionCount(strPath), SectionCount(Fixture("sample-reloc.exe")));
    CResourceFiles files = ExtractAll(strPath);
    EXPECT_EQ(std::string(files["24_1"].begin(), files["24_1"].end()), szManifest);
    ExpectValidImage(strPath);
    ExpectOtherSectionsUnchanged(Fixture("sample-reloc.exe"), strPath);
}

TEST_F(ResourceUpdaterTest, DataAppendedAfterTheSectionsIsKept)
{
    std::vector<BYTE> tail(3000);
    // The values step by 7 modulo 256 and do not repeat within 256 bytes, so a tail that was
    // shifted or partly overwritten would not compare equal.
    for (size_t i = 0; i < tail.size(); ++i)
        tail[i] = static_cast<BYTE>(i * 7 + 1);
    for (const char* pszImage : {"sample-last.exe", "sample-reloc.exe"}) {
        SCOPED_TRACE(pszImage);
        std::string strPath = CopyFixture(pszImage);
        std::vector<BYTE> image = ReadBytes(strPath);
        image.insert(image.end(), tail.begin(), tail.end());
        WriteBytes(strPath, image);

        StampAll(strPath);

        std::vector<BYTE> after = ReadBytes(strPath);
        ASSERT_GE(after.size(), tail.size());
        // The tail has to end the file again, after a section that grew in place in the one image
        // and after a new section in the other.
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), after.end() - static_cast<long>(tail.size())));
        ExpectValidImage(strPath);
    }
}

TEST_F(ResourceUpdaterTest, ShrinkingTheLastSectionShrinksTheFile)
{
    std::string strPath = CopyFixture("sample-last.exe");
    CResourceUpdater updater;
    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    // The first pair names its type so that the list has a type to deduce; the others follow it.
    // Each entry exists in the fixture, since deleting a missing one is an error.
    for (auto [type, name] : {std::pair<WORD, WORD>{RT_ICON, 1}, {RT_GROUP_ICON, 101}, {RT_VERSION, 1}})
        ASSERT_EQ(updater.Update(type, name, 1033, nullptr, 0), ERROR_SUCCESS);
    ASSERT_EQ(updater.End(false), ERROR_SUCCESS);

    // Nothing follows the resource section here, so the space it no longer needs can be cut off
    // the file.
    EXPECT_LT(fs::file_size(strPath), fs::file_size(Fixture("sample-last.exe")));
    CResourceFiles files = ExtractAll(strPath);
    EXPECT_EQ(files.count("3_1") + files.count("14_101.ico") + files.count("16_1"), 0u);
    EXPECT_EQ(files.count("24_1"), 1u);
    EXPECT_EQ(files.count("10_CONFIG_1031"), 1u);
    ExpectValidImage(strPath);
}

TEST_F(ResourceUpdaterTest, AnImageWithoutResourcesGetsAResourceSection)
{
    std::string strPath = CopyFixture("sample-nores.exe");
    std::vector<BYTE> manifest = ReadBytes(Source("replacement.manifest"));
    CResourceUpdater updater;
    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    // An image without resources is no error for Begin: it starts with an empty tree.
    EXPECT_TRUE(updater.GetResources().IsEmpty());
    ASSERT_EQ(updater.Update(RT_MANIFEST, 1, 1033, manifest.data(), static_cast<DWORD>(manifest.size())),
              ERROR_SUCCESS);
    ASSERT_EQ(updater.End(false), ERROR_SUCCESS);

    EXPECT_EQ(ExtractAll(strPath), (CResourceFiles{{"24_1", manifest}}));
    EXPECT_EQ(SectionCount(strPath), SectionCount(Fixture("sample-nores.exe")) + 1);
    ExpectValidImage(strPath);
    ExpectOtherSectionsUnchanged(Fixture("sample-nores.exe"), strPath);
}

TEST_F(ResourceUpdaterTest, NamedTypesAndNamesAreStoredInUpperCase)
{
    std::string strPath = CopyFixture("sample-last.exe");
    CResourceUpdater updater;
    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    ASSERT_EQ(updater.Update(CResId::FromText("mytype"), CResId::FromText("abc"), 0, "xyz", 3), ERROR_SUCCESS);
    // "#10" is the number of RT_RCDATA, and "config" must find the stored name CONFIG. Only the
    // 1031 entry is deleted, so the 1033 one must still be listed below.
    ASSERT_EQ(updater.Update(CResId::FromText("#10"), CResId::FromText("config"), 1031, nullptr, 0), ERROR_SUCCESS);
    ASSERT_EQ(updater.End(false), ERROR_SUCCESS);

    // wrestool shows a named resource of a named type under the type's name; objdump shows both names.
    std::string strDump = RunTool({TESSALY_MINGW_OBJDUMP, "-p", strPath}).strOut;
    EXPECT_NE(strDump.find("]: MYTYPE, Value"), std::string::npos) << strDump;
    EXPECT_NE(strDump.find("]: ABC, Value"), std::string::npos) << strDump;
    std::string strList = RunTool({TESSALY_WRESTOOL, "-l", strPath}).strOut;
    EXPECT_NE(strList.find("--type='MYTYPE'"), std::string::npos) << strList;
    EXPECT_EQ(strList.find("--language=1031"), std::string::npos) << strList;
    EXPECT_NE(strList.find("--type=10 --name='CONFIG' --language=1033"), std::string::npos) << strList;
    ExpectValidImage(strPath);
}

TEST_F(ResourceUpdaterTest, FailuresAndDiscardLeaveTheFileAsItWas)
{
    std::string strPath = CopyFixture("sample-last.exe");
    std::vector<BYTE> before = ReadBytes(strPath);
    std::string strText = m_temp.PathString("notes.txt");
    WriteBytes(strText, std::vector<BYTE>(200, 'x'));

    CResourceUpdater updater;
    // Before a successful Begin there is nothing to update, so both calls fail with an invalid
    // handle.
    EXPECT_EQ(updater.Update(RT_MANIFEST, 1, 1033, "x", 1), ERROR_INVALID_HANDLE);
    EXPECT_EQ(updater.End(false), ERROR_INVALID_HANDLE);
    EXPECT_EQ(updater.Begin(m_temp.PathString("missing.exe").c_str(), false), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(updater.Begin(strText.c_str(), false), ERROR_BAD_EXE_FORMAT);
    EXPECT_EQ(updater.Begin(m_temp.NativeRoot().c_str(), false), ERROR_ACCESS_DENIED);
    // A failed Begin leaves the object unused, which is why the same one can begin again below.
    EXPECT_FALSE(updater.IsBegun());

    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    // Null data means deletion only with size 0. With any other size the call is refused.
    EXPECT_EQ(updater.Update(RT_MANIFEST, 1, 1033, nullptr, 5), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(updater.Update(RT_MANIFEST, 7, 1033, nullptr, 0), ERROR_RESOURCE_NAME_NOT_FOUND);
    ASSERT_EQ(updater.Update(RT_MANIFEST, 1, 1033, "x", 1), ERROR_SUCCESS);
    // Discarding counts as success, and the change accepted just above must not reach the file.
    EXPECT_EQ(updater.End(true), ERROR_SUCCESS);
    EXPECT_FALSE(updater.IsBegun());
    EXPECT_EQ(ReadBytes(strPath), before);
    // End closes the update even when it discards, so a further call needs a new Begin.
    EXPECT_EQ(updater.Update(RT_MANIFEST, 1, 1033, "x", 1), ERROR_INVALID_HANDLE);
}

TEST_F(ResourceUpdaterTest, TheFileKeepsItsPermissionsAndNoTemporaryFileStays)
{
    std::string strPath = CopyFixture("sample-last.exe");
    fs::permissions(strPath, fs::perms(0751));
    StampAll(strPath);
    EXPECT_EQ(fs::status(strPath).permissions(), fs::perms(0751));
    // The folder holds just the image, so a temporary file left by the update would make the count
    // 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_temp.NativeRoot()), fs::directory_iterator()), 1);
}

TEST_F(ResourceUpdaterTest, AReadOnlyFileIsNotReplaced)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root: write permission is not enforced";
    std::string strPath = CopyFixture("sample-last.exe");
    std::vector<BYTE> before = ReadBytes(strPath);
    // The folder can still be written to, so renaming a new file over this one would work. The
    // updater has to respect the file's own mode instead, and it does so at End: Begin and Update
    // still succeed, as they do not write.
    fs::permissions(strPath, fs::perms(0444));
    CResourceUpdater updater;
    ASSERT_EQ(updater.Begin(strPath.c_str(), false), ERROR_SUCCESS);
    ASSERT_EQ(updater.Update(RT_MANIFEST, 1, 1033, "x", 1), ERROR_SUCCESS);
    EXPECT_EQ(updater.End(false), ERROR_ACCESS_DENIED);
    EXPECT_EQ(ReadBytes(strPath), before);
}
