#include "common/PEModuleWalker.h"

#include "common/tests/DependencyChainFixture.h"
#include "platform/tests/PETestTools.h"

#include <cstdlib>

using namespace petest;
namespace fs = std::filesystem;

namespace {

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
    EXPECT_EQ(Paths(walker), (std::vector<std::string>{m_strApp + "/depb.dll", m_strApp + "/depa.dll",
                                                      m_strSystem + "/kernel32.dll", m_strApp + "/scanme.exe"}));
    EXPECT_EQ(walker.GetCount(), 4);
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
    struct { std::string strPath; int nStatus; const char* pszText; } const rows[] = {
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
    const std::string strTo = "../b.dll";
    std::copy(strTo.begin(), strTo.end(), it);
    WriteBytes(m_strApp + "/crafted.exe", image);
    fs::copy_file(Fixture("depb.dll"), m_temp.PathString("b.dll"));

    CPEModuleWalker walker((m_strApp + "/crafted.exe").c_str());
    ASSERT_EQ(walker.GetStatus(), CPEModuleWalker::WALK_OK);
    EXPECT_EQ(walker.FindEntry("b.dll", false), nullptr);
    const PEModuleEntry* pCrafted = walker.FindEntry("crafted.exe", false);
    ASSERT_NE(pCrafted, nullptr);
    EXPECT_NE(std::find(pCrafted->m_missing.begin(), pCrafted->m_missing.end(), CString("../b.dll")), pCrafted->m_missing.end());
}
