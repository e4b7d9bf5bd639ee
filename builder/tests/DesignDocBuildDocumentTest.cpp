/*
 * Checks that a project held by a document can be built through an adapter around that document.
 * The builder first writes a snapshot of the project into a memory file, then loads its own parts
 * from it, so the copy can differ from the document without changing it. The fixture sets up a
 * document with one real file, one package and a few chosen settings. Two tests compare the loaded
 * copy with the document, and the last one runs a whole build down to the output file.
 */
#include "builder/DesignDocBuildDocument.h"

#include "builder/tests/BuildTestSupport.h"
#include "document/DesignDoc.h"
#include "project/SessionVar.h"
#include "project/TSYPackage.h"
#include "shell/DirectoryManager.h"

#include <gtest/gtest.h>

namespace {

class DesignDocBuildDocumentTest : public ::testing::Test {
protected:
    DesignDocBuildDocumentTest()
    {
        EXPECT_TRUE(m_Document.OnNewDocument());
        m_Document.m_Parts.m_GlobalIncludes.RemoveAll();
        CBuildConfig* pConfig = m_Document.m_Parts.m_BuildConfigs.GetFirst();
        pConfig->m_OutputFolder = m_Tree.Path("output");
        pConfig->m_Filename = "product.exe";
        auto* pEntry = new CSetupFileData;
        // Write creates the file on disk and returns its path, so the entry has real contents
        // behind it when the full build runs.
        pEntry->m_FullName = m_Tree.Write("files/readme.txt", "read me");
        pEntry->m_FileName = "readme.txt";
        pEntry->m_Source = m_Tree.Path("files/");
        m_Document.m_Parts.m_ArchiveFiles.AddTail(pEntry);
        auto* pPackage = new CTSYPackage;
        pPackage->m_ID = "Docs";
        m_Document.m_Parts.m_Packages.AddTail(pPackage);
        // This privilege level and the log level below are looked for again in the build copy, to
        // show that both survive the binary form.
        m_Document.m_Parts.m_ProjectData.m_UserPrivilegeLevel = PRIVILEGE_HIGHEST_AVAILABLE;
        m_Document.m_Parts.m_UninstallData.m_LFActionDetailLevel = UNINSTALL_LOG_EXTENDED_ERRORS;
    }

    // The order of these members matters: the folders need the tree, the document needs the
    // folders and the adapter needs the document. They are destroyed in reverse.
    CTempTree m_Tree;
    CDirectoryManager m_Dirs{TESSALY_SOURCE_DATA_DIR, m_Tree.MakeFolder("user")};
    CDesignDoc m_Document{m_Dirs};
    CDesignDocBuildDocument m_BuildDocument{m_Document};
};

}  // namespace

TEST_F(DesignDocBuildDocumentTest, BuildCopyReadsTheDocumentsOwnBinaryForm)
{
    CRecordingBuilder builder(m_BuildDocument);
    CMemFile file;
    // The snapshot has to come first, since LoadBuildCopy reads the project back from this same
    // memory file.
    builder.SnapshotProject(file);
    ASSERT_TRUE(builder.LoadBuildCopy(file));
    EXPECT_EQ(builder.m_Parts.m_ArchiveFiles.GetCount(), 1);
    // Screens, events, languages and variables are compared with the document's own counts, so the
    // test does not depend on how many a new document starts with.
    EXPECT_EQ(builder.m_Parts.m_BeforeScreens.GetCount(), m_Document.m_Parts.m_BeforeScreens.GetCount());
    EXPECT_EQ(builder.m_Parts.m_AfterScreens.GetCount(), m_Document.m_Parts.m_AfterScreens.GetCount());
    EXPECT_EQ(builder.m_Parts.m_UninstallData.m_Events.GetCount(),
              m_Document.m_Parts.m_UninstallData.m_Events.GetCount());
    // The head is "Docs" only as long as a new document brings no package of its own.
    EXPECT_STREQ(static_cast<CTSYPackage*>(builder.m_Parts.m_Packages.GetHead())->m_ID, "Docs");
    EXPECT_STREQ(builder.m_Parts.m_BuildConfigs.GetFirst()->m_Filename, "product.exe");
    EXPECT_EQ(builder.m_Parts.m_ProjectData.m_UserPrivilegeLevel, PRIVILEGE_HIGHEST_AVAILABLE);
    EXPECT_EQ(builder.m_Parts.m_UninstallData.m_LFActionDetailLevel, UNINSTALL_LOG_EXTENDED_ERRORS);
    EXPECT_EQ(builder.m_Parts.m_Languages.GetCount(), m_Document.m_Parts.m_Languages.GetCount());
    EXPECT_EQ(builder.m_Parts.m_SessionVars.GetList().GetCount(),
              m_Document.m_Parts.m_SessionVars.GetList().GetCount());
}

