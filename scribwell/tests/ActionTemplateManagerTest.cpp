/*
 * Checks the action library against small XML files in a temporary tree. The fixture writes the
 * constants, globals and code templates once, and the tests that need action definitions add a
 * folder of them and pass it to a load call. LoadAll takes the actions first, so a failure there
 * shows as empty lists of names.
 */
#include "scribwell/ActionTemplateManager.h"

#include "platform/mfc/ObjectsOf.h"
#include "platform/tests/TempTree.h"
#include "scripting/ActionTemplate.h"
#include "scripting/CodeTemplate.h"

#include <gtest/gtest.h>

namespace {

using scribwell::CActionTemplateManager;

// Builds a well-formed action file with one Action per name, in the order given; an Action here
// holds nothing but its Name.
std::string Actions(std::initializer_list<const char*> names)
{
    std::string strXml = "<?xml version=\"1.0\"?>\r\n<ActionTemplates>\r\n";
    for (const char* pszName : names)
        strXml += std::string("<Action><Name>") + pszName + "</Name></Action>\r\n";
    return strXml + "</ActionTemplates>\r\n";
}

std::vector<CString> Names(const CObList& templates)
{
    std::vector<CString> names;
    for (const auto* pTemplate : ObjectsOf<const CActionTemplate>(templates))
        names.push_back(pTemplate->m_strName);
    return names;
}

class ScribwellActionLibraryTest : public testing::Test {
protected:
    ScribwellActionLibraryTest()
    {
        // The second constant has no name and the third no value. The nameless one is expected to
        // be dropped and NOVALUE to stay, so three elements make two constants.
        m_Tree.Write("Constants.xml",
                     "<Constants><Constant><Name>IDOK</Name><Value>1</Value></Constant>"
                     "<Constant><Value>9</Value></Constant><Constant><Name>NOVALUE</Name>"
                     "</Constant></Constants>");
        m_Tree.Write("Globals.xml",
                     "<Globals><GlobalVar><Name>_SourceFolder</Name><Hint>The folder.</Hint>"
                     "</GlobalVar><GlobalVar><Name>_Count</Name><Value>3</Value></GlobalVar></Globals>");
        m_Tree.Write("Templates.xml",
                     "<VLCodeTemplates><Template><Name>If</Name><Top>if x then</Top></Template>"
                     "</VLCodeTemplates>");
    }
    bool LoadAll(const char* pszActions)
    {
        return m_Library.LoadAll(m_Tree.Path(pszActions), m_Tree.Path("Constants.xml"), m_Tree.Path("Globals.xml"),
                                 m_Tree.Path("Templates.xml"));
    }

    CTempTree m_Tree;
    CActionTemplateManager m_Library;
};

}  // namespace

TEST_F(ScribwellActionLibraryTest, ABrokenActionFileStopsTheChain)
{
    // The three files show where loading stops: a.xml has been taken in when the unclosed b.xml
    // fails, and c.xml adds nothing. What was loaded before the failure is kept, not rolled back.
    m_Tree.Write("acts/a.xml", Actions({"File.Copy"}));
    m_Tree.Write("acts/b.xml", "<ActionTemplates><Action>");
    m_Tree.Write("acts/c.xml", Actions({"File.Delete"}));
    EXPECT_FALSE(LoadAll("acts"));
    EXPECT_EQ(Names(m_Library.GetActionTemplates()), (std::vector<CString>{"File.Copy"}));
    EXPECT_TRUE(m_Library.GetConstants().empty());
    EXPECT_TRUE(m_Library.GetGlobals().empty());
    EXPECT_TRUE(m_Library.GetCodeTemplates().GetTemplates().IsEmpty());
}

TEST_F(ScribwellActionLibraryTest, AFolderWithoutDefinitionsStillLoadsTheNames)
{
    m_Tree.MakeFolder("empty");
    EXPECT_TRUE(LoadAll("empty"));
    EXPECT_TRUE(m_Library.GetActionTemplates().IsEmpty());
    ASSERT_EQ(m_Library.GetConstants().size(), 2u);
    // The text joins name and value with "=", as in "IDOK=1"; without a value it is the name
    // alone.
    EXPECT_EQ(m_Library.GetConstants()[0].m_strText, "IDOK=1");
    EXPECT_EQ(m_Library.GetConstants()[1].m_strText, "NOVALUE");
    ASSERT_EQ(m_Library.GetGlobals().size(), 2u);
    EXPECT_EQ(m_Library.GetGlobals()[0].m_strText, "_SourceFolder");  // a Hint is no value here
    EXPECT_EQ(m_Library.GetGlobals()[1].m_strText, "_Count=3");
    EXPECT_EQ(m_Library.GetCodeTemplates().GetTemplates().GetCount(), 1);
}

TEST_F(ScribwellActionLibraryTest, AMissingFolderOrNameFileFails)
{
    EXPECT_FALSE(LoadAll("none"));
    EXPECT_TRUE(m_Library.GetConstants().empty());
    EXPECT_FALSE(m_Library.LoadConstants(m_Tree.Path("none.xml")));
    EXPECT_FALSE(m_Library.LoadGlobals(m_Tree.Path("Constants.xml")));  // another root
    // Code templates are optional: a missing file counts as success here, while a missing
    // constants file is a failure.
    EXPECT_TRUE(m_Library.LoadCodeTemplates(m_Tree.Path("none.xml")));
}

TEST_F(ScribwellActionLibraryTest, NamesThatDifferInCaseAreBothKept)
{
    // The spelling that is looked up stands second, so a search that ignored letter case would
    // return "File.copy" and fail the name check.
    m_Tree.Write("acts/a.xml", Actions({"File.copy", "File.Copy"}));
    EXPECT_TRUE(m_Library.LoadActionFolder(m_Tree.Path("acts")));
    ASSERT_NE(m_Library.FindActionTemplate("File.Copy"), nullptr);
    EXPECT_EQ(m_Library.FindActionTemplate("File.Copy")->m_strName, "File.Copy");
    EXPECT_EQ(m_Library.FindActionTemplate("file.copy"), nullptr);
    EXPECT_EQ(m_Library.GetActionTemplates().GetCount(), 2);
}
