/*
 * Checks how package sizes are added up and how a runtime module is merged into the project. The
 * size tests build packages and file entries in memory, and the merge tests write a small module
 * XML file and let the builder read it. In both cases the results are read back from
 * m_Builder.m_Parts and from the log in m_Builder.m_Lines.
 */
#include "builder/SetupBuilderBase.h"

#include "builder/tests/BuildTestSupport.h"
#include "common/VLEvent.h"
#include "project/BCVar.h"
#include "project/TSYPackage.h"

#include <gtest/gtest.h>

namespace {

class SetupBuilderBasePackagesTest : public CBuildFixture {
protected:
    SetupBuilderBasePackagesTest() { m_Builder.m_pSettings = &m_Settings; }

    // The extra space is given in units of 1024 bytes, while the resulting m_Size is in bytes.
    CTSYPackage* AddPackage(const char* pszID, int nAddSpace)
    {
        auto* pPackage = new CTSYPackage;
        pPackage->m_ID = pszID;
        pPackage->m_AddSpace = nAddSpace;
        m_Builder.m_Parts.m_Packages.AddTail(pPackage);
        return pPackage;
    }
    // Sets the size on the entry directly and creates no file on disk, so the sums depend on
    // m_Size alone. The entry may name several packages or none.
    CSetupFileData* AddSizedFile(CObList& list, ULONGLONG nSize, std::initializer_list<const char*> packages)
    {
        auto* pEntry = new CSetupFileData;
        pEntry->m_Size = nSize;
        for (const char* pszPackage : packages)
            pEntry->m_Packages.AddTail(pszPackage);
        list.AddTail(pEntry);
        return pEntry;
    }
    // Wraps the body in a document with a matching ProductID. The path is the same each time, so a
    // second call within one test would overwrite the first module.
    CString WriteModule(const std::string& body) const
    {
        return m_Tree.Write("module.xml",
                            "<DocumentData><ProductID>{C81040FA-F9D0-4DDB-AB0B-F2696E33974F}</ProductID>"
                            "<ProductVersion>8.0.0.1</ProductVersion>" +
                                body + "</DocumentData>");
    }
};

}  // namespace

TEST_F(SetupBuilderBasePackagesTest, PackageSizeIsItsExtraSpaceAndTheFilesAssignedToIt)
{
    CTSYPackage* pMain = AddPackage("Main", 100);
    CTSYPackage* pExtras = AddPackage("Extras", 0);
    AddSizedFile(m_Builder.m_Parts.m_ArchiveFiles, 1000, {"Main"});
    AddSizedFile(m_Builder.m_Parts.m_ExternalFiles, 1000, {"Main", "Extras"});
    // Larger than 32 bits can hold, so a sum kept in a narrower type would come out wrong.
    AddSizedFile(m_Builder.m_Parts.m_ArchiveFiles, 5000000000ULL, {"Extras"});
    // Package IDs are compared with case: "main" is not "Main", and these 7 bytes are counted
    // nowhere.
    AddSizedFile(m_Builder.m_Parts.m_ArchiveFiles, 7, {"main"});
    ASSERT_EQ(m_Builder.CalculatePackageSizes(), 0);
    // 100 * 1024 + 1000 + 1000 = 104400. The external file belongs to both packages and counts in
    // full for each of them.
    EXPECT_EQ(pMain->m_Size, 100u * 1024u + 2000u);
    EXPECT_EQ(pExtras->m_Size, 5000001000ULL);
    EXPECT_EQ(m_Builder.m_Lines, std::vector<std::string>{"Calculating package sizes..."});
}

TEST_F(SetupBuilderBasePackagesTest, NoPackagesNoLine)
{
    EXPECT_EQ(m_Builder.CalculatePackageSizes(), 0);
    EXPECT_TRUE(m_Builder.m_Lines.empty());
    AddPackage("Main", 0);
    AddSizedFile(m_Builder.m_Parts.m_ArchiveFiles, 1, {"Main"});
    // The package and its file give the step something to work on, since without packages it ends
    // before doing or logging anything.
    m_Builder.m_bCancel = true;
    EXPECT_EQ(m_Builder.CalculatePackageSizes(), 1000);
    EXPECT_EQ(m_Builder.CountLinesWith("Error 1000"), 1);
}

