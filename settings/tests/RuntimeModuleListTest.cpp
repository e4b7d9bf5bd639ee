/*
 * Checks the list of runtime modules that a project uses, from loading stored names to choosing
 * what a module's details open. The fixture writes four module descriptions into a temporary
 * folder and loads them into a manager, which the list then consults by name. Names go in through
 * Load or Add and come back through Store, and message boxes raised on the way are recorded for
 * inspection.
 */
#include "settings/RuntimeModuleList.h"

#include "platform/tests/StringListTools.h"
#include "platform/tests/TempTree.h"
#include "platform/ui/RecordingUserInterface.h"
#include "project/TSY7RTMData.h"
#include "project/TSY7RuntimeModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class RuntimeModuleListTest : public testing::Test {
protected:
    RuntimeModuleListTest()
    {
        Describe("a.xml", "Alpha Runtime", "alpha.html");
        Describe("b.xml", "Beta Runtime", "https://example.org/beta");
        Describe("c.xml", "beta runtime", "../outside.html");
        Describe("d.xml", "Gamma Runtime", "ftp://example.org/gamma");
        m_Tree.Write("runtimes/alpha.html");
        // This file really exists one level above the runtimes folder, so refusing
        // "../outside.html" cannot be put down to a missing file.
        m_Tree.Write("outside.html");
        // The descriptions have to be on disk before this call.
        EXPECT_TRUE(m_Modules.LoadFolder(m_Tree.Path("runtimes")));
    }

    void Describe(const std::string& strFile, const std::string& strName, const std::string& strInfo)
    {
        m_Tree.Write("runtimes/" + strFile,
                     "<TSY70RTMODULE><Name>" + strName +
                         "</Name><Size>1 MB</Size>"
                         "<InfoFile>" +
                         strInfo + "</InfoFile></TSY70RTMODULE>");
    }
    // The result of the search is dereferenced unchecked, so ask only for names described in the
    // constructor.
    const CTSY7RTMData& Module(const char* pszName) const { return *m_Modules.FindModule(pszName); }

    CTempTree m_Tree;
    CRecordingUserInterface m_UI;
    CTSY7RuntimeModuleManager m_Modules;
    CRuntimeModuleList m_List;
};

}  // namespace

TEST_F(RuntimeModuleListTest, OpeningAndLeavingRewritesTheNamesInTheModulesSpellingLessUnknownOnes)
{
    CStringList names;
    SetListItems(names, {"BETA RUNTIME", "Missing", "alpha runtime"});
    m_List.Load(names, m_Modules);
    // The unknown name costs one warning and is dropped, while the names before and after it still
    // load in their order.
    ASSERT_EQ(m_UI.Boxes().size(), 1u);
    EXPECT_EQ(m_UI.Boxes()[0].strText, "Could not locate runtime module Missing");
    EXPECT_EQ(m_UI.Boxes()[0].strCaption, "Error");
    EXPECT_EQ(m_UI.Boxes()[0].nType, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    // Store replaces what the list held: three names went in and two come out.
    m_List.Store(names);
    // Of two modules of one name in any case, the last found stands.
    EXPECT_EQ(ListStrings(names), (std::vector<std::string>{"beta runtime", "Alpha Runtime"}));
}

TEST_F(RuntimeModuleListTest, AModuleAddedIsACopyAndCanBeAddedTwice)
{
    CTSY7RTMData* pFirst = m_List.Add("Alpha Runtime", m_Modules);
    CTSY7RTMData* pSecond = m_List.Add("alpha runtime", m_Modules);
    ASSERT_NE(pFirst, nullptr);
    ASSERT_NE(pSecond, nullptr);
    // A different address from the manager's module, yet with the same size text, shows that the
    // list holds its own copy.
    EXPECT_NE(pFirst, &Module("Alpha Runtime"));
    EXPECT_EQ(pFirst->m_Size, "1 MB");
    EXPECT_EQ(m_List.GetModules().GetCount(), 2);
    // An unknown name yields null and leaves the count at 2.
    EXPECT_EQ(m_List.Add("Nothing", m_Modules), nullptr);
    EXPECT_EQ(m_List.GetModules().GetCount(), 2);
}

TEST_F(RuntimeModuleListTest, DetailsOpenOnlyAFileInsideTheRuntimesFolderOrAWebAddress)
{
    const CString strFolder = m_Tree.Path("runtimes");
    EXPECT_EQ(CRuntimeModuleList::GetDetailsTarget(strFolder + "/", Module("Alpha Runtime")),
              m_Tree.Path("runtimes/alpha.html"));
    CTSY7RTMData module;
    // A web address matches in any case and comes back as written. Other schemes, files outside
    // the folder, missing files and an empty entry give an empty target.
    struct {
        const char* pszInfo;
        const char* pszTarget;
    } const rows[] = {
        {"https://example.org/beta", "https://example.org/beta"},
        {"HTTP://example.org/x", "HTTP://example.org/x"},
        {"../outside.html", ""},
        {"ftp://example.org/gamma", ""},
        {"file:///etc/passwd", ""},
        {"missing.html", ""},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pszInfo);
        module.m_InfoFile = row.pszInfo;
        EXPECT_EQ(CRuntimeModuleList::GetDetailsTarget(strFolder, module), row.pszTarget);
    }
}
