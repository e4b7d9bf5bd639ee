/*
 * Checks a dependency module and the list of support files it owns through reading, copying,
 * expansion and replacement. The binary form carries the file sizes found by a build, while the
 * XML form keeps only the source paths, so the two kinds of copy are compared separately. Reading
 * and replacing both discard the previous support files.
 */
#include "project/SetupDependency.h"

#include "common/tests/ArchiveTestSupport.h"
#include "common/tests/XmlTestSupport.h"
#include "platform/mfc/ObjectsOf.h"
#include "project/DependencyFile.h"
#include "project/SessionVariableManager.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Collects the paths in list order, so comparisons also catch files that were reordered, lost or
// left over.
std::vector<CString> SourcePaths(const CSetupDependency& module)
{
    std::vector<CString> paths;
    for (const auto* pFile : ObjectsOf<const CDependencyFile>(module.m_SupportFiles))
        paths.push_back(pFile->m_SourcePath);
    return paths;
}

}  // namespace

TEST(SetupDependencyTest, RevisionDateIsTheConstructionDateInFull)
{
    const std::time_t now = std::time(nullptr);
    char szExpected[100];
    // Spells the date out in full with a two-digit day, as in "Friday, March 01, 2024".
    std::strftime(szExpected, sizeof(szExpected), "%A, %B %d, %Y", std::localtime(&now));
    CSetupDependency module;
    EXPECT_EQ(module.m_RevisionDate, szExpected);
    EXPECT_NE(module.m_RevisionDate.Find(", 20"), -1);
}

TEST(SetupDependencyTest, SupportFilesReadInOrderWithOnlyTheirPath)
{
    auto pDoc = ParseUnderRoot("<Dependency><Name>N</Name><SupportFiles><File>a</File><File>b</File>"
                               "<Other>x</Other><File>c</File></SupportFiles></Dependency>");
    CSetupDependency module;
    // A file left from before, which must not survive the read.
    module.m_SupportFiles.AddTail(new CDependencyFile("old"));
    ASSERT_TRUE(module.ReadXML(*pDoc));
    EXPECT_EQ(module.m_Name, "N");
    // The <Other> element between the files is skipped without ending the list.
    EXPECT_EQ(SourcePaths(module), (std::vector<CString>{"a", "b", "c"}));

    auto pNoFiles = ParseUnderRoot("<Dependency><Name>M</Name></Dependency>");
    ASSERT_TRUE(module.ReadXML(*pNoFiles));
    // A module without a SupportFiles element ends up with no files; the three from the previous
    // read are not kept.
    EXPECT_TRUE(module.m_SupportFiles.IsEmpty());

    auto pNone = ParseUnderRoot("<Other/>");
    EXPECT_FALSE(module.ReadXML(*pNone));
}

TEST(SetupDependencyTest, BuildSizesSurviveASnapshotButNotXml)
{
    CSetupDependency source;
    source.m_Name = "Runtime";
    source.m_DetectScript = "function f()\r\n return true\r\nend";
    source.m_InstallScript = "install()";
    auto* pFile = new CDependencyFile("/deps/r.exe");
    pFile->m_Size = 1000;
    pFile->m_StoredSize = 600;
    // Set so that the empty path after the XML trip shows that this field is not written there.
    pFile->m_ArchiveDataPath = "/tmp/r.dat";
    source.m_SupportFiles.AddTail(pFile);

    CSetupDependency snapshot;
    ASSERT_TRUE(BinaryCopy(source, snapshot));
    // Equal bytes cover the sizes 1000 and 600, which the binary form includes.
    EXPECT_EQ(StoreBytes(snapshot), StoreBytes(source));

    CSetupDependency viaXml;
    ASSERT_TRUE(XmlRoundTrip(source, viaXml, "Dependency"));
    EXPECT_EQ(viaXml.m_DetectScript, source.m_DetectScript);
    EXPECT_EQ(viaXml.m_RevisionDate, source.m_RevisionDate);
    ASSERT_EQ(viaXml.m_SupportFiles.GetCount(), 1);
    auto* pRead = static_cast<CDependencyFile*>(viaXml.m_SupportFiles.GetHead());
    EXPECT_EQ(pRead->m_SourcePath, "/deps/r.exe");
    // The reader creates the file from its path alone, so the size is back at zero.
    EXPECT_EQ(pRead->m_Size, 0u);
    EXPECT_EQ(pRead->m_ArchiveDataPath, "");
}

TEST(SetupDependencyTest, ExpansionCoversEveryTextAndTheSupportFiles)
{
    CSessionVariableManager vars;
    vars.SetValue("%V%", "9", 10);
    CSetupDependency module;
    module.m_Name = "n%V%";
    // The date is an ordinary text to the expansion and is treated like the other fields.
    module.m_RevisionDate = "%V%";
    module.m_DetectFunction = "f%V%";
    module.m_SupportFiles.AddTail(new CDependencyFile("/%V%/x"));
    module.ExpandSessionVariables(vars);
    EXPECT_EQ(module.m_Name, "n9");
    EXPECT_EQ(module.m_RevisionDate, "9");
    EXPECT_EQ(module.m_DetectFunction, "f9");
    EXPECT_EQ(SourcePaths(module), std::vector<CString>{"/9/x"});
}

TEST(SetupDependencyTest, ReplacedSupportFilesKnowOnlyTheirPathsInOrder)
{
    CSetupDependency module;
    auto* pOld = new CDependencyFile("/deps/old.exe");
    pOld->m_Size = 1000;
    module.m_SupportFiles.AddTail(pOld);
    // The paths are deliberately not in alphabetical order, to show that the given order is kept.
    module.ReplaceSupportFiles({"/deps/b.dll", "/deps/a.dll"});
    EXPECT_EQ(SourcePaths(module), (std::vector<CString>{"/deps/b.dll", "/deps/a.dll"}));
    // Zero instead of 1000 shows that the old file's size is not carried over to the new entries.
    EXPECT_EQ(static_cast<const CDependencyFile*>(module.m_SupportFiles.GetHead())->m_Size, 0u);
    // An empty set of paths is accepted and clears the list.
    module.ReplaceSupportFiles({});
    EXPECT_TRUE(module.m_SupportFiles.IsEmpty());
}