TEST_F(SetupBuilderBasePackagesTest, RuntimeModuleFilesJoinAndItsScriptsAreJoinedToTheProjects)
{
    // The module's "#LIB#/CORE.dll" expands to "/opt/lib/CORE.dll", which matches the project's
    // core.dll when case is ignored. Only extra.dll is new, so the list grows from one entry to
    // two.
    m_DocumentConfigCopy.m_Vars.AddTail(new CBCVar("#LIB#", "/opt/lib"));
    AddSizedFile(m_Builder.m_Parts.m_ArchiveFiles, 1, {})->m_FullName = "/opt/lib/core.dll";
    m_Builder.m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script = "project()";
    m_Builder.m_Parts.m_ProjectData.FindEvent("On Shutdown")->m_Script = "bye()";
    const CString strModule = WriteModule(
        "<ArchiveFiles><FileData><FullName>#LIB#/CORE.dll</FullName></FileData>"
        "<FileData><FullName>/opt/lib/extra.dll</FullName></FileData></ArchiveFiles>"
        "<ProjectData><Events>"
        "<Event><Name>on startup</Name><Args></Args><Script>first() -- TSY7_RTMERGE_ADDSTART here</Script></Event>"
        "<Event><Name>On Shutdown</Name><Args></Args><Script>module()</Script></Event>"
        "<Event><Name>On Pre Install</Name><Args></Args><Script></Script></Event>"
        "<Event><Name>Not In Project</Name><Args></Args><Script>x()</Script></Event>"
        "</Events></ProjectData>");
    ASSERT_EQ(m_Builder.MergeRuntimeModules(strModule), 0);
    ASSERT_EQ(m_Builder.m_Parts.m_ArchiveFiles.GetCount(), 2);
    EXPECT_STREQ(static_cast<CSetupFileData*>(m_Builder.m_Parts.m_ArchiveFiles.GetTail())->m_FullName,
                 "/opt/lib/extra.dll");
    // The warning quotes the name as the module spells it, with the variable unexpanded.
    EXPECT_EQ(m_Builder.m_Lines,
              std::vector<std::string>{"Warning 7100: Warning: Runtime module file: #LIB#/CORE.dll "
                                       "already in file list - leaving existing file."});
    // The marker in the module's script puts that script ahead of the project's; without it, as
    // for "On Shutdown", the module's script is appended. The marker text itself stays in the
    // result, and "on startup" shows that event names match without case.
    EXPECT_STREQ(m_Builder.m_Parts.m_ProjectData.FindEvent("On Startup")->m_Script,
                 "first() -- TSY7_RTMERGE_ADDSTART here\r\nproject()");
    EXPECT_STREQ(m_Builder.m_Parts.m_ProjectData.FindEvent("On Shutdown")->m_Script, "bye()\r\nmodule()");
    // Joining an empty script must not leave a stray line break.
    EXPECT_STREQ(m_Builder.m_Parts.m_ProjectData.FindEvent("On Pre Install")->m_Script, "");
    // Events the project does not have are ignored, not created.
    EXPECT_EQ(m_Builder.m_Parts.m_ProjectData.FindEvent("Not In Project"), nullptr);
}

TEST_F(SetupBuilderBasePackagesTest, RuntimeModuleFileMustBeAProjectFileWithFiles)
{
    struct {
        CString strPath;
        int nResult;
        const char* pszText;
    } const rows[] = {
        {m_Tree.Path("missing.xml"), 3060, "Error 3060: Runtime module file not found: "},
        {m_Tree.Write("other.xml", "<Other/>"), 3061, "Error 3061: Invalid runtime module file: "},
        {m_Tree.Write("foreign.xml", "<DocumentData><ProductID>{x}</ProductID><ArchiveFiles/></DocumentData>"), 3061,
         "Error 3061: Invalid runtime module file: "},
        {WriteModule("<ProjectData/>"), 3061, "Error 3061: Invalid runtime module file: "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.strPath.GetString());
        EXPECT_EQ(m_Builder.MergeRuntimeModules(row.strPath), row.nResult);
        EXPECT_EQ(m_Builder.m_Lines.back(), row.pszText + std::string(row.strPath));
    }
}