TEST_F(DesignDocBuildDocumentTest, TheBuildCopyHoldsTheBuiltInVariablesWithoutTheBuildMachinesValues)
{
    m_Document.m_Parts.m_SessionVars.SetValue("%Docs%", "%MyDocumentsFolder%\\Docs", SESSIONVAR_CUSTOM);
    // Guards the test: if the document had no value here, an empty one in the copy would prove
    // nothing.
    ASSERT_FALSE(m_Document.m_Parts.m_SessionVars.GetValue("%TempFolder%").IsEmpty())
        << "the designer shows the machine's";
    CRecordingBuilder builder(m_BuildDocument);
    CMemFile file;
    builder.SnapshotProject(file);
    ASSERT_TRUE(builder.LoadBuildCopy(file));
    const CObList& designed = m_Document.m_Parts.m_SessionVars.GetList();
    const CObList& built = builder.m_Parts.m_SessionVars.GetList();
    ASSERT_EQ(built.GetCount(), designed.GetCount());
    int nBuiltIns = 0;
    // Both lists are walked in step, so the copy must keep the order of the variables and not just
    // their number.
    for (POSITION posDesigned = designed.GetHeadPosition(), posBuilt = built.GetHeadPosition();
         posDesigned && posBuilt;) {
        const auto* pDesigned = static_cast<const CSessionVar*>(designed.GetNext(posDesigned));
        const auto* pBuilt = static_cast<const CSessionVar*>(built.GetNext(posBuilt));
        SCOPED_TRACE(pDesigned->m_Name.GetString());
        EXPECT_EQ(pBuilt->m_Name, pDesigned->m_Name);
        EXPECT_EQ(pBuilt->m_Type, pDesigned->m_Type);
        const bool bBuiltIn = pDesigned->m_Type == SESSIONVAR_BUILTIN;
        nBuiltIns += bBuiltIn ? 1 : 0;
        // A built-in such as %TempFolder% keeps its name and type but loses its value, while the
        // custom %Docs% keeps its text with the inner variable unexpanded.
        EXPECT_EQ(pBuilt->m_Value, bBuiltIn ? CString() : pDesigned->m_Value);
    }
    // Makes sure the loop really met built-in variables; otherwise the check for empty values
    // could pass without testing any.
    EXPECT_GT(nBuiltIns, 40);
    EXPECT_STREQ(builder.m_Parts.m_SessionVars.GetValue("%Docs%"), "%MyDocumentsFolder%\\Docs");
    EXPECT_FALSE(m_Document.m_Parts.m_SessionVars.GetValue("%TempFolder%").IsEmpty())
        << "the document keeps its values";
}

TEST_F(DesignDocBuildDocumentTest, NewProjectBuildsThroughTheDocument)
{
    CRecordingBuilder builder(m_BuildDocument);
    CRecordingWriter writer;
    // The builder receives a handle of its own, while the writer it refers to stays on this test's
    // stack.
    builder.SetWriterFactory([&writer] { return std::make_unique<CBuildScenario::CWriterHandle>(writer); });
    CBuildConfig config;
    CBuildScenario::CopyConfig(*m_Document.m_Parts.m_BuildConfigs.GetFirst(), config);
    CTSY7BuildSettings settings;
    // The settings hold only a pointer, so config must live until Build has returned.
    settings.m_pConfig = &config;
    m_Document.m_Activity.StartBuild();
    EXPECT_EQ(builder.Build(settings), 0) << builder.LinesFrom("Error").front();
    // rfind with position 0 is a test for the beginning of the line; whatever follows the comma is
    // left open.
    EXPECT_EQ(builder.m_Lines.back().rfind("Build completed successfully - 0 Error(s), ", 0), 0u);
    EXPECT_TRUE(m_Tree.Exists("output/product.exe"));
}
