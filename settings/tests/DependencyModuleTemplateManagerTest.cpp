#include "settings/DependencyModuleTemplateManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/mfc/Time.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "platform/win32/FileSystem.h"
#include "project/DependencyFile.h"
#include "project/ProjectData.h"
#include "project/SetupDependency.h"
#include "scripting/LuaSyntaxCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string TemplateText(const std::string& strName, const std::string& strExtra = "")
{
    return "<DependencyTemplate><Dependency><Name>" + strName + "</Name>" + strExtra +
        "</Dependency></DependencyTemplate>";
}

std::vector<CString> Names(const CObList& list)
{
    std::vector<CString> names;
    for (const auto* pModule : ObjectsOf<const CSetupDependency>(list))
        names.push_back(pModule->m_Name);
    return names;
}

CString Today()
{
    return CTime::GetCurrentTime().Format("%A, %B %d, %Y");
}

class DependencyModuleTemplateManagerTest : public testing::Test {
protected:
    CTempTree m_Tree;
    CRecordingUserInterface m_UI;
    CDependencyModuleTemplateManager m_Manager;
    CProjectData m_Project;
};

}  // namespace

TEST_F(DependencyModuleTemplateManagerTest, OnlyTemplateFilesDirectlyInTheFolderAreListed)
{
    m_Tree.Write("deps/a.xml", TemplateText("VB6 Runtime", "<Description>first</Description>"));
    m_Tree.Write("deps/b.XML", TemplateText("vb6 runtime", "<Description>second</Description>"));
    m_Tree.Write("deps/c.xml", "<DependencyTemplate><Dependency><Name>broken</Name>");
    m_Tree.Write("deps/d.xml", "<Other><Dependency><Name>wrong top</Name></Dependency></Other>");
    m_Tree.Write("deps/e.xml", "<DependencyTemplate><Other/></DependencyTemplate>");
    m_Tree.Write("deps/f.txt", TemplateText("not xml"));
    m_Tree.Write("deps/sub/g.xml", TemplateText("below"));
    m_Manager.LoadTemplates(m_Tree.Path("deps"));
    EXPECT_EQ(Names(m_Manager.GetTemplates()), (std::vector<CString>{"VB6 Runtime", "vb6 runtime"}));
    EXPECT_TRUE(m_UI.Boxes().empty());

    m_Manager.LoadTemplates(m_Tree.Path("missing"));
    EXPECT_TRUE(m_Manager.GetTemplates().IsEmpty());
}

TEST_F(DependencyModuleTemplateManagerTest, ATemplateThatCannotBeCopiedIsNotReportedAsAdded)
{
    m_Tree.Write("deps/a.xml", TemplateText("Runtime"));
    m_Manager.LoadTemplates(m_Tree.Path("deps"));
    ASSERT_EQ(m_Manager.GetTemplates().GetCount(), 1);
    class CUncopyable : public CObject {};  // no serial form: the module's copy fails
    auto* pTemplate = static_cast<CSetupDependency*>(m_Manager.GetTemplates().GetHead());
    pTemplate->m_SupportFiles.AddTail(new CUncopyable);
    EXPECT_FALSE(m_Manager.AddToProject("Runtime", m_Project));
    EXPECT_TRUE(m_Project.m_DependencyModules.IsEmpty());
    delete pTemplate->m_SupportFiles.RemoveTail();
}

TEST_F(DependencyModuleTemplateManagerTest, ATemplateWithoutRevisionDateShowsTheDayItWasLoaded)
{
    m_Tree.Write("deps/a.xml", TemplateText("Dated", "<RevisionDate>Monday, May 01, 2023</RevisionDate>"));
    m_Tree.Write("deps/b.xml", TemplateText("Undated"));
    m_Manager.LoadTemplates(m_Tree.Path("deps"));
    ASSERT_EQ(m_Manager.GetTemplates().GetCount(), 2);
    EXPECT_EQ(static_cast<const CSetupDependency*>(m_Manager.GetTemplates().GetHead())->m_RevisionDate,
              "Monday, May 01, 2023");
    EXPECT_EQ(static_cast<const CSetupDependency*>(m_Manager.GetTemplates().GetTail())->m_RevisionDate, Today());
}

TEST_F(DependencyModuleTemplateManagerTest, AddingByNameCopiesTheFirstTemplateOnceAndIndependently)
{
    m_Tree.Write("deps/a.xml", TemplateText("Runtime", "<SupportFiles><File>/src/a.dll</File></SupportFiles>"));
    m_Tree.Write("deps/b.xml", TemplateText("RUNTIME", "<Description>later</Description>"));
    m_Manager.LoadTemplates(m_Tree.Path("deps"));

    EXPECT_FALSE(m_Manager.AddToProject("Unknown", m_Project));
    EXPECT_TRUE(m_Project.m_DependencyModules.IsEmpty());

    ASSERT_TRUE(m_Manager.AddToProject("runtime", m_Project));
    ASSERT_EQ(m_Project.m_DependencyModules.GetCount(), 1);
    auto* pCopy = static_cast<CSetupDependency*>(m_Project.m_DependencyModules.GetHead());
    EXPECT_EQ(pCopy->m_Name, "Runtime");
    EXPECT_EQ(pCopy->m_Description, "");
    ASSERT_EQ(pCopy->m_SupportFiles.GetCount(), 1);

    // The project already has the name (in another case): nothing more is added.
    EXPECT_TRUE(m_Manager.AddToProject("RunTime", m_Project));
    EXPECT_EQ(m_Project.m_DependencyModules.GetCount(), 1);

    static_cast<CDependencyFile*>(pCopy->m_SupportFiles.GetHead())->m_SourcePath = "/changed.dll";
    const auto* pTemplate = static_cast<const CSetupDependency*>(m_Manager.GetTemplates().GetHead());
    EXPECT_EQ(static_cast<const CDependencyFile*>(pTemplate->m_SupportFiles.GetHead())->m_SourcePath, "/src/a.dll");
}

TEST_F(DependencyModuleTemplateManagerTest, ExportWritesTheTemplateFileAndDatesTheProjectModule)
{
    CSetupDependency module;
    module.m_Name = "Crystal <9>";
    module.m_RevisionDate = "Friday, January 01, 1999";
    module.m_RuntimeTempFolder = "%TempFolder%\\cr";
    module.m_Description = "two\r\nlines";
    module.m_DetectScript = "function Detect() return a < b end";
    module.m_DetectFunction = "Detect";
    module.m_InstallScript = "Install()";
    module.m_SupportFiles.AddTail(new CDependencyFile("/src/cr.dll"));
    const CString strPath = m_Tree.Write("deps/cr.xml", "old content");
    ASSERT_TRUE(SetFileAttributesA(strPath, FILE_ATTRIBUTE_READONLY));
    m_Manager.LoadTemplates(m_Tree.Path("deps"));
    EXPECT_TRUE(m_Manager.GetTemplates().IsEmpty());

    m_UI.QueueFiles({strPath});
    m_Manager.ExportModule(&module);
    EXPECT_EQ(module.m_RevisionDate, Today());
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Dependency Module successfully exported.");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Export Status");
    EXPECT_EQ(m_UI.Boxes()[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    ASSERT_EQ(m_UI.FileRequests().size(), 1u);
    EXPECT_FALSE(m_UI.FileRequests()[0].bOpen);
    EXPECT_EQ(m_UI.FileRequests()[0].strFilter, "XML files (*.xml)|*.xml|All files (*.*)|*.*||");
    EXPECT_EQ(m_UI.FileRequests()[0].strDefaultExt, "xml");
    EXPECT_EQ(m_UI.FileRequests()[0].strInitialName, "*.xml");

    const std::string strExpected = "<DependencyTemplate>\r\n<Dependency>\r\n<Name>Crystal &lt;9&gt;</Name>\r\n"
                                    "<RuntimeTempFolder>%TempFolder%\\cr</RuntimeTempFolder>\r\n<RevisionDate>" +
        Today().Str() +
        "</RevisionDate>\r\n<Description>two\r\nlines</Description>\r\n"
        "<DetectScript>function Detect() return a &lt; b end</DetectScript>\r\n"
        "<DetectFunction>Detect</DetectFunction>\r\n<InstallScript>Install()</InstallScript>\r\n"
        "<SupportFiles>\r\n<File>/src/cr.dll</File>\r\n</SupportFiles>\r\n</Dependency>\r\n"
        "</DependencyTemplate>\r\n";
    EXPECT_EQ(m_Tree.Read("deps/cr.xml"), strExpected);
    // Saved into the folder the list came from, it is offered at once and reads back whole.
    ASSERT_EQ(Names(m_Manager.GetTemplates()), (std::vector<CString>{"Crystal <9>"}));
    const auto* pRead = static_cast<const CSetupDependency*>(m_Manager.GetTemplates().GetHead());
    EXPECT_EQ(pRead->m_Description, "two\r\nlines");
    EXPECT_EQ(pRead->m_DetectScript, module.m_DetectScript);
    EXPECT_EQ(pRead->m_SupportFiles.GetCount(), 1);
}

TEST_F(DependencyModuleTemplateManagerTest, AFailedExportSaysSoAndCancelOrNoModuleDoNothing)
{
    CSetupDependency module;
    m_Manager.ExportModule(nullptr);
    m_UI.QueueFiles({});
    m_Manager.ExportModule(&module);
    EXPECT_TRUE(m_UI.Boxes().empty());

    m_UI.QueueFiles({m_Tree.Path("no-such-folder/x.xml")});
    m_Manager.ExportModule(&module);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Dependency Module export failed.");
    EXPECT_EQ(m_UI.Boxes()[0].nType & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

TEST_F(DependencyModuleTemplateManagerTest, ImportAppendsTheModuleEvenWhenTheNameIsThere)
{
    const CString strGood = m_Tree.Write("t.xml", TemplateText("Same"));
    const CString strWrongTop = m_Tree.Write("w.xml", "<Other><Dependency><Name>X</Name></Dependency></Other>");
    m_Project.m_DependencyModules.AddTail(new CSetupDependency);
    static_cast<CSetupDependency*>(m_Project.m_DependencyModules.GetHead())->m_Name = "Same";

    m_UI.QueueFiles({strGood});
    const CSetupDependency* pAdded = CDependencyModuleTemplateManager::ImportModule(m_Project);
    ASSERT_NE(pAdded, nullptr);
    EXPECT_EQ(m_Project.m_DependencyModules.GetTail(), pAdded);
    EXPECT_EQ(Names(m_Project.m_DependencyModules), (std::vector<CString>{"Same", "Same"}));
    EXPECT_TRUE(m_UI.Boxes().empty());

    m_UI.QueueFiles({strWrongTop});
    EXPECT_EQ(CDependencyModuleTemplateManager::ImportModule(m_Project), nullptr);
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Failed to open the Tessaly Dependency Module: \r\n" + strWrongTop);
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Error Opening Dependency Module");
    EXPECT_EQ(m_Project.m_DependencyModules.GetCount(), 2);

    m_UI.QueueFiles({});
    EXPECT_EQ(CDependencyModuleTemplateManager::ImportModule(m_Project), nullptr);
    EXPECT_EQ(m_UI.Boxes().size(), 1u);
}

TEST_F(DependencyModuleTemplateManagerTest, TheShippedRuntimeTemplatesLoadAddByNameAndHaveSoundScripts)
{
    m_Manager.LoadTemplates(TESSALY_SOURCE_DATA_DIR "/Dependencies");
    EXPECT_EQ(m_Manager.GetTemplates().GetCount(), 3);
    for (const char* pszName :
         {"Visual Basic 6.0 Runtime", "Visual Basic 5.0 Runtime", "Visual C++ 2015-2022 Runtime (x86)"}) {
        SCOPED_TRACE(pszName);
        ASSERT_TRUE(m_Manager.AddToProject(pszName, m_Project));
        const auto* pModule = static_cast<const CSetupDependency*>(m_Project.m_DependencyModules.GetTail());
        EXPECT_EQ(pModule->m_Name, pszName);
        EXPECT_FALSE(pModule->m_DetectFunction.IsEmpty());
        EXPECT_GE(pModule->m_DetectScript.Find("function " + pModule->m_DetectFunction + "()"), 0);
        for (const CString* pScript : {&pModule->m_DetectScript, &pModule->m_InstallScript}) {
            SLuaSyntaxError error;
            EXPECT_TRUE(CheckLuaSyntax(*pScript, pszName, error)) << error.strMessage.GetString();
        }
    }
}
